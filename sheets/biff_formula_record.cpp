// FORMULA: the cached result of a formula cell. A text result stands in the STRING
// record that follows, possibly after the formula's SHRFMLA, ARRAY or TABLE record.
#include "biff_record_numbers.h"
#include "biff_text.h"
#include "code_pages.h"
#include "excel_reader.h"

namespace {

constexpr std::uint8_t kResultText = 0, kResultBoolean = 1, kResultError = 2;

bool isFormulaCompanion(std::uint16_t number)
{
    return number == Rec::SHRFMLA || number == Rec::SHRFMLA_OLD || number == Rec::ARRAY ||
           number == Rec::TABLE;
}

} // namespace

void TMSExcel::readFormula()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    // BIFF2 keeps three attribute bytes where later versions keep the XF index.
    std::int32_t xf = -1;
    TAlignment alignment;
    if (Version == evExcel2) {
        cursor.seek(6);
        alignment = AlignFromAttr(cursor.u8());
    } else {
        xf = cursor.u16();
        alignment = alignmentOfXF(xf);
    }
    const auto result = cursor.bytes(8);
    if (result[6] != 0xFF || result[7] != 0xFF) {
        ByteCursor number(result);
        const double value = number.f64();
        if (IsDateXF(xf))
            deliverCell(row, column, xf, alignment, TCellValue::Date(value + DateBase), ictDateTime);
        else
            deliverCell(row, column, xf, alignment, TCellValue::Number(value), ictDecimal);
        return;
    }
    switch (result[0]) {
    case kResultBoolean:
        deliverCell(row, column, xf, alignment, TCellValue::Boolean(result[2] == 1), ictBoolean);
        return;
    case kResultError:
        deliverCell(row, column, xf, alignment, TCellValue::Ansi(ErrorText(result[2])), ictUnknown);
        return;
    case kResultText:
        break;
    default:
        return;
    }

    // The text is in a later record: look ahead, and give back whatever is not the
    // STRING that belongs to this formula.
    const std::uint64_t lookAhead = input_->position();
    if (!readRecord())
        return;
    bool companion = false;
    if (isFormulaCompanion(RecordHeader.RecordNumber)) {
        companion = true;
        input_->skip(RecordHeader.DataLength);
        if (!readRecord()) {
            input_->seek(lookAhead);
            return;
        }
    }
    const std::uint16_t number = RecordHeader.RecordNumber;
    if (number != Rec::STRING && number != Rec::STRING2) {
        input_->seek(lookAhead);
        StreamPos = lookAhead;
        return;
    }
    const std::size_t length = RecordHeader.DataLength;
    if (length > MaxRecordLength()) {
        input_->skip(length);
    } else {
        recordLength_ = input_->read(RecordData.data(), length);
        ByteCursor text(recordBytes());
        if (number == Rec::STRING) {
            const std::uint16_t count = text.u16();
            deliverCell(row, column, xf, alignment, TCellValue::Wide(readRecordText(text, count)), ictString);
        } else {
            const std::uint8_t count = text.u8();
            deliverCell(row, column, 0, alignmentOfXF(0),
                        TCellValue::Wide(ReadCodePageChars(text, count, CodePage())), ictString);
        }
    }
    if (companion)
        input_->seek(lookAhead);
    StreamPos = input_->position();
}
