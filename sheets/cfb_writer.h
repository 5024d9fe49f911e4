// Writes a compound file ([MS-CFB] version 3, 512-byte sectors) that holds one stream below
// the root: the container in which an Excel 97-2003 workbook keeps its "Workbook" stream.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace cfb {

// Streams below this size belong in the mini stream, which this writer does not make; a
// caller pads its stream to this size (Excel itself never writes a smaller workbook stream).
inline constexpr std::size_t kMiniStreamCutoff = 4096;

// The whole file: header, FAT (with DIFAT sectors once the FAT outgrows the header's 109
// entries), the directory (root and the stream) and the stream's sectors. Throws SheetsError
// for a stream below the cutoff or above 2 GiB, or a name longer than 31 characters.
std::vector<std::uint8_t> writeCompoundFile(std::u16string_view streamName,
                                            std::span<const std::uint8_t> stream);

}
