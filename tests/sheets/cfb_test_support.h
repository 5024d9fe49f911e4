// Shared helpers of the compound-file tests: open a built image and read a
// stream back whole.
#pragma once

#include "sheets/byte_source.h"
#include "cfb_builder.h"
#include "sheets/internal/compound_file.h"

#include <memory>
#include <string>
#include <vector>

inline CompoundFile openBuilt(std::vector<std::uint8_t> bytes)
{
    return CompoundFile(makeMemorySource(std::move(bytes)));
}

// Reads the stream to its end in pieces of the given size.
inline std::vector<std::uint8_t> readAll(CompoundStream &s, std::size_t piece = 4096)
{
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> buffer(piece);
    for (;;) {
        const std::size_t got = s.read(buffer.data(), buffer.size());
        out.insert(out.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(got));
        if (got < piece)
            return out;
    }
}

inline std::vector<std::uint8_t> streamBytes(const CompoundFile &file, const std::u16string &name)
{
    auto s = file.openStream(name);
    return s ? readAll(*s) : std::vector<std::uint8_t>{};
}
