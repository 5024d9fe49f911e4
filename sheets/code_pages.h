// 8-bit texts of BIFF2-5 workbooks decoded by the workbook's CODEPAGE record;
// a workbook without one (or with a page we have no table for) is taken as
// Windows-1251, the code page of the people whose workbooks this program reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>

inline constexpr std::uint16_t DefaultCodePage = 1251;
// The CODEPAGE value that marks UTF-16 text (BIFF8).
inline constexpr std::uint16_t CodePageUtf16 = 1200;

// The page the value of a CODEPAGE record stands for: Excel's own aliases
// (32768 Mac Roman, 32769 Windows-1252) resolved, unknown pages give the default.
std::uint16_t resolveCodePage(std::uint16_t codePage);

std::u16string decodeCodePage(std::span<const std::uint8_t> bytes, std::uint16_t codePage);
// The UTF-8 of one code point (up to U+10FFFF) appended to `out`.
void appendUtf8(char32_t codePoint, std::string &out);
// UTF-8 from UTF-16; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
std::u16string utf8ToUtf16(std::string_view text);
