// The texts a reader makes while it reads a workbook, kept side by side in large blocks with
// one reference count for them all: a text costs its string and nothing more, where a counted
// block of its own would add 48 bytes to each of the hundreds of thousands of texts of a large
// workbook. The table lives while any of its texts is referred to, the reader's handle or not.
#pragma once

#include "sheets/shared_text.h"

#include <cstddef>
#include <new>
#include <string>
#include <utility>
#include <vector>

template <class Char>
class SharedTextTable {
public:
    using String = std::basic_string<Char>;

    SharedTextTable() : m_table(new Table) {}
    ~SharedTextTable() { drop(); }
    SharedTextTable(const SharedTextTable &) = delete;
    SharedTextTable &operator=(const SharedTextTable &) = delete;

    // Stores text and refers to it.
    SharedText<Char> add(String text)
    {
        Table &table = *m_table;
        if (table.blocks.empty() || table.usedInLast == SlotsPerBlock) {
            table.blocks.reserve(table.blocks.size() + 1);
            void *block = ::operator new(BlockSize, std::align_val_t(BlockSize));
            ::new (block) shared_text::TableBlockHeader{&table};
            table.blocks.push_back(block);
            table.usedInLast = 0;
        }
        String *slot = ::new (slotOf(table.blocks.back(), table.usedInLast)) String(std::move(text));
        ++table.usedInLast;
        return SharedText<Char>::inTable(slot);
    }

    // Starts an empty table; the texts already referred to elsewhere stay as they are.
    void clear()
    {
        drop();
        m_table = new Table;
    }

private:
    static constexpr std::size_t BlockSize = std::size_t(shared_text::TableBlockSize);
    static constexpr std::size_t FirstSlot =
        (sizeof(shared_text::TableBlockHeader) + alignof(String) - 1) / alignof(String) * alignof(String);
    static constexpr std::size_t SlotsPerBlock = (BlockSize - FirstSlot) / sizeof(String);

    struct Table : shared_text::TableCount {
        Table() { destroy = &Table::destroyTable; }
        std::vector<void *> blocks;
        std::size_t usedInLast = 0;

        static void destroyTable(shared_text::TableCount *count)
        {
            auto *table = static_cast<Table *>(count);
            for (std::size_t b = 0; b < table->blocks.size(); ++b) {
                const std::size_t used = b + 1 == table->blocks.size() ? table->usedInLast : SlotsPerBlock;
                for (std::size_t i = 0; i < used; ++i)
                    static_cast<String *>(slotOf(table->blocks[b], i))->~String();
                ::operator delete(table->blocks[b], std::align_val_t(BlockSize));
            }
            delete table;
        }
    };

    static void *slotOf(void *block, std::size_t index)
    {
        return static_cast<char *>(block) + FirstSlot + index * sizeof(String);
    }
    void drop()
    {
        if (m_table->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            m_table->destroy(m_table);
    }

    Table *m_table;
};
