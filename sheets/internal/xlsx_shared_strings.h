// The shared string table of an Office Open XML workbook: one text per item, a rich
// text's runs joined, its phonetic guides left out. It is read by a thread of its own while
// the worksheets are read, a worksheet's cell waiting only for the strings up to its own.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/byte_source.h"
#include "sheets/shared_text_table.h"
#include "sheets/wide_string_list.h"
#include "sheets/internal/xlsx_package.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace xlsx {

class SharedStringsAhead {
public:
    // Starts reading the part, through a package of its own on source: one package is not to
    // be read by two threads.
    SharedStringsAhead(std::shared_ptr<const ByteSource> source, std::string part);
    // Waits for the thread, stopping it early.
    ~SharedStringsAhead();
    SharedStringsAhead(const SharedStringsAhead &) = delete;
    SharedStringsAhead &operator=(const SharedStringsAhead &) = delete;

    // The string at index, once read; nullptr when the table holds fewer. Reading the table
    // failed before index: its error.
    const SharedWideText *at(std::uint32_t index);
    // Waits for the end of the table and tells whether reading it failed.
    bool failed();
    // Waits for the end of the table, throws its error, and appends its strings to strings.
    void finish(WideStringList &strings);

private:
    static constexpr std::size_t BlockStrings = 4096;
    void run(std::shared_ptr<const ByteSource> source, const std::string &part);
    void add(SharedWideText text);
    void publish(bool done, std::exception_ptr error);
    void waitForEnd();

    // Written by the thread alone: the strings' blocks fill in order.
    SharedTextTable<char16_t> m_texts;
    std::size_t m_added = 0;
    // Shared under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<SharedWideText[]>> m_blocks;
    std::size_t m_published = 0;
    bool m_done = false;
    bool m_stop = false;
    std::exception_ptr m_error;
    // The caller's own copy of what was published, read without the lock: a published string
    // never changes.
    std::vector<SharedWideText *> m_known;
    std::size_t m_knownCount = 0;
    std::thread m_thread;
};

} // namespace xlsx
