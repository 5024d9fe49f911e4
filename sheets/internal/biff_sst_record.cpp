// SST, the shared string table ([MS-XLS] 2.4.265): strings that may run on into
// CONTINUE records, where each continuation of a string's characters starts with
// a fresh option byte that may switch between 8-bit and 16-bit characters.
#include "sheets/internal/biff_text.h"
#include "sheets/excel_reader.h"
#include "sheets/sheets_error.h"

#include <cstdio>

// Reads through the SST and its CONTINUE records as one run of bytes.
class SstReader {
public:
    explicit SstReader(ExcelReader &reader) : m_reader(reader), m_cursor(reader.recordBytes()) {}

    std::size_t remaining() const { return m_cursor.remaining(); }
    void next()
    {
        m_reader.readContinue();
        m_cursor = ByteCursor(m_reader.recordBytes());
    }
    ByteCursor &cursor() { return m_cursor; }

    // Passes over count bytes, following as many CONTINUE records as they take.
    void skip(std::uint64_t count)
    {
        while (count > m_cursor.remaining()) {
            count -= m_cursor.remaining();
            next();
        }
        m_cursor.skip(static_cast<std::size_t>(count));
    }

    std::u16string readString()
    {
        if (m_cursor.remaining() < 3)
            next();
        std::size_t characters = m_cursor.u16();
        std::uint8_t options = m_cursor.u8();
        if (options != 0 && options != 1 && !(options & 0x04) && !(options & 0x08)) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "%.2X", options);
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError", "String in SST (Options byte is 0x%1) can not be processed."), {byte});
        }
        std::uint16_t runs = 0;
        std::uint32_t extended = 0;
        if (options & 0x08)
            runs = m_cursor.u16();
        if (options & 0x04)
            extended = m_cursor.u32();

        std::u16string text;
        while (true) {
            const std::size_t width = (options & 1) ? 2 : 1;
            const std::size_t here = std::min(characters, m_cursor.remaining() / width);
            text += readChars(m_cursor, here, options);
            characters -= here;
            if (characters == 0)
                break;
            // The characters go on in the next record, which says their width anew.
            next();
            options = std::uint8_t((options & ~1) | (m_cursor.u8() & 1));
        }
        skip(std::uint64_t(runs) * 4);
        skip(extended);
        return text;
    }

private:
    ExcelReader &m_reader;
    ByteCursor m_cursor;
};

void ExcelReader::readSST()
{
    SstReader sst(*this);
    sst.cursor().skip(4);
    const std::uint32_t count = sst.cursor().u32();
    // The count is the file's word: strings are added as they are read, never
    // reserved by it, and a count that runs past the records fails on the way.
    for (std::uint32_t i = 0; i < count; ++i)
        sharedStrings.add(keepText(sst.readString()));
}
