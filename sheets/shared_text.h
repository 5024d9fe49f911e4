// An immutable text shared by reference count and one pointer wide: a cell value
// holding one stays 16 bytes where a std::shared_ptr (two pointers) would make
// every stored cell 8 bytes larger, and a large workbook holds millions of them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

template <class Char>
class SharedText {
public:
    using String = std::basic_string<Char>;

    SharedText() = default;  // refers to no text
    explicit SharedText(String text) : m_block(new Block{{1}, std::move(text)}) {}
    SharedText(const SharedText &other) noexcept : m_block(other.m_block) { retain(); }
    SharedText(SharedText &&other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    SharedText &operator=(SharedText other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~SharedText() { release(); }

    // nullptr when the handle refers to no text.
    const String *get() const { return m_block ? &m_block->text : nullptr; }
    explicit operator bool() const { return m_block != nullptr; }
    const String &operator*() const { return m_block->text; }
    const String *operator->() const { return &m_block->text; }

    // Equal texts are equal wherever they are held.
    friend bool operator==(const SharedText &a, const SharedText &b)
    {
        return a.get() == b.get() || (a && b && *a == *b);
    }

private:
    struct Block {
        std::atomic<std::uint32_t> references;
        const String text;
    };
    void retain() const noexcept
    {
        if (m_block)
            m_block->references.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept
    {
        if (m_block && m_block->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_block;
    }

    Block *m_block = nullptr;
};

using SharedWideText = SharedText<char16_t>;
using SharedAnsiText = SharedText<char>;
