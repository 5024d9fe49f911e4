// A PDF file written object by object as a document is made (PDF 1.7, ISO 32000-1, 7.5): the
// header, numbered objects and streams each written once and forgotten, the cross-reference
// table and the trailer at the end. Only the offsets of the objects stay in memory.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

class QIODevice;

class PdfFile {
public:
    // Writes the header at once. path names the file in the messages.
    PdfFile(QIODevice &device, const QString &path);

    // A number for an object that is written later (a page's parent, the fonts at the end).
    int reserve();
    // A whole object: "N 0 obj", body, "endobj".
    void object(int number, QByteArrayView body);
    // A stream object: dictionary entries beside /Length (and /Filter when deflated), then data,
    // deflated at the given zlib level (0: not at all) when that makes it smaller.
    void stream(int number, QByteArrayView entries, QByteArrayView data, int deflateLevel = PageDeflateLevel);

    // Level 1 deflates a page's drawing operators to a fifth or so at several hundred megabytes a
    // second; the higher levels gain a few per cent for three times the time. A font program is
    // written once: it gets the best.
    static constexpr int PageDeflateLevel = 1;
    static constexpr int FontDeflateLevel = 9;
    // The cross-reference table and the trailer naming the catalog and the document information.
    void finish(int catalog, int info);

private:
    void write(QByteArrayView bytes);

    QIODevice &m_device;
    QString m_path;
    qint64 m_position = 0;
    std::vector<qint64> m_offsets{0};   // by object number; 0 not yet written
    QByteArray m_deflated;
};

// A PDF text string: UTF-16BE with its byte order mark, escaped for a literal string.
QByteArray pdfTextString(const QString &text);
// A number with at most the given decimals, no exponent, no trailing zeros.
void appendPdfNumber(QByteArray &out, qreal value, int decimals = 2);
// A number cut (not rounded) to nine significant digits, the way Qt's PDF engine wrote the page's
// origin and the fonts' metrics: readers that order text by its position then order ours alike.
void appendCutPdfNumber(QByteArray &out, qreal value);
