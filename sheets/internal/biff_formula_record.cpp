// FORMULA: the cached result of a formula cell. A text result stands in the STRING
// record that follows, possibly after the formula's SHRFMLA, ARRAY or TABLE record.
#include "sheets/internal/biff_record_numbers.h"
#include "sheets/internal/biff_text.h"
#include "sheets/code_pages.h"
#include "sheets/excel_reader.h"

#include "sheets/internal/biff_input.h"

namespace {

// Values of the result's first byte, meaningful only when its last two bytes are both 0xFF.
constexpr std::uint8_t ResultText = 0, ResultBoolean = 1, ResultError = 2;

bool isFormulaCompanion(std::uint16_t number)
{
    return number == BiffRecord::ShrFmla || number == BiffRecord::ShrFmlaOld || number == BiffRecord::Array
           || number == BiffRecord::Table;
}

} // namespace

// Delivers the cached result, never evaluating the formula. Numbers, booleans and errors are
// complete in this record; a text makes the method read ahead in the input and then settle where
// the next read starts.
void ExcelReader::readFormula()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    // BIFF2 keeps three attribute bytes where later versions keep the XF index.
    std::int32_t xf = -1;
    CellAlignment alignment;
    if (version == ExcelVersion::Excel2) {
        // The third attribute byte is at offset 6; reading it leaves the cursor at 7, where the
        // BIFF2 result begins.
        cursor.seek(6);
        alignment = alignmentFromAttribute(cursor.u8());
    } else {
        xf = cursor.u16();
        alignment = alignmentOfXF(xf);
    }
    const auto result = cursor.bytes(8);
    // A double whose top two bytes are 0xFFFF is a NaN, so this mark takes no ordinary number
    // away.
    if (result[6] != 0xFF || result[7] != 0xFF) {
        ByteCursor number(result);
        const double value = number.f64();
        if (isDateXf(xf))
            deliverCell(row, column, xf, alignment, CellValue::fromDate(value + dateBase), CellType::DateTime);
        else
            deliverCell(row, column, xf, alignment, CellValue::fromNumber(value), CellType::Decimal);
        return;
    }
    switch (result[0]) {
    case ResultBoolean:
        deliverCell(row, column, xf, alignment, CellValue::fromBoolean(result[2] == 1), CellType::Boolean);
        return;
    case ResultError:
        deliverCell(row, column, xf, alignment, CellValue::fromAnsi(biffErrorText(result[2])), CellType::Unknown);
        return;
    case ResultText:
        break;
    default:
        return;
    }

    // The text is in a later record: look ahead, and give back whatever is not the
    // STRING that belongs to this formula.
    const std::uint64_t lookAhead = m_input->position();
    if (!readRecord())
        return;
    bool companion = false;
    if (isFormulaCompanion(recordHeader.recordNumber)) {
        companion = true;
        m_input->skip(recordHeader.dataLength);
        if (!readRecord()) {
            m_input->seek(lookAhead);
            return;
        }
    }
    const std::uint16_t number = recordHeader.recordNumber;
    if (number != BiffRecord::String && number != BiffRecord::String2) {
        // Back to just after the FORMULA, so that a companion and the record found here are read
        // again in their normal turn. streamPos has to move along with the input.
        m_input->seek(lookAhead);
        streamPos = lookAhead;
        return;
    }
    const std::size_t length = recordHeader.dataLength;
    // A STRING longer than the record limit is skipped, and the cell is not delivered.
    if (length > maxRecordLength()) {
        m_input->skip(length);
    } else {
        // From here recordBytes covers the STRING record, so the cell's place and format must come
        // from the locals read earlier. The length is what was actually read.
        m_record = recordData.data();
        m_recordLength = m_input->read(recordData.data(), length);
        ByteCursor text(recordBytes());
        if (number == BiffRecord::String) {
            const std::uint16_t count = text.u16();
            deliverCell(row, column, xf, alignment, CellValue::fromWide(readRecordText(text, count)), CellType::String);
        } else {
            // This older form has a one-byte count, so at most 255 characters, and its text is in
            // the code page.
            const std::uint8_t count = text.u8();
            deliverCell(row, column, 0, alignmentOfXF(0),
                        CellValue::fromWide(readCodePageChars(text, count, codePage())), CellType::String);
        }
    }
    // The companion was only skipped, so the input returns to it for a read of its own. Without
    // one, the input stays past the STRING already used.
    if (companion)
        m_input->seek(lookAhead);
    streamPos = m_input->position();
}
