// Property sets of the document summary: the section's property ids, offsets and
// typed values ([MS-OLEPS] 2.21, 2.20).
#include "sheets/summary_information.h"

#include "sheets/internal/byte_cursor.h"
#include "sheets/code_pages.h"

#include <ctime>
#include <optional>
#include <variant>
#include <vector>

namespace {

constexpr std::uint32_t TypeI2 = 2, TypeI4 = 3, TypeLpstr = 30, TypeFileTime = 64;

using Value = std::variant<std::monostate, std::int32_t, std::string, double>;

std::string decodeText(std::span<const std::uint8_t> bytes, std::uint16_t codePage)
{
    // The text ends before its terminating zero.
    if (codePage == CodePageUtf16) {
        std::u16string wide;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const char16_t c = char16_t(bytes[i] | (bytes[i + 1] << 8));
            if (c == 0)
                break;
            wide += c;
        }
        return utf16ToUtf8(wide);
    }
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != 0)
        ++end;
    bytes = bytes.first(end);
    if (codePage == 65001)
        return std::string(bytes.begin(), bytes.end());
    return utf16ToUtf8(decodeCodePage(bytes, codePage));
}

void assign(WorkbookSummary &info, bool documentSummary, std::uint32_t id, const Value &value)
{
    std::string *text = nullptr;
    std::int32_t *number = nullptr;
    double *date = nullptr;
    if (!documentSummary) {
        switch (id) {
        case 2:
            text = &info.title;
            break;
        case 3:
            text = &info.subject;
            break;
        case 4:
            text = &info.author;
            break;
        case 5:
            text = &info.keywords;
            break;
        case 6:
            text = &info.comments;
            break;
        case 7:
            text = &info.templateName;
            break;
        case 8:
            text = &info.lastAuthor;
            break;
        case 9:
            text = &info.revNumber;
            break;
        case 10:
            number = &info.editTime;
            break;
        case 11:
            date = &info.lastPrinted;
            break;
        case 12:
            date = &info.created;
            break;
        case 13:
            date = &info.lastSaved;
            break;
        case 14:
            number = &info.pageCount;
            break;
        case 15:
            number = &info.wordCount;
            break;
        case 16:
            number = &info.charCount;
            break;
        case 18:
            text = &info.appName;
            break;
        default:
            return;
        }
    } else {
        switch (id) {
        case 2:
            text = &info.category;
            break;
        case 3:
            text = &info.presentationTarget;
            break;
        case 4:
            number = &info.byteCount;
            break;
        case 5:
            number = &info.lineCount;
            break;
        case 6:
            number = &info.paragraphCount;
            break;
        case 7:
            number = &info.slideCount;
            break;
        case 8:
            number = &info.noteCount;
            break;
        case 9:
            number = &info.hiddenSlideCount;
            break;
        case 10:
            number = &info.mmClipCount;
            break;
        case 14:
            text = &info.manager;
            break;
        case 15:
            text = &info.company;
            break;
        case 17:
            number = &info.charCount2;
            break;
        default:
            return;
        }
    }
    if (const auto *i = std::get_if<std::int32_t>(&value)) {
        if (text)
            *text = std::to_string(*i);
        else if (number)
            *number = *i;
    } else if (const auto *s = std::get_if<std::string>(&value)) {
        if (text)
            *text = *s;
    } else if (const auto *d = std::get_if<double>(&value)) {
        if (date)
            *date = *d;
    }
}

} // namespace

double fileTimeToDateValue(std::uint64_t fileTime)
{
    constexpr std::uint64_t UnixEpoch = 116444736000000000ULL; // 1970-01-01 as a file time
    if (fileTime < UnixEpoch)
        return 0;
    const std::time_t seconds = static_cast<std::time_t>((fileTime - UnixEpoch) / 10000000ULL);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    const int year = local.tm_year + 1900;
    if (year < 1980 || year > 2107)
        return 0;
    // Days from 1899-12-30 to the local calendar date (civil-from-days arithmetic).
    auto daysFromCivil = [](int y, unsigned m, unsigned d) {
        y -= m <= 2;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const unsigned yoe = static_cast<unsigned>(y - era * 400);
        const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + static_cast<int>(doe) - 719468;
    };
    const int days =
        daysFromCivil(year, unsigned(local.tm_mon + 1), unsigned(local.tm_mday)) - daysFromCivil(1899, 12, 30);
    const int dosSeconds = local.tm_sec / 2 * 2; // a DOS time keeps even seconds only
    return days + (local.tm_hour * 3600 + local.tm_min * 60 + dosSeconds) / 86400.0;
}

void readPropertySet(std::span<const std::uint8_t> stream, bool documentSummary, WorkbookSummary &info)
{
    ByteCursor cursor(stream);
    cursor.seek(44);
    const std::uint32_t section = cursor.u32();
    cursor.seek(section);
    cursor.skip(4); // section size
    const std::uint32_t count = cursor.u32();
    struct Entry {
        std::uint32_t Id, Offset;
    };
    std::vector<Entry> entries;
    // Each entry takes eight bytes of the stream, so the count cannot outrun it.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t id = cursor.u32();
        const std::uint32_t offset = cursor.u32();
        entries.push_back({id, offset});
    }
    // The code page (property 1) decides how the texts read, wherever it stands.
    std::uint16_t codePage = 1252;
    for (const Entry &e : entries) {
        if (e.Id != 1)
            continue;
        ByteCursor at(stream);
        at.seek(std::size_t(section) + e.Offset);
        if (at.u32() == TypeI2)
            codePage = at.u16();
    }
    for (const Entry &e : entries) {
        ByteCursor at(stream);
        at.seek(std::size_t(section) + e.Offset);
        const std::uint32_t type = at.u32();
        Value value;
        if (type == TypeI4) {
            value = at.i32();
        } else if (type == TypeLpstr) {
            const std::uint32_t length = at.u32();
            auto bytes = at.bytes(length);
            value = decodeText(bytes, codePage);
        } else if (type == TypeFileTime) {
            value = fileTimeToDateValue(at.u64());
        }
        assign(info, documentSummary, e.Id, value);
    }
}
