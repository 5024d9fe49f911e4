// The workbook stream as the record loop reads it: a compound-file stream or a
// bare file, read through one window of buffered bytes so that the millions of
// small records of a large workbook cost a copy each, not a call into the file.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/byte_source.h"
#include "sheets/internal/compound_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class BiffInput {
public:
    static BiffInput fromStream(std::unique_ptr<CompoundStream> stream);
    static BiffInput fromSource(std::shared_ptr<const ByteSource> source);

    std::uint64_t size() const { return m_size; }
    std::uint64_t position() const { return m_pos; }
    // Past the end is allowed: reads there return nothing.
    void seek(std::uint64_t position) { m_pos = position; }
    // Passes over count bytes, stopping at the end of the stream.
    void skip(std::uint64_t count)
    {
        m_pos = m_pos >= m_size || count >= m_size - m_pos ? std::max(m_pos, m_size) : m_pos + count;
    }
    // The next count bytes where they lie in the window, passed over; nullptr (and nothing passed
    // over) when they are not all in it. They stay valid until the next read, view or seek that
    // needs the window elsewhere.
    const std::uint8_t *view(std::size_t count)
    {
        if (m_pos >= m_windowStart && m_pos - m_windowStart + count <= m_windowLength) {
            const std::uint8_t *bytes = m_window.data() + (m_pos - m_windowStart);
            m_pos += count;
            return bytes;
        }
        return nullptr;
    }
    // Copies up to count bytes; fewer at the end of the stream.
    std::size_t read(std::uint8_t *dst, std::size_t count)
    {
        // Nearly every record lies inside the window.
        if (m_pos >= m_windowStart && m_pos - m_windowStart + count <= m_windowLength) {
            std::memcpy(dst, m_window.data() + (m_pos - m_windowStart), count);
            m_pos += count;
            return count;
        }
        return readSlow(dst, count);
    }

private:
    struct Backend;
    BiffInput(std::shared_ptr<Backend> backend, std::uint64_t size);
    void fill();
    std::size_t readSlow(std::uint8_t *dst, std::size_t count);

    std::shared_ptr<Backend> m_backend;
    std::uint64_t m_size = 0;
    std::uint64_t m_pos = 0;
    std::vector<std::uint8_t> m_window;
    std::uint64_t m_windowStart = 0;
    std::size_t m_windowLength = 0;
};
