#include "sheets/internal/xlsx_shared_strings.h"

#include "sheets/internal/xlsx_xml.h"

#include <functional>

namespace xlsx {

namespace {

class SharedStringsHandler final : public XmlHandler {
public:
    using Sink = std::function<void(SharedWideText)>;
    SharedStringsHandler(Sink sink, SharedTextTable<char16_t> &texts) : m_sink(std::move(sink)), m_texts(texts) {}

    void startElement(std::string_view name, const XmlAttributes &) override
    {
        if (name == "si") {
            m_inItem = true;
            m_text.clear();
        } else if (name == "rPh") {
            ++m_phonetic;
        } else if (name == "t" && m_inItem && m_phonetic == 0) {
            m_inText = true;
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "si") {
            m_sink(m_texts.add(decodeText(m_text)));
            m_inItem = false;
        } else if (name == "rPh") {
            --m_phonetic;
        } else if (name == "t") {
            m_inText = false;
        }
    }
    void characters(std::string_view text) override
    {
        if (m_inText)
            m_text.append(text);
    }

private:
    Sink m_sink;
    SharedTextTable<char16_t> &m_texts;
    std::string m_text;
    bool m_inItem = false;
    bool m_inText = false;
    int m_phonetic = 0;
};

} // namespace

namespace {
// Thrown into the thread's own read to end it early; never leaves the thread.
struct Stopped {};
} // namespace

SharedStringsAhead::SharedStringsAhead(std::shared_ptr<const ByteSource> source, std::string part)
    : m_thread([this, source = std::move(source), part = std::move(part)] { run(source, part); })
{}

SharedStringsAhead::~SharedStringsAhead()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_thread.join();
}

void SharedStringsAhead::run(std::shared_ptr<const ByteSource> source, const std::string &part)
{
    std::exception_ptr error;
    try {
        const Package package(std::move(source));
        SharedStringsHandler handler([this](SharedWideText text) { add(std::move(text)); }, m_texts);
        XmlStream stream(handler, part, XmlStream::Namespaces::Dropped, XmlStream::Reading::Scanner);
        package.read(part, [&](std::span<const char> chunk) {
            stream.feed(chunk);
            publish(false, nullptr);
        });
        stream.finish();
    } catch (const Stopped &) {
    } catch (...) {
        error = std::current_exception();
    }
    publish(true, error);
}

void SharedStringsAhead::add(SharedWideText text)
{
    const std::size_t slot = m_added % BlockStrings;
    if (slot == 0) {
        auto block = std::make_unique<SharedWideText[]>(BlockStrings);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_blocks.push_back(std::move(block));
    }
    // The block is the thread's last one: the caller reads only the slots published before.
    m_blocks.back()[slot] = std::move(text);
    ++m_added;
}

void SharedStringsAhead::publish(bool done, std::exception_ptr error)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop && !done)
            throw Stopped();
        m_published = m_added;
        m_done = done;
        m_error = error;
    }
    m_changed.notify_all();
}

const SharedWideText *SharedStringsAhead::at(std::uint32_t index)
{
    if (index >= m_knownCount) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_published > index || m_done; });
        for (std::size_t b = m_known.size(); b < m_blocks.size(); ++b)
            m_known.push_back(m_blocks[b].get());
        m_knownCount = m_published;
        if (index >= m_knownCount) {
            if (m_error)
                std::rethrow_exception(m_error);
            return nullptr;
        }
    }
    return &m_known[index / BlockStrings][index % BlockStrings];
}

void SharedStringsAhead::waitForEnd()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_done; });
}

bool SharedStringsAhead::failed()
{
    waitForEnd();
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_error != nullptr;
}

void SharedStringsAhead::finish(WideStringList &strings)
{
    waitForEnd();
    std::exception_ptr error;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        error = m_error;
    }
    if (error)
        std::rethrow_exception(error);
    for (std::size_t i = 0; i < m_published; ++i)
        strings.add(std::move(m_blocks[i / BlockStrings][i % BlockStrings]));
}

} // namespace xlsx
