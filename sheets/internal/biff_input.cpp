// Buffered reading of the workbook stream.
#include "sheets/internal/biff_input.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t WindowSize = 64 * 1024;
}

struct BiffInput::Backend {
    std::unique_ptr<CompoundStream> stream;
    std::shared_ptr<const ByteSource> source;

    std::size_t readAt(std::uint64_t offset, std::uint8_t *dst, std::size_t count)
    {
        if (stream) {
            stream->seek(static_cast<std::int64_t>(offset), SeekOrigin::Begin);
            return stream->read(dst, count);
        }
        const std::uint64_t size = source->size();
        if (offset >= size)
            return 0;
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset));
        source->readAt(offset, std::span<std::uint8_t>(dst, n));
        return n;
    }
};

BiffInput::BiffInput(std::shared_ptr<Backend> backend, std::uint64_t size)
    : m_backend(std::move(backend)), m_size(size), m_window(WindowSize)
{}

BiffInput BiffInput::fromStream(std::unique_ptr<CompoundStream> stream)
{
    auto backend = std::make_shared<Backend>();
    const std::uint64_t size = stream->size();
    backend->stream = std::move(stream);
    return BiffInput(std::move(backend), size);
}

BiffInput BiffInput::fromSource(std::shared_ptr<const ByteSource> source)
{
    auto backend = std::make_shared<Backend>();
    const std::uint64_t size = source->size();
    backend->source = std::move(source);
    return BiffInput(std::move(backend), size);
}

void BiffInput::fill()
{
    m_windowStart = m_pos;
    m_windowLength = m_pos < m_size ? m_backend->readAt(m_pos, m_window.data(), m_window.size()) : 0;
}

std::size_t BiffInput::readSlow(std::uint8_t *dst, std::size_t count)
{
    std::size_t done = 0;
    while (done < count && m_pos < m_size) {
        if (m_pos < m_windowStart || m_pos >= m_windowStart + m_windowLength) {
            fill();
            if (m_windowLength == 0)
                break;
        }
        const std::size_t offset = static_cast<std::size_t>(m_pos - m_windowStart);
        const std::size_t n = std::min(count - done, m_windowLength - offset);
        std::memcpy(dst + done, m_window.data() + offset, n);
        done += n;
        m_pos += n;
    }
    return done;
}
