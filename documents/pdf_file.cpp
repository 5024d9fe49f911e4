#include "documents/pdf_file.h"

#include "import/file_errors.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace {

constexpr qsizetype SmallestDeflated = 64;

void appendInteger(QByteArray &out, quint64 value)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0)
        out.append(digits[--n]);
}

} // namespace

PdfFile::PdfFile(QIODevice &device, const QString &path) : m_device(device), m_path(path)
{
    // The comment of bytes above 127 tells transfer programs that the file is binary.
    write("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::reserve()
{
    m_offsets.push_back(0);
    return int(m_offsets.size() - 1);
}

void PdfFile::write(QByteArrayView bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = m_device.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            throwCannotCreate(m_path, m_device.errorString());
        written += n;
    }
    m_position += written;
}

void PdfFile::object(int number, QByteArrayView body)
{
    m_offsets.at(size_t(number)) = m_position;
    QByteArray head;
    appendInteger(head, quint64(number));
    head.append(" 0 obj\n");
    write(head);
    write(body);
    write("\nendobj\n");
}

void PdfFile::stream(int number, QByteArrayView entries, QByteArrayView data, int deflateLevel)
{
    QByteArrayView content = data;
    bool deflated = false;
    if (deflateLevel > 0 && data.size() >= SmallestDeflated) {
        uLongf size = compressBound(uLong(data.size()));
        m_deflated.resize(qsizetype(size));
        if (compress2(reinterpret_cast<Bytef *>(m_deflated.data()), &size, reinterpret_cast<const Bytef *>(data.data()),
                      uLong(data.size()), deflateLevel)
                == Z_OK
            && qsizetype(size) < data.size()) {
            content = QByteArrayView(m_deflated.constData(), qsizetype(size));
            deflated = true;
        }
    }
    m_offsets.at(size_t(number)) = m_position;
    QByteArray head;
    appendInteger(head, quint64(number));
    head.append(" 0 obj\n<<");
    head.append(entries.data(), entries.size());
    head.append("/Length ");
    appendInteger(head, quint64(content.size()));
    if (deflated)
        head.append("/Filter/FlateDecode");
    head.append(">>\nstream\n");
    write(head);
    write(content);
    write("\nendstream\nendobj\n");
}

void PdfFile::finish(int catalog, int info)
{
    const qint64 table = m_position;
    QByteArray xref("xref\n0 ");
    appendInteger(xref, m_offsets.size());
    xref.append("\n0000000000 65535 f \n");
    char entry[21];
    for (size_t i = 1; i < m_offsets.size(); ++i) {
        // Each entry is exactly 20 bytes: ten digits of offset, five of generation, the type, EOL.
        qint64 offset = m_offsets[i];
        for (int d = 9; d >= 0; --d) {
            entry[d] = char('0' + offset % 10);
            offset /= 10;
        }
        memcpy(entry + 10, " 00000 n \n", 10);
        xref.append(entry, 20);
    }
    xref.append("trailer\n<</Size ");
    appendInteger(xref, m_offsets.size());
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
    static constexpr qint64 Scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(value) || std::abs(value) > 1e12)
        value = 0;
    qint64 scaled = std::llround(value * qreal(Scales[decimals]));
    if (scaled < 0) {
        out.append('-');
        scaled = -scaled;
    }
    appendInteger(out, quint64(scaled / Scales[decimals]));
    qint64 fraction = scaled % Scales[decimals];
    if (fraction == 0)
        return;
    int digits = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    out.append('.');
    for (int d = digits - 1; d >= 0; --d)
        out.append(char('0' + (fraction / Scales[d]) % 10));
}

void appendCutPdfNumber(QByteArray &out, qreal value)
{
    if (!std::isfinite(value) || std::abs(value) > 1e9)
        value = 0;
    if (value < 0) {
        out.append('-');
        value = -value;
    }
    const quint64 whole = quint64(value);
    int digits = 0;
    for (quint64 w = whole; w != 0; w /= 10)
        ++digits;
    appendInteger(out, whole);
    const int decimals = std::max(0, 9 - std::max(digits, 1));
    static constexpr qint64 Scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    qint64 fraction = qint64((value - qreal(whole)) * qreal(Scales[decimals]));
    if (fraction == 0)
        return;
    int kept = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --kept;
    }
    out.append('.');
    for (int d = kept - 1; d >= 0; --d)
        out.append(char('0' + (fraction / Scales[d]) % 10));
}
