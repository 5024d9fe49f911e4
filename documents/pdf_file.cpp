#include "documents/pdf_file.h"

#include "import/file_errors.h"

#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <libdeflate.h>

namespace {

constexpr qsizetype SmallestDeflated = 64;

int formatDecimal(char *out, quint64 scaled, int decimals, bool negative);

void appendInteger(QByteArray &out, quint64 value)
{
    char digits[32];
    out.append(digits, formatDecimal(digits, value, 0, false));
}

// scaled / 10^decimals written out without trailing zeros in the fraction.
int formatDecimal(char *out, quint64 scaled, int decimals, bool negative)
{
    char digits[48];
    char *const end = digits + sizeof digits;
    char *p = end;
    bool fraction = false;
    for (int d = 0; d < decimals; ++d) {
        const int digit = int(scaled % 10);
        scaled /= 10;
        if (fraction || digit != 0) {
            *--p = char('0' + digit);
            fraction = true;
        }
    }
    if (fraction)
        *--p = '.';
    do {
        *--p = char('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    if (negative)
        *--p = '-';
    const int length = int(end - p);
    memcpy(out, p, size_t(length));
    return length;
}

} // namespace

// Deflating a page takes longer than laying it out: a few threads deflate at once. More than
// three gain little beside the one that lays the pages out.
int deflaterCount()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 2u, 4u)) - 1;
}
// The threads are handed work in batches of about this many bytes (a few pages), so that they
// wake up for each batch, not for each object.
constexpr qsizetype BatchBytes = 64 * 1024;

PdfFile::PdfFile(QIODevice &device, const QString &path) : m_device(device), m_path(path)
{
    // The comment of bytes above 127 tells transfer programs that the file is binary.
    write(QByteArray("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n"));
    for (int i = deflaterCount(); i > 0; --i)
        m_deflaters.emplace_back([this] { deflate(); });
    m_writer = std::thread([this] { run(); });
}

PdfFile::~PdfFile()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_toDeflate.notify_all();
    m_toWrite.notify_all();
    m_room.notify_all();
    for (std::thread &thread : m_deflaters)
        thread.join();
    if (m_writer.joinable())
        m_writer.join();
    // Only now: a deflating thread works on its batch outside the lock until it is done with it.
    m_batches.clear();
}

int PdfFile::reserve()
{
    std::lock_guard lock(m_mutex);
    m_offsets.push_back(0);
    return int(m_offsets.size() - 1);
}

void PdfFile::add(Piece piece)
{
    m_batchBytes += qsizetype(piece.data.size()) + piece.entries.size();
    if (piece.kind == Piece::Stream && piece.level > 0 && qsizetype(piece.data.size()) >= SmallestDeflated)
        m_batch.state = Batch::Waiting;
    m_batch.pieces.push_back(std::move(piece));
    if (m_batchBytes >= BatchBytes)
        submit();
}

void PdfFile::submit()
{
    if (m_batch.pieces.empty())
        return;
    auto batch = std::make_unique<Batch>(std::move(m_batch));
    m_batch = Batch();
    m_batchBytes = 0;
    const bool waiting = batch->state == Batch::Waiting;
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return m_batches.size() < 2 * m_deflaters.size() + 2 || m_error; });
    if (m_error)
        std::rethrow_exception(m_error);
    m_batches.push_back(std::move(batch));
    lock.unlock();
    if (waiting)
        m_toDeflate.notify_one();
    else
        m_toWrite.notify_one();
}

void PdfFile::object(int number, const QByteArray &body)
{
    add({Piece::Object, number, {}, body.toStdString(), 0, {}});
}

void PdfFile::stream(int number, const QByteArray &entries, std::string data, int deflateLevel)
{
    add({Piece::Stream, number, entries, std::move(data), deflateLevel, {}});
}

void PdfFile::finish(int catalog, int info)
{
    m_batch.pieces.push_back({Piece::Trailer, catalog, {}, {}, info, {}});
    submit();
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return m_finished || m_error; });
    if (m_error)
        std::rethrow_exception(m_error);
}

// A deflating thread: takes the first batch waiting and deflates its streams outside the lock.
void PdfFile::deflate()
{
    // A compressor per level, of this thread's own: one is not to be shared between threads.
    std::vector<std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor *)>> compressors;
    for (int level = 0; level <= 12; ++level)
        compressors.emplace_back(nullptr, libdeflate_free_compressor);
    std::unique_lock lock(m_mutex);
    for (;;) {
        Batch *batch = nullptr;
        m_toDeflate.wait(lock, [this, &batch] {
            for (const auto &queued : m_batches) {
                if (queued->state == Batch::Waiting) {
                    batch = queued.get();
                    break;
                }
            }
            return m_stopping || batch != nullptr;
        });
        if (m_stopping)
            return;
        batch->state = Batch::Deflating;
        lock.unlock();
        for (Piece &piece : batch->pieces) {
            if (piece.kind != Piece::Stream || piece.level <= 0 || qsizetype(piece.data.size()) < SmallestDeflated)
                continue;
            std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor *)> &compressor =
                compressors[size_t(std::clamp(piece.level, 1, 12))];
            if (!compressor)
                compressor.reset(libdeflate_alloc_compressor(std::clamp(piece.level, 1, 12)));
            if (!compressor)
                continue; // no memory for it: the stream goes as it is
            std::string deflated(libdeflate_zlib_compress_bound(compressor.get(), piece.data.size()), '\0');
            const size_t size = libdeflate_zlib_compress(compressor.get(), piece.data.data(), piece.data.size(),
                                                         deflated.data(), deflated.size());
            if (size > 0 && size < piece.data.size()) {
                deflated.resize(size);
                piece.deflated = std::move(deflated);
            }
        }
        lock.lock();
        batch->state = Batch::Ready;
        m_toWrite.notify_one();
    }
}

// The writing thread: the batches in the order given, each once it is deflated.
void PdfFile::run()
{
    for (;;) {
        std::unique_ptr<Batch> batch;
        {
            std::unique_lock lock(m_mutex);
            m_toWrite.wait(lock, [this] {
                return m_stopping || (!m_batches.empty() && m_batches.front()->state == Batch::Ready);
            });
            if (m_stopping)
                return;
            batch = std::move(m_batches.front());
            m_batches.pop_front();
        }
        m_room.notify_one();
        bool last = false;
        try {
            for (const Piece &piece : batch->pieces) {
                writePiece(piece);
                last = last || piece.kind == Piece::Trailer;
            }
        } catch (...) {
            std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
        }
        std::unique_lock lock(m_mutex);
        if (m_error || last) {
            m_finished = !m_error;
            lock.unlock();
            m_room.notify_all();
            return;
        }
    }
}

void PdfFile::writePiece(const Piece &piece)
{
    if (piece.kind == Piece::Trailer) {
        writeTrailer(piece.number, piece.level);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_offsets.at(size_t(piece.number)) = m_position;
    }
    QByteArray head;
    appendInteger(head, quint64(piece.number));
    if (piece.kind == Piece::Object) {
        head.append(" 0 obj\n");
        write(head);
        write(piece.data);
        write(QByteArray("\nendobj\n"));
        return;
    }
    const bool deflated = !piece.deflated.empty();
    const std::string &content = deflated ? piece.deflated : piece.data;
    head.append(" 0 obj\n<<");
    head.append(piece.entries);
    head.append("/Length ");
    appendInteger(head, quint64(content.size()));
    if (deflated)
        head.append("/Filter/FlateDecode");
    head.append(">>\nstream\n");
    write(head);
    write(content);
    write(QByteArray("\nendstream\nendobj\n"));
}

void PdfFile::write(const char *data, qsizetype size)
{
    qint64 written = 0;
    while (written < size) {
        errno = 0;
        const qint64 n = m_device.write(data + written, size - written);
        if (n <= 0) {
            // The file device words a failed write of its buffer as an unknown error: the
            // system's own reason (no space left, too large) is the one to tell.
            const int reason = errno;
            throwCannotCreate(m_path, reason != 0 ? systemReason(reason) : m_device.errorString());
        }
        written += n;
    }
    m_position += written;
}

void PdfFile::writeTrailer(int catalog, int info)
{
    // Every object is written by now; the numbers reserved are not changing any more.
    std::lock_guard lock(m_mutex);
    const std::vector<qint64> &offsets = m_offsets;
    const qint64 table = m_position;
    QByteArray xref("xref\n0 ");
    appendInteger(xref, offsets.size());
    xref.append("\n0000000000 65535 f \n");
    char entry[21];
    for (size_t i = 1; i < offsets.size(); ++i) {
        // Each entry is exactly 20 bytes: ten digits of offset, five of generation, the type, EOL.
        qint64 offset = offsets[i];
        for (int d = 9; d >= 0; --d) {
            entry[d] = char('0' + offset % 10);
            offset /= 10;
        }
        memcpy(entry + 10, " 00000 n \n", 10);
        xref.append(entry, 20);
        if (xref.size() >= 64 * 1024) {
            write(xref);
            xref.clear();
        }
    }
    xref.append("trailer\n<</Size ");
    appendInteger(xref, offsets.size());
    xref.append("/Root ");
    appendInteger(xref, quint64(catalog));
    xref.append(" 0 R/Info ");
    appendInteger(xref, quint64(info));
    xref.append(" 0 R>>\nstartxref\n");
    appendInteger(xref, quint64(table));
    xref.append("\n%%EOF\n");
    write(xref);
}

QByteArray pdfTextString(const QString &text)
{
    QByteArray out("(\xFE\xFF");
    for (const QChar c : text) {
        for (const char byte : {char(c.unicode() >> 8), char(c.unicode() & 0xFF)}) {
            if (byte == '(' || byte == ')' || byte == '\\')
                out.append('\\');
            if (byte == '\r') {
                out.append("\\r");
                continue;
            }
            out.append(byte);
        }
    }
    out.append(')');
    return out;
}

int formatPdfNumber(char *out, qreal value, int decimals)
{
    static constexpr qreal Scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(value) || std::abs(value) > 1e12)
        value = 0;
    const quint64 scaled = quint64(std::abs(value) * Scales[decimals] + 0.5);
    return formatDecimal(out, scaled, decimals, value < 0 && scaled != 0);
}

int formatCutPdfNumber(char *out, qreal value)
{
    if (!std::isfinite(value) || std::abs(value) > 1e9)
        value = 0;
    const bool negative = value < 0;
    value = std::abs(value);
    quint64 whole = quint64(value);
    quint64 fraction = quint64((value - qreal(whole)) * 1e9);
    if (fraction >= 1000000000) {
        ++whole;
        fraction = 0;
    }
    int decimals = 9;
    for (quint64 w = whole; w != 0 && decimals > 0; w /= 10) {
        fraction /= 10;
        --decimals;
    }
    static constexpr quint64 Powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    return formatDecimal(out, whole * Powers[decimals] + fraction, decimals, negative && (whole | fraction) != 0);
}
