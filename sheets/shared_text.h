// An immutable text shared by reference count and one pointer wide: a cell value
// holding one stays 16 bytes where a std::shared_ptr (two pointers) would make
// every stored cell 8 bytes larger, and a large workbook holds millions of them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

template <class Char>
class TSharedText {
public:
    using String = std::basic_string<Char>;

    TSharedText() = default;  // refers to no text
    explicit TSharedText(String text) : block_(new Block{{1}, std::move(text)}) {}
    TSharedText(const TSharedText &other) noexcept : block_(other.block_) { retain(); }
    TSharedText(TSharedText &&other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    TSharedText &operator=(TSharedText other) noexcept
    {
        std::swap(block_, other.block_);
        return *this;
    }
    ~TSharedText() { release(); }

    // nullptr when the handle refers to no text.
    const String *get() const { return block_ ? &block_->Text : nullptr; }
    explicit operator bool() const { return block_ != nullptr; }
    const String &operator*() const { return block_->Text; }
    const String *operator->() const { return &block_->Text; }

    // Equal texts are equal wherever they are held.
    friend bool operator==(const TSharedText &a, const TSharedText &b)
    {
        return a.get() == b.get() || (a && b && *a == *b);
    }

private:
    struct Block {
        std::atomic<std::uint32_t> References;
        const String Text;
    };
    void retain() const noexcept
    {
        if (block_)
            block_->References.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept
    {
        if (block_ && block_->References.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete block_;
    }

    Block *block_ = nullptr;
};

using TSharedWideText = TSharedText<char16_t>;
using TSharedAnsiText = TSharedText<char>;
