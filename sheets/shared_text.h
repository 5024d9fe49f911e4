// An immutable text shared by reference count and one pointer wide: a cell value
// holding one stays 16 bytes where a std::shared_ptr (two pointers) would make
// every stored cell 8 bytes larger, and a large workbook holds millions of them.
// A text either has a counted block of its own or lives in a table of a reader's
// texts (shared_text_table.h), whose one count all its texts share.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

template <class Char>
class SharedTextTable;

namespace shared_text {

// A table's texts lie in blocks of this size, aligned to it, so that a text finds its table
// from its own address.
inline constexpr std::uintptr_t TableBlockSize = std::uintptr_t(1) << 16;

struct TableCount {
    std::atomic<std::uint32_t> references{1};
    void (*destroy)(TableCount *) = nullptr;
};

// The first bytes of every block of a table.
struct TableBlockHeader {
    TableCount *table;
};

inline TableCount *tableOf(std::uintptr_t text)
{
    return reinterpret_cast<const TableBlockHeader *>(text & ~(TableBlockSize - 1))->table;
}

} // namespace shared_text

template <class Char>
class SharedText {
public:
    using String = std::basic_string<Char>;

    SharedText() = default; // refers to no text
    explicit SharedText(String text) : m_bits(reinterpret_cast<std::uintptr_t>(new Block{{1}, std::move(text)})) {}
    SharedText(const SharedText &other) noexcept : m_bits(other.m_bits) { retain(); }
    SharedText(SharedText &&other) noexcept : m_bits(std::exchange(other.m_bits, 0)) {}
    SharedText &operator=(SharedText other) noexcept
    {
        std::swap(m_bits, other.m_bits);
        return *this;
    }
    ~SharedText() { release(); }

    // nullptr when the handle refers to no text.
    const String *get() const
    {
        if (m_bits & InTable)
            return reinterpret_cast<const String *>(m_bits & ~InTable);
        return m_bits ? &reinterpret_cast<const Block *>(m_bits)->text : nullptr;
    }
    explicit operator bool() const { return m_bits != 0; }
    const String &operator*() const { return *get(); }
    const String *operator->() const { return get(); }

    // Equal texts are equal wherever they are held.
    friend bool operator==(const SharedText &a, const SharedText &b)
    {
        return a.get() == b.get() || (a && b && *a == *b);
    }

private:
    friend class SharedTextTable<Char>;
    // A table's text is marked in the lowest bit, which no block's address has.
    static constexpr std::uintptr_t InTable = 1;

    struct Block {
        std::atomic<std::uint32_t> references;
        const String text;
    };
    // Refers to a text of a table, counting one more reference to the table.
    static SharedText inTable(const String *text) noexcept
    {
        SharedText shared;
        shared.m_bits = reinterpret_cast<std::uintptr_t>(text) | InTable;
        shared.retain();
        return shared;
    }
    void retain() const noexcept
    {
        if (m_bits & InTable)
            shared_text::tableOf(m_bits)->references.fetch_add(1, std::memory_order_relaxed);
        else if (m_bits)
            reinterpret_cast<Block *>(m_bits)->references.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept
    {
        if (m_bits & InTable) {
            shared_text::TableCount *table = shared_text::tableOf(m_bits);
            if (table->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
                table->destroy(table);
        } else if (m_bits) {
            auto *block = reinterpret_cast<Block *>(m_bits);
            if (block->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
                delete block;
        }
    }

    std::uintptr_t m_bits = 0;
};

using SharedWideText = SharedText<char16_t>;
using SharedAnsiText = SharedText<char>;
