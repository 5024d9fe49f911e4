// A PDF file written object by object as a document is made: the header, numbered objects and
// streams each written once and forgotten, the cross-reference table and the trailer at the end.
// Streams are deflated by a few threads at once and written in order by another, a few objects
// behind the pages being laid out; only the objects' offsets stay in memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QIODevice;

class PdfFile {
public:
    // Writes the header at once. path names the file in the messages. device is written by the
    // writing thread alone until finish() has returned or the PdfFile is gone.
    PdfFile(QIODevice &device, const QString &path);
    // Stops writing; what was not written yet is dropped (a document stopped or failed).
    ~PdfFile();
    PdfFile(const PdfFile &) = delete;
    PdfFile &operator=(const PdfFile &) = delete;

    // A number for an object that is written later (a page's parent, the fonts at the end).
    int reserve();
    // A whole object: "N 0 obj", body, "endobj".
    void object(int number, const QByteArray &body);
    // A stream object: dictionary entries beside /Length (and /Filter when deflated), then data,
    // deflated at the given level (1 to 12 as libdeflate counts; 0: not at all) when that makes
    // it smaller.
    void stream(int number, const QByteArray &entries, std::string data, int deflateLevel = PageDeflateLevel);
    void stream(int number, const QByteArray &entries, const QByteArray &data, int deflateLevel = PageDeflateLevel)
    {
        stream(number, entries, data.toStdString(), deflateLevel);
    }
    // The cross-reference table and the trailer naming the catalog and the document information;
    // returns once everything is written. Each of these throws CoreError "Cannot create file" when
    // a write failed, here or on the writing thread.
    void finish(int catalog, int info);

    // Level 1 deflates a page's drawing operators to a tenth at over four hundred megabytes a
    // second; the higher levels gain a few per cent for twice the time and more. A font program
    // is written once: it gets the best.
    static constexpr int PageDeflateLevel = 1;
    static constexpr int FontDeflateLevel = 12;

private:
    // What is handed to the threads: the objects and streams of a page or so, in order.
    struct Piece {
        enum Kind { Object, Stream, Trailer } kind;
        int number;
        QByteArray entries;
        std::string data;
        int level;
        std::string deflated; // empty when the data go as they are
    };
    struct Batch {
        std::vector<Piece> pieces;
        enum State { Waiting, Deflating, Ready } state = Ready;
    };

    void add(Piece piece);
    void submit();
    void deflate();
    void run();
    void writePiece(const Piece &piece);
    void writeTrailer(int catalog, int info);
    void write(const char *data, qsizetype size);
    void write(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }
    void write(const std::string &bytes) { write(bytes.data(), qsizetype(bytes.size())); }

    QIODevice &m_device;
    QString m_path;
    qint64 m_position = 0;
    Batch m_batch; // being filled by the caller's thread
    qsizetype m_batchBytes = 0;

    std::mutex m_mutex;
    std::condition_variable m_toDeflate; // a batch waits for deflating
    std::condition_variable m_toWrite;   // the first batch may be ready
    std::condition_variable m_room;      // a batch was written, or writing ended
    std::deque<std::unique_ptr<Batch>> m_batches;
    std::vector<qint64> m_offsets{0}; // by object number; 0 not yet written
    bool m_stopping = false;
    bool m_finished = false;
    std::exception_ptr m_error;
    std::vector<std::thread> m_deflaters;
    std::thread m_writer;
};

// A PDF text string: UTF-16BE with its byte order mark, escaped for a literal string.
QByteArray pdfTextString(const QString &text);
// A number with at most the given decimals, no exponent, no trailing zeros, written into out
// (32 characters at most); returns how many.
int formatPdfNumber(char *out, qreal value, int decimals);
// A number cut (not rounded) to nine significant digits, the way Qt's PDF engine wrote the page's
// origin, its texts' positions and the fonts' metrics: readers that order text by its position
// then order ours alike.
int formatCutPdfNumber(char *out, qreal value);

template <typename Bytes>
void appendPdfNumber(Bytes &out, qreal value, int decimals = 2)
{
    char digits[32];
    out.append(digits, formatPdfNumber(digits, value, decimals));
}

template <typename Bytes>
void appendCutPdfNumber(Bytes &out, qreal value)
{
    char digits[32];
    out.append(digits, formatCutPdfNumber(digits, value));
}
