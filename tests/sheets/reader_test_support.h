// Helpers of the reader tests: read bytes with a fresh reader, and catch the message.
#pragma once

#include "biff_builder.h"
#include "cell_dump.h"
#include "excel_reader.h"

#include <memory>
#include <sstream>
#include <string>

inline std::unique_ptr<TMSExcel> readBytes(const Bytes &bytes)
{
    auto reader = std::make_unique<TMSExcel>();
    reader->LoadFromMemory(bytes);
    return reader;
}

// The message the read fails with, or "" when it succeeds.
inline std::string readError(TMSExcel &reader, const Bytes &bytes)
{
    try {
        reader.LoadFromMemory(bytes);
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

inline std::string readError(const Bytes &bytes)
{
    TMSExcel reader;
    return readError(reader, bytes);
}

inline std::string dump(const TMSExcel &reader)
{
    std::ostringstream out;
    DumpCells(reader.Sheets, out);
    return out.str();
}

// A one-sheet BIFF8 workbook in a compound file.
inline Bytes oneSheet8(const Bytes &body, const Bytes &globals = biff::defaultXFs())
{
    return biff::compound(biff::workbook(globals, {{u"S", body}}));
}
