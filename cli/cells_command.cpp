// `otpusk cells FILE`: what the spreadsheet reader stores, sheet by sheet and cell by cell.
#include "sheets/cell_dump.h"
#include "cli/command_line.h"
#include "import/workbook_loader.h"
#include "sheets/sheet_reader.h"

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <streambuf>

namespace Cli {

namespace {

// Standard output as a stream buffer over stdio, keeping the system's reason of the first write
// that failed: an ostream only says that one did.
class StandardOutputBuffer : public std::streambuf {
public:
    int failure() const { return m_failure; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char *data, std::streamsize count) override
    {
        if (m_failure != 0)
            return 0;
        if (std::fwrite(data, 1, size_t(count), stdout) != size_t(count) || std::ferror(stdout)) {
            m_failure = errno != 0 ? errno : EIO;
            return 0;
        }
        return count;
    }

private:
    int m_failure = 0;
};

} // namespace

int runCells(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk cells FILE"));
    const std::unique_ptr<SheetReader> reader = readWorkbookFile(args.at(0));
    StandardOutputBuffer buffer;
    std::ostream out(&buffer);
    dumpCells(reader->sheets, out);
    if (buffer.failure() != 0)
        throwOutputFailure(buffer.failure());
    return Ok;
}

} // namespace Cli
