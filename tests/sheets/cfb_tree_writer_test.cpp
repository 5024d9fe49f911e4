// The compound-file writer for a whole tree: storages and streams read back by our reader as
// written, small streams through the mini stream, every storage's children a valid red-black
// tree in the order [MS-CFB] sorts names, and the names a file cannot hold refused.
#include "sheets/internal/cfb_writer.h"
#include "sheets/internal/compound_file.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes pattern(std::size_t size, std::uint8_t seed)
{
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = std::uint8_t(seed + i * 7 % 251);
    return b;
}

std::uint32_t rd32(const Bytes &b, std::size_t at)
{
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) | (std::uint32_t(b.at(at + 3)) << 24);
}

struct Tree {
    std::vector<Bytes> data;
    std::vector<cfb::TreeEntry> entries;

    int add(std::u16string name, int parent, std::size_t size, bool storage = false)
    {
        cfb::TreeEntry e;
        e.name = std::move(name);
        e.parent = parent;
        e.isStorage = storage;
        e.classId[0] = std::uint8_t(entries.size());
        e.modified = 0x01D0000000000000ull + entries.size();
        entries.push_back(std::move(e));
        data.push_back(pattern(size, std::uint8_t(entries.size())));
        return int(entries.size()) - 1;
    }
    Bytes write()
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].data = data[i];
        return cfb::writeCompoundFile({}, entries);
    }
};

// The directory's entries as the file holds them; the writer keeps them in adjacent sectors.
struct RawEntry {
    std::u16string name;
    bool red;
    std::uint32_t left, right, child;
};

std::vector<RawEntry> rawDirectory(const Bytes &file)
{
    const std::size_t first = rd32(file, 48);
    std::vector<RawEntry> entries;
    for (std::size_t at = (first + 1) * 512; at + 128 <= file.size(); at += 128) {
        RawEntry e;
        const std::size_t chars = (file[at + 64] | (file[at + 65] << 8)) / 2;
        for (std::size_t i = 0; i + 1 < chars; ++i)
            e.name.push_back(char16_t(file[at + 2 * i] | (file[at + 2 * i + 1] << 8)));
        if (file[at + 66] == 0)
            break;
        e.red = file[at + 67] == 0;
        e.left = rd32(file, at + 68);
        e.right = rd32(file, at + 72);
        e.child = rd32(file, at + 76);
        entries.push_back(e);
    }
    return entries;
}

bool sortedBefore(const std::u16string &a, const std::u16string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return upper(a[i]) < upper(b[i]);
    return false;
}

// The black height of the tree at id, checking order and colours on the way; -1 when broken.
int blackHeight(const std::vector<RawEntry> &dir, std::uint32_t id, bool parentRed)
{
    if (id == 0xFFFFFFFF)
        return 1;
    const RawEntry &e = dir.at(id);
    if (parentRed && e.red)
        return -1;
    if (e.left != 0xFFFFFFFF && !sortedBefore(dir.at(e.left).name, e.name))
        return -1;
    if (e.right != 0xFFFFFFFF && !sortedBefore(e.name, dir.at(e.right).name))
        return -1;
    const int l = blackHeight(dir, e.left, e.red), r = blackHeight(dir, e.right, e.red);
    if (l < 0 || l != r)
        return -1;
    return l + (e.red ? 0 : 1);
}

TEST(CompoundTreeWriter, TreesReadBackAsWrittenWithValidRedBlackSiblings)
{
    for (int siblings : {0, 1, 2, 3, 7, 8, 30}) {
        SCOPED_TRACE(siblings);
        Tree tree;
        tree.add(u"Workbook", -1, 9000);
        tree.add(u"\x05SummaryInformation", -1, 200);
        const int vba = tree.add(u"_VBA_PROJECT_CUR", -1, 0, true);
        tree.add(u"PROJECT", vba, 100);
        const int inner = tree.add(u"VBA", vba, 0, true);
        tree.add(u"dir", inner, 4095);
        tree.add(u"empty", inner, 0);
        for (int i = 0; i < siblings; ++i)
            tree.add(std::u16string(u"s").append(std::size_t(i % 5 + 1), char16_t(u'a' + i / 5)), -1,
                     std::size_t(64 * i + 1));
        const Bytes file = tree.write();

        const CompoundFile back(makeMemorySource(file));
        const std::vector<CompoundElement> elements = back.elements();
        ASSERT_EQ(elements.size(), tree.entries.size());
        std::map<std::u16string, const CompoundElement *> byName;
        for (const CompoundElement &e : elements)
            byName[e.name] = &e;
        for (std::size_t i = 0; i < tree.entries.size(); ++i) {
            const cfb::TreeEntry &written = tree.entries[i];
            SCOPED_TRACE(std::string(written.name.begin(), written.name.end()));
            const CompoundElement *e = byName.at(written.name);
            EXPECT_EQ(e->isStorage, written.isStorage);
            EXPECT_EQ(e->classId, written.classId);
            EXPECT_EQ(e->modified, written.modified);
            EXPECT_EQ(e->parent < 0 ? std::u16string() : elements[std::size_t(e->parent)].name,
                      written.parent < 0 ? std::u16string() : tree.entries[std::size_t(written.parent)].name);
            if (written.isStorage)
                continue;
            auto stream = back.openElement(e->entryId);
            Bytes read(stream->size());
            read.resize(stream->read(read.data(), read.size()));
            EXPECT_EQ(read, tree.data[i]);
        }

        const std::vector<RawEntry> dir = rawDirectory(file);
        for (const RawEntry &e : dir) {
            if (e.child == 0xFFFFFFFF)
                continue;
            EXPECT_FALSE(dir.at(e.child).red) << "the root of a tree is black";
            EXPECT_GT(blackHeight(dir, e.child, false), 0);
        }
    }
}

TEST(CompoundTreeWriter, RefusesNamesAFileCannotHold)
{
    const Bytes data(10, 0);
    auto attempt = [&](std::vector<cfb::TreeEntry> entries) {
        for (cfb::TreeEntry &e : entries)
            e.data = data;
        return [entries] { cfb::writeCompoundFile({}, entries); };
    };
    EXPECT_THROW(attempt({{u""}})(), SheetsError);
    EXPECT_THROW(attempt({{std::u16string(32, u'x')}})(), SheetsError);
    EXPECT_THROW(attempt({{u"Book"}, {u"BOOK"}})(), SheetsError);
    EXPECT_THROW(attempt({{u"a", false, 1}, {u"b", true, -1}})(), SheetsError);
    EXPECT_NO_THROW(attempt({{u"Book"}, {u"Sheet", true}, {u"Book", false, 1}})());
}

} // namespace
