#include "sheets/internal/xlsx_package.h"

#include "sheets/sheets_error.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace xlsx {

namespace {

std::string mib(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

// libzip reads the archive through this: the byte source stays the one way bytes
// come in, so a file is read with pread and a test's block of memory is never copied.
struct SourceReader {
    std::shared_ptr<const ByteSource> source;
    std::uint64_t position = 0;
    zip_error_t error{};

    static zip_int64_t callback(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto *self = static_cast<SourceReader *>(state);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->position = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const std::uint64_t size = self->source->size();
            const std::uint64_t count = std::min<std::uint64_t>(length, size - std::min(size, self->position));
            try {
                self->source->readAt(self->position, {static_cast<std::uint8_t *>(data), std::size_t(count)});
            } catch (const std::exception &) {
                zip_error_set(&self->error, ZIP_ER_READ, 0);
                return -1;
            }
            self->position += count;
            return zip_int64_t(count);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto *st = static_cast<zip_stat_t *>(data);
            zip_stat_init(st);
            st->size = self->source->size();
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_FREE:
            zip_error_fini(&self->error);
            delete self;
            return 0;
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t target =
                zip_source_seek_compute_offset(self->position, self->source->size(), data, length, &self->error);
            if (target < 0)
                return -1;
            self->position = std::uint64_t(target);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return zip_int64_t(self->position);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                                  ZIP_SOURCE_SUPPORTS, -1);
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

// A name that could reach outside a folder if anyone ever wrote it out: a ".." step,
// a root, a drive or a backslash.
bool unsafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos
        || name.find('\0') != std::string_view::npos || (name.size() >= 2 && name[1] == ':'))
        return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

[[noreturn]] void throwDamaged(const std::string &what)
{
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's zip package is damaged: %1"), {what});
}

// The pieces a part inflates to, each as large as a read of the worksheet wants.
constexpr std::size_t PieceSize = std::size_t(1) << 18;
// A part larger than this is inflated by a second thread while the caller reads the pieces
// before: inflating is a fifth of reading a large worksheet, and it need not wait.
constexpr std::uint64_t InflateAheadSize = std::uint64_t(1) << 20;

class InflateAhead {
public:
    struct Piece {
        std::vector<char> bytes;
        std::size_t size = 0;     // 0: the part ended
        std::exception_ptr error; // the inflate failed here, after the pieces before
    };
    using Next = std::function<std::size_t(std::vector<char> &)>;

    explicit InflateAhead(Next next) : m_next(std::move(next))
    {
        for (int i = 0; i < 3; ++i)
            m_free.emplace_back(PieceSize);
        m_thread = std::thread([this] { run(); });
    }
    ~InflateAhead()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    InflateAhead(const InflateAhead &) = delete;
    InflateAhead &operator=(const InflateAhead &) = delete;

    Piece take()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_ready.empty(); });
        Piece piece = std::move(m_ready.front());
        m_ready.pop_front();
        return piece;
    }
    void give(std::vector<char> bytes)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_free.push_back(std::move(bytes));
        }
        m_changed.notify_all();
    }

private:
    void run()
    {
        for (;;) {
            Piece piece;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stop || !m_free.empty(); });
                if (m_stop)
                    return;
                piece.bytes = std::move(m_free.back());
                m_free.pop_back();
            }
            try {
                piece.size = m_next(piece.bytes);
            } catch (...) {
                piece.error = std::current_exception();
            }
            const bool last = piece.size == 0;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_ready.push_back(std::move(piece));
            }
            m_changed.notify_all();
            if (last)
                return;
        }
    }

    Next m_next;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Piece> m_ready;
    std::vector<std::vector<char>> m_free;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

std::string foldPartName(std::string_view name)
{
    std::string folded(name);
    for (char &c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

bool hasZipSignature(const ByteSource &source)
{
    if (source.size() < 4)
        return false;
    std::array<std::uint8_t, 4> head{};
    source.readAt(0, head);
    return head == std::array<std::uint8_t, 4>{'P', 'K', 3, 4};
}

Package::Package(std::shared_ptr<const ByteSource> source) : m_source(std::move(source))
{
    zip_error_t error;
    zip_error_init(&error);
    auto *reader = new SourceReader{m_source};
    zip_error_init(&reader->error);
    zip_source_t *zipSource = zip_source_function_create(&SourceReader::callback, reader, &error);
    if (zipSource == nullptr) {
        delete reader;
        zip_error_fini(&error);
        throwDamaged("it cannot be opened");
    }
    // Strict: an archive whose central directory disagrees with itself is not read.
    m_archive = zip_open_from_source(zipSource, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (m_archive == nullptr) {
        const std::string reason = zip_error_strerror(&error);
        zip_source_free(zipSource);
        zip_error_fini(&error);
        throwDamaged(reason);
    }
    zip_error_fini(&error);

    struct Close {
        Package *self;
        bool armed = true;
        ~Close()
        {
            if (armed) {
                zip_discard(self->m_archive);
                self->m_archive = nullptr;
            }
        }
    } close{this};

    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    if (count < 0 || std::uint64_t(count) > MaxPackageParts)
        throw SheetsError(
            SHEETS_MESSAGE("SheetsError", "The workbook's zip package holds more than %1 entries and is refused"),
            {std::to_string(MaxPackageParts)});
    m_names.reserve(std::size_t(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(m_archive, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (raw == nullptr)
            throwDamaged("an entry has no name");
        std::string name(raw);
        if (unsafeName(name))
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError",
                               "The workbook's zip package holds an entry with an unsafe name (\"%1\"): it is refused"),
                {name});
        if (!name.empty() && name.back() == '/')
            continue; // a folder entry holds nothing
        if (!m_byFoldedName.emplace(foldPartName(name), i).second)
            throwDamaged("the part \"" + name + "\" is stored twice");
        m_names.push_back(std::move(name));
    }
    close.armed = false;
}

Package::~Package()
{
    if (m_archive != nullptr)
        zip_discard(m_archive);
}

std::int64_t Package::indexOf(std::string_view partName) const
{
    const auto found = m_byFoldedName.find(foldPartName(partName));
    return found == m_byFoldedName.end() ? -1 : found->second;
}

bool Package::has(std::string_view partName) const
{
    return indexOf(partName) >= 0;
}

void Package::read(std::string_view partName, const std::function<void(std::span<const char>)> &sink) const
{
    const std::int64_t index = indexOf(partName);
    const std::string name(partName);
    if (index < 0)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's part \"%1\" is missing"), {name});

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &st) != 0)
        throwDamaged(zip_strerror(m_archive));
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "Could not read the password protected file"));
    if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
        throwDamaged("the part \"" + name + "\" is packed by a method Excel does not use");
    const std::uint64_t declared = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    const std::uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    const auto tooLarge = [&] {
        throw SheetsError(
            SHEETS_MESSAGE("SheetsError", "The workbook's part \"%1\" unpacks to more than %2; the file is refused"),
            {name, mib(MaxPartSize)});
    };
    const auto bomb = [&] {
        throw SheetsError(
            SHEETS_MESSAGE(
                "SheetsError",
                "The workbook's part \"%1\" expands more than %2-fold; a file packed this tightly is refused as a zip bomb"),
            {name, std::to_string(MaxExpansion)});
    };
    // What the archive says is checked first, so an honest bomb costs nothing...
    if (declared > MaxPartSize)
        tooLarge();
    if (declared > ExpansionFreeSize && declared / MaxExpansion > packed)
        bomb();

    zip_file_t *file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (file == nullptr)
        throwDamaged(zip_strerror(m_archive));
    struct Close {
        zip_file_t *file;
        ~Close() { zip_fclose(file); }
    } close{file};

    // ...and what really comes out is counted as it comes, so a lying one costs no more.
    std::uint64_t inflated = 0;
    const auto next = [&](std::vector<char> &piece) -> std::size_t {
        const zip_int64_t got = zip_fread(file, piece.data(), piece.size());
        if (got < 0)
            throwDamaged("the part \"" + name + "\" cannot be unpacked (" + zip_file_strerror(file) + ")");
        if (got == 0) {
            if (inflated != declared)
                throwDamaged("the part \"" + name + "\" is shorter than its entry says");
            return 0;
        }
        inflated += std::uint64_t(got);
        if (inflated > MaxPartSize)
            tooLarge();
        if (inflated > ExpansionFreeSize && inflated / MaxExpansion > packed)
            bomb();
        if (inflated > declared)
            throwDamaged("the part \"" + name + "\" is longer than its entry says");
        return std::size_t(got);
    };
    if (declared <= InflateAheadSize) {
        std::vector<char> piece(PieceSize);
        while (const std::size_t got = next(piece))
            sink({piece.data(), got});
        return;
    }
    InflateAhead ahead(next);
    for (;;) {
        InflateAhead::Piece piece = ahead.take();
        if (piece.error)
            std::rethrow_exception(piece.error);
        if (piece.size == 0)
            break;
        sink({piece.bytes.data(), piece.size});
        ahead.give(std::move(piece.bytes));
    }
}

std::uint64_t Package::declaredSize(std::string_view partName) const
{
    const std::int64_t index = indexOf(partName);
    zip_stat_t st;
    zip_stat_init(&st);
    if (index < 0 || zip_stat_index(m_archive, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return 0;
    return st.size;
}

std::string Package::readAll(std::string_view partName) const
{
    std::string content;
    read(partName, [&](std::span<const char> chunk) { content.append(chunk.data(), chunk.size()); });
    return content;
}

} // namespace xlsx
