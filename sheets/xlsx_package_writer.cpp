#include "xlsx_package_writer.h"

#include "sheets_error.h"
#include "xlsx_package.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>

namespace xlsx {

namespace {

[[noreturn]] void throwWrite(const std::string &reason)
{
    throw SheetsError("The workbook's zip package cannot be written: " + reason);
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
        source_ = zip_source_buffer_create(copy, initial.size(), 1, &error);
        if (source_ == nullptr) {
            std::free(copy);
            throwWrite(zip_error_strerror(&error));
        }
        archive_ = zip_open_from_source(source_, initial.empty() ? ZIP_TRUNCATE : ZIP_CHECKCONS, &error);
        if (archive_ == nullptr) {
            const std::string reason = zip_error_strerror(&error);
            zip_source_free(source_);
            zip_error_fini(&error);
            throwWrite(reason);
        }
        zip_error_fini(&error);
        // The buffer outlives the archive: the written package is read from it after closing.
        zip_source_keep(source_);
    }
    ~MemoryArchive()
    {
        if (archive_ != nullptr)
            zip_discard(archive_);
        zip_source_free(source_);
    }
    MemoryArchive(const MemoryArchive &) = delete;
    MemoryArchive &operator=(const MemoryArchive &) = delete;

    zip_t *archive() const { return archive_; }

    // Puts content in place of the entry at index, or as a new entry when index is -1.
    void put(std::int64_t index, const std::string &name, const std::string &content, bool store)
    {
        // libzip copies the content when the archive is written, from this buffer kept until then.
        kept_.push_back(content);
        const std::string &data = kept_.back();
        zip_source_t *part = zip_source_buffer(archive_, data.data(), data.size(), 0);
        if (part == nullptr)
            throwWrite(zip_strerror(archive_));
        if (index < 0) {
            index = zip_file_add(archive_, name.c_str(), part, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(part);
                throwWrite(zip_strerror(archive_));
            }
        } else if (zip_file_replace(archive_, zip_uint64_t(index), part, 0) != 0) {
            zip_source_free(part);
            throwWrite(zip_strerror(archive_));
        }
        zip_set_file_compression(archive_, zip_uint64_t(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }

    std::vector<std::uint8_t> close()
    {
        if (zip_close(archive_) != 0)
            throwWrite(zip_strerror(archive_));
        archive_ = nullptr;
        std::vector<std::uint8_t> bytes;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(source_, &st) != 0 || zip_source_open(source_) != 0)
            throwWrite("the written package cannot be read back");
        bytes.resize(std::size_t(st.size));
        const zip_int64_t got = zip_source_read(source_, bytes.data(), bytes.size());
        zip_source_close(source_);
        if (got < 0 || std::uint64_t(got) != st.size)
            throwWrite("the written package cannot be read back");
        return bytes;
    }

private:
    zip_source_t *source_ = nullptr;
    zip_t *archive_ = nullptr;
    std::deque<std::string> kept_;  // a deque: what libzip was given never moves
};

} // namespace

std::vector<std::uint8_t> replaceParts(std::span<const std::uint8_t> package, const PartContents &replacements,
                                       const std::vector<std::string> &removals)
{
    MemoryArchive archive(package);
    for (const std::string &name : removals) {
        const zip_int64_t index = zip_name_locate(archive.archive(), name.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW);
        if (index >= 0 && zip_delete(archive.archive(), zip_uint64_t(index)) != 0)
            throwWrite(zip_strerror(archive.archive()));
    }
    for (const auto &[name, content] : replacements) {
        const zip_int64_t index = zip_name_locate(archive.archive(), name.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW);
        if (index < 0)
            throw SheetsError("The workbook's part \"" + name + "\" is missing");
        archive.put(index, name, content, false);
    }
    return archive.close();
}

std::vector<std::uint8_t> buildPackage(const PartContents &parts, bool store)
{
    MemoryArchive archive({});
    for (const auto &[name, content] : parts)
        archive.put(-1, name, content, store);
    return archive.close();
}

} // namespace xlsx
