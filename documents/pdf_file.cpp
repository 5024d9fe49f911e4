#include "documents/pdf_file.h"

#include "import/file_errors.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace {

constexpr qsizetype SmallestDeflated = 64;

void appendDecimal(QByteArray &out, quint64 scaled, int decimals, bool negative);

void appendInteger(QByteArray &out, quint64 value) { appendDecimal(out, value, 0, false); }

// scaled / 10^decimals written out, without trailing zeros in the fraction, in one append.
void appendDecimal(QByteArray &out, quint64 scaled, int decimals, bool negative)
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
    out.append(p, end - p);
}

} // namespace

// A few pages in the queue keep the writing thread busy; more would only take memory.
constexpr size_t QueuedJobs = 8;

PdfFile::PdfFile(QIODevice &device, const QString &path) : m_device(device), m_path(path)
{
    // The comment of bytes above 127 tells transfer programs that the file is binary.
    write(QByteArray("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n"));
    m_writer = std::thread([this] { run(); });
}

PdfFile::~PdfFile()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_changed.notify_all();
    if (m_writer.joinable())
        m_writer.join();
}

int PdfFile::reserve()
{
    std::lock_guard lock(m_mutex);
    m_offsets.push_back(0);
    return int(m_offsets.size() - 1);
}

void PdfFile::enqueue(Job job)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.size() < QueuedJobs || m_error; });
    if (m_error)
        std::rethrow_exception(m_error);
    m_jobs.push_back(std::move(job));
    lock.unlock();
    m_changed.notify_all();
}

void PdfFile::object(int number, QByteArray body) { enqueue({Job::Object, number, {}, std::move(body), 0}); }

void PdfFile::stream(int number, QByteArray entries, QByteArray data, int deflateLevel)
{
    enqueue({Job::Stream, number, std::move(entries), std::move(data), deflateLevel});
}

void PdfFile::finish(int catalog, int info)
{
    enqueue({Job::Trailer, catalog, {}, {}, info});
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_finished || m_error; });
    if (m_error)
        std::rethrow_exception(m_error);
}

void PdfFile::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        m_changed.notify_all();
        try {
            writeJob(job);
        } catch (...) {
            std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
            m_jobs.clear();
        }
        std::unique_lock lock(m_mutex);
        if (m_error || job.kind == Job::Trailer) {
            m_finished = !m_error;
            lock.unlock();
            m_changed.notify_all();
            return;
        }
    }
}

void PdfFile::writeJob(Job &job)
{
    switch (job.kind) {
    case Job::Object:
        writeObject(job.number, job.data);
        break;
    case Job::Stream:
        writeStream(job.number, job.entries, job.data, job.level);
        break;
    case Job::Trailer:
        writeTrailer(job.number, job.level);
        break;
    }
}

void PdfFile::write(const char *data, qsizetype size)
{
    qint64 written = 0;
    while (written < size) {
        const qint64 n = m_device.write(data + written, size - written);
        if (n <= 0)
            throwCannotCreate(m_path, m_device.errorString());
        written += n;
    }
    m_position += written;
}

void PdfFile::writeObject(int number, const QByteArray &body)
{
    {
        std::lock_guard lock(m_mutex);
        m_offsets.at(size_t(number)) = m_position;
    }
    QByteArray head;
    appendInteger(head, quint64(number));
    head.append(" 0 obj\n");
    write(head);
    write(body);
    write(QByteArray("\nendobj\n"));
}

void PdfFile::writeStream(int number, const QByteArray &entries, const QByteArray &data, int level)
{
    const char *content = data.constData();
    qsizetype length = data.size();
    bool deflated = false;
    if (level > 0 && data.size() >= SmallestDeflated) {
        uLongf size = compressBound(uLong(data.size()));
        m_deflated.resize(qsizetype(size));
        if (compress2(reinterpret_cast<Bytef *>(m_deflated.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
                      uLong(data.size()), level)
                == Z_OK
            && qsizetype(size) < data.size()) {
            content = m_deflated.constData();
            length = qsizetype(size);
            deflated = true;
        }
    }
    {
        std::lock_guard lock(m_mutex);
        m_offsets.at(size_t(number)) = m_position;
    }
    QByteArray head;
    appendInteger(head, quint64(number));
    head.append(" 0 obj\n<<");
    head.append(entries);
    head.append("/Length ");
    appendInteger(head, quint64(length));
    if (deflated)
        head.append("/Filter/FlateDecode");
    head.append(">>\nstream\n");
    write(head);
    write(content, length);
    write(QByteArray("\nendstream\nendobj\n"));
}

void PdfFile::writeTrailer(int catalog, int info)
{
    std::vector<qint64> offsets;
    {
        std::lock_guard lock(m_mutex);
        offsets = m_offsets;
    }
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

void appendPdfNumber(QByteArray &out, qreal value, int decimals)
{
    static constexpr qreal Scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(value) || std::abs(value) > 1e12)
        value = 0;
    const quint64 scaled = quint64(std::abs(value) * Scales[decimals] + 0.5);
    appendDecimal(out, scaled, decimals, value < 0 && scaled != 0);
}

void appendCutPdfNumber(QByteArray &out, qreal value)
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
    appendDecimal(out, whole * Powers[decimals] + fraction, decimals, negative && (whole | fraction) != 0);
}
