#include "sheets/internal/xlsx_package_writer.h"

#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_package.h"

#include <zip.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>

namespace xlsx {

namespace {

[[noreturn]] void throwWrite(const std::string &reason)
{
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's zip package cannot be written: %1"),
                      {std::string(reason)});
}

// An archive opened on a growable memory buffer, written back into it when closed.
class MemoryArchive {
public:
    explicit MemoryArchive(std::span<const std::uint8_t> initial)
    {
        zip_error_t error;
        zip_error_init(&error);
        // The buffer gets a copy of its own, which libzip frees (with free) when the written
        // archive replaces it: handing it our bytes without ownership, libzip 1.7 frees them all
        // the same.
        void *copy = nullptr;
        if (!initial.empty()) {
            copy = std::malloc(initial.size());
            if (copy == nullptr)
                throw std::bad_alloc();
            std::memcpy(copy, initial.data(), initial.size());
        }
        m_source = zip_source_buffer_create(copy, initial.size(), 1, &error);
        if (m_source == nullptr) {
            std::free(copy);
            throwWrite(zip_error_strerror(&error));
        }
        m_archive = zip_open_from_source(m_source, initial.empty() ? ZIP_TRUNCATE : ZIP_CHECKCONS, &error);
        if (m_archive == nullptr) {
            const std::string reason = zip_error_strerror(&error);
            zip_source_free(m_source);
            zip_error_fini(&error);
            throwWrite(reason);
        }
        zip_error_fini(&error);
        // The buffer outlives the archive: the written package is read from it after closing.
        zip_source_keep(m_source);
    }
    ~MemoryArchive()
    {
        if (m_archive != nullptr)
            zip_discard(m_archive);
        zip_source_free(m_source);
    }
    MemoryArchive(const MemoryArchive &) = delete;
    MemoryArchive &operator=(const MemoryArchive &) = delete;

    zip_t *archive() const { return m_archive; }

    // Puts content in place of the entry at index, or as a new entry when index is -1.
    void put(std::int64_t index, const std::string &name, const std::string &content, bool store)
    {
        // libzip copies the content when the archive is written, from this buffer kept until then.
        m_kept.push_back(content);
        const std::string &data = m_kept.back();
        zip_source_t *part = zip_source_buffer(m_archive, data.data(), data.size(), 0);
        if (part == nullptr)
            throwWrite(zip_strerror(m_archive));
        if (index < 0) {
            index = zip_file_add(m_archive, name.c_str(), part, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(part);
                throwWrite(zip_strerror(m_archive));
            }
        } else if (zip_file_replace(m_archive, zip_uint64_t(index), part, 0) != 0) {
            zip_source_free(part);
            throwWrite(zip_strerror(m_archive));
        }
        // libzip deflates at its strongest by default, several times slower than a fast level for
        // a few per cent of size on XML.
        zip_set_file_compression(m_archive, zip_uint64_t(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 1);
    }

    std::vector<std::uint8_t> close()
    {
        if (zip_close(m_archive) != 0)
            throwWrite(zip_strerror(m_archive));
        m_archive = nullptr;
        std::vector<std::uint8_t> bytes;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(m_source, &st) != 0 || zip_source_open(m_source) != 0)
            throwWrite("the written package cannot be read back");
        bytes.resize(std::size_t(st.size));
        const zip_int64_t got = zip_source_read(m_source, bytes.data(), bytes.size());
        zip_source_close(m_source);
        if (got < 0 || std::uint64_t(got) != st.size)
            throwWrite("the written package cannot be read back");
        return bytes;
    }

private:
    zip_source_t *m_source = nullptr;
    zip_t *m_archive = nullptr;
    std::deque<std::string> m_kept; // a deque: what libzip was given never moves
};

} // namespace

namespace {

// The zip structures the rewrite copies and writes, as APPNOTE lays them out.
constexpr std::uint32_t LocalSignature = 0x04034b50, CentralSignature = 0x02014b50, EndSignature = 0x06054b50,
                        DescriptorSignature = 0x08074b50;
constexpr std::size_t LocalHeaderSize = 30, CentralHeaderSize = 46, EndSize = 22;
constexpr std::uint16_t Utf8NameFlag = 0x0800, DescriptorFlag = 0x0008, Deflated = 8;

std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    if (at + 2 > bytes.size())
        throwWrite("the package ends inside a header");
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    if (at + 4 > bytes.size())
        throwWrite("the package ends inside a header");
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16
           | std::uint32_t(bytes[at + 3]) << 24;
}

void put16(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

struct CentralEntry {
    std::size_t at = 0; // of its central directory header
    std::uint16_t flags = 0, method = 0, time = 0, date = 0;
    std::uint32_t crc = 0, packed = 0, size = 0, localOffset = 0;
    std::string name;
};

std::vector<CentralEntry> centralDirectory(std::span<const std::uint8_t> zip, std::size_t &directoryAt,
                                           std::size_t &endAt)
{
    if (zip.size() < EndSize)
        throwWrite("it is too short to be a package");
    std::size_t end = zip.size() - EndSize;
    const std::size_t lowest = zip.size() > EndSize + 0xFFFF ? zip.size() - EndSize - 0xFFFF : 0;
    while (u32(zip, end) != EndSignature) {
        if (end == lowest)
            throwWrite("its central directory is not found");
        --end;
    }
    const std::uint16_t count = u16(zip, end + 10);
    const std::uint32_t directorySize = u32(zip, end + 12), directory = u32(zip, end + 16);
    if (count == 0xFFFF || directory == 0xFFFFFFFF || directorySize == 0xFFFFFFFF)
        throwWrite("it is a zip64 package, which is not written");
    if (std::uint64_t(directory) + directorySize > end)
        throwWrite("its central directory lies outside it");
    std::vector<CentralEntry> entries;
    std::size_t at = directory;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (u32(zip, at) != CentralSignature)
            throwWrite("its central directory is damaged");
        CentralEntry entry;
        entry.at = at;
        entry.flags = u16(zip, at + 8);
        entry.method = u16(zip, at + 10);
        entry.time = u16(zip, at + 12);
        entry.date = u16(zip, at + 14);
        entry.crc = u32(zip, at + 16);
        entry.packed = u32(zip, at + 20);
        entry.size = u32(zip, at + 24);
        const std::size_t nameLength = u16(zip, at + 28), extra = u16(zip, at + 30), comment = u16(zip, at + 32);
        entry.localOffset = u32(zip, at + 42);
        if (at + CentralHeaderSize + nameLength > zip.size())
            throwWrite("its central directory is damaged");
        entry.name.assign(reinterpret_cast<const char *>(zip.data() + at + CentralHeaderSize), nameLength);
        at += CentralHeaderSize + nameLength + extra + comment;
        entries.push_back(std::move(entry));
    }
    directoryAt = directory;
    endAt = end;
    return entries;
}

// The entry's local header, data and data descriptor: what is copied of an unchanged part.
std::span<const std::uint8_t> localRecord(std::span<const std::uint8_t> zip, const CentralEntry &entry)
{
    const std::size_t at = entry.localOffset;
    if (u32(zip, at) != LocalSignature)
        throwWrite("the part \"" + entry.name + "\" has no local header");
    std::size_t end = at + LocalHeaderSize + u16(zip, at + 26) + u16(zip, at + 28) + std::size_t(entry.packed);
    if (entry.flags & DescriptorFlag)
        end += end + 4 <= zip.size() && u32(zip, end) == DescriptorSignature ? 16 : 12;
    if (end > zip.size())
        throwWrite("the part \"" + entry.name + "\" reaches past the package's end");
    return zip.subspan(at, end - at);
}

std::vector<std::uint8_t> deflated(const std::string &content)
{
    z_stream stream{};
    // Level 6: Excel's own choice between time and size; raw deflate, as a zip holds it.
    if (deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throwWrite("the compressor cannot be started");
    std::vector<std::uint8_t> out(deflateBound(&stream, uLong(content.size())));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(content.data()));
    stream.avail_in = uInt(content.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throwWrite("a part cannot be compressed");
    return out;
}

// A part written anew: its local header and deflated data at the end of out, its central
// directory header at the end of directory; madeBy (2 bytes), diskAndAttributes (8) and comment
// as the central header holds them.
void writeNewPart(std::vector<std::uint8_t> &out, std::vector<std::uint8_t> &directory, const std::string &name,
                  const std::string &content, std::uint16_t flags, std::uint16_t time, std::uint16_t date,
                  std::span<const std::uint8_t> madeBy, std::span<const std::uint8_t> diskAndAttributes,
                  std::span<const std::uint8_t> comment, std::uint32_t offset)
{
    if (content.size() > 0xFFFFFFFFu)
        throwWrite("the part \"" + name + "\" would be larger than 4 GiB");
    if (name.size() > 0xFFFF)
        throwWrite("the part \"" + name + "\" has too long a name");
    const std::vector<std::uint8_t> packed = deflated(content);
    const auto crc =
        std::uint32_t(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef *>(content.data()), content.size()));
    put32(out, LocalSignature);
    put16(out, 20);
    put16(out, flags);
    put16(out, Deflated);
    put16(out, time);
    put16(out, date);
    put32(out, crc);
    put32(out, std::uint32_t(packed.size()));
    put32(out, std::uint32_t(content.size()));
    put16(out, std::uint32_t(name.size()));
    put16(out, 0);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), packed.begin(), packed.end());

    put32(directory, CentralSignature);
    directory.insert(directory.end(), madeBy.begin(), madeBy.end());
    put16(directory, 20);
    put16(directory, flags);
    put16(directory, Deflated);
    put16(directory, time);
    put16(directory, date);
    put32(directory, crc);
    put32(directory, std::uint32_t(packed.size()));
    put32(directory, std::uint32_t(content.size()));
    put16(directory, std::uint32_t(name.size()));
    put16(directory, 0); // no extra field
    put16(directory, std::uint32_t(comment.size()));
    directory.insert(directory.end(), diskAndAttributes.begin(), diskAndAttributes.end());
    put32(directory, offset);
    directory.insert(directory.end(), name.begin(), name.end());
    directory.insert(directory.end(), comment.begin(), comment.end());
}

} // namespace

std::vector<std::uint8_t> replaceParts(std::span<const std::uint8_t> package, const PartContents &replacements,
                                       const std::vector<std::string> &removals, const PartContents &additions)
{
    std::size_t directoryAt = 0, endAt = 0;
    const std::vector<CentralEntry> entries = centralDirectory(package, directoryAt, endAt);
    const auto find = [](const auto &list, const std::string &name, auto key) {
        const std::string folded = foldPartName(name);
        for (const auto &item : list)
            if (foldPartName(key(item)) == folded)
                return &item;
        return static_cast<decltype(&*list.begin())>(nullptr);
    };
    for (const auto &[name, content] : replacements)
        if (!find(entries, name, [](const CentralEntry &e) -> const std::string & { return e.name; }))
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's part \"%1\" is missing"),
                              {std::string(name)});

    std::vector<std::uint8_t> out;
    out.reserve(package.size() + package.size() / 4);
    std::vector<std::uint8_t> directory;
    std::uint16_t written = 0;
    for (const CentralEntry &entry : entries) {
        if (find(removals, entry.name, [](const std::string &n) -> const std::string & { return n; }))
            continue;
        if (out.size() > 0xFFFFFFFFu)
            throwWrite("it would grow beyond 4 GiB");
        const auto offset = std::uint32_t(out.size());
        const auto *replacement =
            find(replacements, entry.name, [](const auto &r) -> const std::string & { return r.first; });
        const auto header = package.subspan(entry.at);
        const std::size_t nameLength = u16(header, 28), extra = u16(header, 30), comment = u16(header, 32);
        if (replacement == nullptr) {
            // Unchanged: copied byte for byte, only its offset in the directory moves.
            const auto record = localRecord(package, entry);
            out.insert(out.end(), record.begin(), record.end());
            directory.insert(directory.end(), header.begin(), header.begin() + 42);
            put32(directory, offset);
            directory.insert(directory.end(), header.begin() + 46,
                             header.begin() + std::ptrdiff_t(46 + nameLength + extra + comment));
        } else {
            const std::uint16_t flags = entry.flags & Utf8NameFlag;
            writeNewPart(out, directory, entry.name, replacement->second, flags, entry.time, entry.date,
                         header.subspan(4, 2), header.subspan(34, 8), header.subspan(46 + nameLength + extra, comment),
                         offset);
        }
        ++written;
    }
    // A new part takes the time of the package's first one: the save leaves no clock of its own
    // in the bytes. "Made by" and the attributes are those of a zip written on MS-DOS, as Excel's.
    static const std::uint8_t madeBy[2] = {20, 0}, attributes[8] = {};
    for (const auto &[name, content] : additions) {
        if (find(entries, name, [](const CentralEntry &e) -> const std::string & { return e.name; }))
            throwWrite("the part \"" + name + "\" is there already");
        if (written == 0xFFFF || out.size() > 0xFFFFFFFFu)
            throwWrite("it would hold too many parts or grow beyond 4 GiB");
        const auto offset = std::uint32_t(out.size());
        writeNewPart(out, directory, name, content, Utf8NameFlag, entries.empty() ? 0 : entries.front().time,
                     entries.empty() ? 0x21 : entries.front().date, madeBy, attributes, {}, offset);
        ++written;
    }
    if (out.size() > 0xFFFFFFFFu)
        throwWrite("it would grow beyond 4 GiB");
    const auto directoryOffset = std::uint32_t(out.size());
    out.insert(out.end(), directory.begin(), directory.end());
    put32(out, EndSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, written);
    put16(out, written);
    put32(out, std::uint32_t(directory.size()));
    put32(out, directoryOffset);
    // The archive's comment, as it was.
    const auto tail = package.subspan(endAt + 20);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

std::vector<std::uint8_t> buildPackage(const PartContents &parts, bool store)
{
    MemoryArchive archive({});
    for (const auto &[name, content] : parts)
        archive.put(-1, name, content, store);
    return archive.close();
}

} // namespace xlsx
