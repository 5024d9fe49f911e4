#include "sheets/internal/cfb_header.h"

#include "sheets/internal/byte_cursor.h"
#include "sheets/internal/compound_file.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <vector>

namespace cfb {

bool hasSignature(const ByteSource &source)
{
    if (source.size() < HeaderSize)
        return false;
    std::array<std::uint8_t, Signature.size()> head{};
    source.readAt(0, head);
    return head == Signature;
}

Header readHeader(const ByteSource &source)
{
    if (!hasSignature(source))
        throw SheetsError(InvalidCompoundFileMessage);
    std::vector<std::uint8_t> raw(HeaderSize);
    source.readAt(0, raw);
    ByteCursor in(raw);
    in.skip(Signature.size() + 16); // signature, CLSID (ignored as other readers do)

    Header h;
    h.minorVersion = in.u16();
    h.majorVersion = in.u16();
    const std::uint16_t byteOrder = in.u16();
    h.sectorShift = in.u16();
    h.miniSectorShift = in.u16();
    in.skip(6);
    h.directorySectorCount = in.u32();
    h.fatSectorCount = in.u32();
    h.firstDirectorySector = in.u32();
    in.skip(4); // transaction signature
    h.miniStreamCutoff = in.u32();
    h.firstMiniFatSector = in.u32();
    h.miniFatSectorCount = in.u32();
    h.firstDifatSector = in.u32();
    h.difatSectorCount = in.u32();
    for (auto &entry : h.difat)
        entry = in.u32();

    // version 3 goes with 512-byte sectors and version 4 with 4096-byte ones; a
    // file that pairs them otherwise is still read by its sector shift, which is
    // what locates every sector.
    const bool versionKnown = h.majorVersion == 3 || h.majorVersion == 4;
    const bool shiftKnown = h.sectorShift == 9 || h.sectorShift == 12;
    if (!versionKnown || !shiftKnown || byteOrder != 0xFFFE || h.miniSectorShift != 6 || h.miniStreamCutoff != 4096)
        throw SheetsError(InvalidCompoundFileMessage);
    return h;
}

void readSector(const ByteSource &source, const SectorLayout &layout, std::uint32_t sector, std::span<std::uint8_t> out,
                std::uint8_t fill)
{
    const auto held = static_cast<std::size_t>(layout.bytesInFile(sector));
    source.readAt(layout.offsetOf(sector), out.first(held));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(held), out.end(), fill);
}

} // namespace cfb
