// Fuzz target of the plain-markup scanner against expat: the rest of the input is a part's XML,
// its first byte the size of the pieces the scanner is given it in (0: whole). Read whole by
// expat alone and by the scanner handing over to expat, it must give the handler the same
// elements, attributes and text, and fail where expat fails, with expat's words when the part
// comes whole; a difference, a crash, a sanitizer report or a hang is a bug.
#include "sheets/internal/xlsx_xml.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class RecordingHandler final : public xlsx::XmlHandler {
public:
    std::vector<std::string> events;
    void startElement(std::string_view name, const xlsx::XmlAttributes &attributes) override
    {
        flush();
        std::string line = "<" + std::string(name);
        for (const char **a = attributes.raw(); *a != nullptr; a += 2)
            line += std::string(" ") + a[0] + "=[" + a[1] + "]";
        events.push_back(line);
    }
    void endElement(std::string_view name) override
    {
        flush();
        events.push_back("/" + std::string(name));
    }
    void characters(std::string_view text) override { m_text.append(text); }
    void flush()
    {
        if (!m_text.empty())
            events.push_back("text [" + m_text + "]");
        m_text.clear();
    }

private:
    std::string m_text;
};

struct Outcome {
    std::vector<std::string> events;
    std::string error;
    bool operator==(const Outcome &) const = default;
};

Outcome read(const char *data, std::size_t size, xlsx::XmlStream::Reading reading, std::size_t piece)
{
    RecordingHandler handler;
    Outcome outcome;
    try {
        xlsx::XmlStream stream(handler, "part.xml", xlsx::XmlStream::Namespaces::Dropped, reading);
        for (std::size_t at = 0; at < size; at += piece)
            stream.feed(std::span<const char>(data + at, std::min(piece, size - at)));
        stream.finish();
    } catch (const SheetsError &error) {
        outcome.error = error.what();
    }
    handler.flush();
    outcome.events = handler.events;
    // The text right before a fault may or may not reach the handler; a failed read keeps none.
    if (!outcome.error.empty())
        while (!outcome.events.empty() && outcome.events.back().starts_with("text "))
            outcome.events.pop_back();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] == 0 ? std::max<std::size_t>(size, 1) : data[0];
    const char *xml = reinterpret_cast<const char *>(data + 1);
    const Outcome expected = read(xml, size - 1, xlsx::XmlStream::Reading::Expat, std::max<std::size_t>(size, 1));
    const Outcome scanned = read(xml, size - 1, xlsx::XmlStream::Reading::Scanner, piece);
    // Expat words some faults by where its pieces end (a token cut, a CR LF counted as two
    // lines): the words must agree when the part comes whole, the fault itself always.
    const bool whole = piece >= size - 1;
    if (scanned.events != expected.events || scanned.error.empty() != expected.error.empty()
        || (whole && scanned.error != expected.error))
        std::abort();
    return 0;
}
