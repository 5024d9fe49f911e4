// Buffered reading of the workbook stream.
#include "biff_input.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kWindowSize = 64 * 1024;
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
    : backend_(std::move(backend)), size_(size), window_(kWindowSize)
{
}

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
    windowStart_ = pos_;
    windowLength_ = pos_ < size_ ? backend_->readAt(pos_, window_.data(), window_.size()) : 0;
}

std::size_t BiffInput::readSlow(std::uint8_t *dst, std::size_t count)
{
    std::size_t done = 0;
    while (done < count && pos_ < size_) {
        if (pos_ < windowStart_ || pos_ >= windowStart_ + windowLength_) {
            fill();
            if (windowLength_ == 0)
                break;
        }
        const std::size_t offset = static_cast<std::size_t>(pos_ - windowStart_);
        const std::size_t n = std::min(count - done, windowLength_ - offset);
        std::memcpy(dst + done, window_.data() + offset, n);
        done += n;
        pos_ += n;
    }
    return done;
}
