// The workbook stream as the record loop reads it: a compound-file stream or a
// bare file, read through one window of buffered bytes so that the millions of
// small records of a large workbook cost a copy each, not a call into the file.
#pragma once

#include "byte_source.h"
#include "compound_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class BiffInput {
public:
    static BiffInput fromStream(std::unique_ptr<CompoundStream> stream);
    static BiffInput fromSource(std::shared_ptr<const ByteSource> source);

    std::uint64_t size() const { return size_; }
    std::uint64_t position() const { return pos_; }
    // Past the end is allowed: reads there return nothing.
    void seek(std::uint64_t position) { pos_ = position; }
    // Passes over count bytes, stopping at the end of the stream.
    void skip(std::uint64_t count) { pos_ = pos_ >= size_ || count >= size_ - pos_ ? std::max(pos_, size_) : pos_ + count; }
    // Copies up to count bytes; fewer at the end of the stream.
    std::size_t read(std::uint8_t *dst, std::size_t count)
    {
        // Nearly every record lies inside the window.
        if (pos_ >= windowStart_ && pos_ - windowStart_ + count <= windowLength_) {
            std::memcpy(dst, window_.data() + (pos_ - windowStart_), count);
            pos_ += count;
            return count;
        }
        return readSlow(dst, count);
    }

private:
    struct Backend;
    BiffInput(std::shared_ptr<Backend> backend, std::uint64_t size);
    void fill();
    std::size_t readSlow(std::uint8_t *dst, std::size_t count);

    std::shared_ptr<Backend> backend_;
    std::uint64_t size_ = 0;
    std::uint64_t pos_ = 0;
    std::vector<std::uint8_t> window_;
    std::uint64_t windowStart_ = 0;
    std::size_t windowLength_ = 0;
};
