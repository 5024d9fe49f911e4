// Helpers of the reader tests: read bytes with a fresh reader, and catch the message.
#pragma once

#include "biff_builder.h"
#include "sheets/cell_dump.h"
#include "sheets/excel_reader.h"

#include <memory>
#include <sstream>
#include <string>

inline std::unique_ptr<ExcelReader> readBytes(const Bytes &bytes)
{
    auto reader = std::make_unique<ExcelReader>();
    reader->loadFromMemory(bytes);
    return reader;
}

// The message the read fails with, or "" when it succeeds.
inline std::string readError(ExcelReader &reader, const Bytes &bytes)
{
    try {
        reader.loadFromMemory(bytes);
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

inline std::string readError(const Bytes &bytes)
{
    ExcelReader reader;
    return readError(reader, bytes);
}

inline std::string dump(const ExcelReader &reader)
{
    std::ostringstream out;
    dumpCells(reader.sheets, out);
    return out.str();
}

// A one-sheet BIFF8 workbook in a compound file.
inline Bytes oneSheet8(const Bytes &body, const Bytes &globals = biff::defaultXFs())
{
    return biff::compound(biff::workbook(globals, {{u"S", body}}));
}
