// SST, the shared string table ([MS-XLS] 2.4.265): strings that may run on into
// CONTINUE records, where each continuation of a string's characters starts with
// a fresh option byte that may switch between 8-bit and 16-bit characters.
#include "biff_text.h"
#include "excel_reader.h"
#include "sheets_error.h"

#include <cstdio>

// Reads through the SST and its CONTINUE records as one run of bytes.
class SstReader {
public:
    explicit SstReader(TMSExcel &reader) : reader_(reader), cursor_(reader.recordBytes()) {}

    std::size_t remaining() const { return cursor_.remaining(); }
    void next()
    {
        reader_.ReadContinue();
        cursor_ = ByteCursor(reader_.recordBytes());
    }
    ByteCursor &cursor() { return cursor_; }

    // Passes over count bytes, following as many CONTINUE records as they take.
    void skip(std::uint64_t count)
    {
        while (count > cursor_.remaining()) {
            count -= cursor_.remaining();
            next();
        }
        cursor_.skip(static_cast<std::size_t>(count));
    }

    std::u16string readString()
    {
        if (cursor_.remaining() < 3)
            next();
        std::size_t characters = cursor_.u16();
        std::uint8_t options = cursor_.u8();
        if (options != 0 && options != 1 && !(options & 0x04) && !(options & 0x08)) {
            char message[80];
            std::snprintf(message, sizeof message,
                          "String in SST (Options byte is 0x%.2X) can not be processed.", options);
            throw SheetsError(message);
        }
        std::uint16_t runs = 0;
        std::uint32_t extended = 0;
        if (options & 0x08)
            runs = cursor_.u16();
        if (options & 0x04)
            extended = cursor_.u32();

        std::u16string text;
        while (true) {
            const std::size_t width = (options & 1) ? 2 : 1;
            const std::size_t here = std::min(characters, cursor_.remaining() / width);
            text += ReadChars(cursor_, here, options);
            characters -= here;
            if (characters == 0)
                break;
            // The characters go on in the next record, which says their width anew.
            next();
            options = std::uint8_t((options & ~1) | (cursor_.u8() & 1));
        }
        skip(std::uint64_t(runs) * 4);
        skip(extended);
        return text;
    }

private:
    TMSExcel &reader_;
    ByteCursor cursor_;
};

void TMSExcel::readSST()
{
    SstReader sst(*this);
    sst.cursor().skip(4);
    const std::uint32_t count = sst.cursor().u32();
    // The count is the file's word: strings are added as they are read, never
    // reserved by it, and a count that runs past the records fails on the way.
    for (std::uint32_t i = 0; i < count; ++i)
        SharedStrings.Add(TSharedWideText(sst.readString()));
}
