#include "sheets/internal/xlsx_workbook.h"

#include "sheets/code_pages.h"
#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_xml.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace xlsx {

namespace {

const char *const NotExcel = SHEETS_MESSAGE("SheetsError", "File is not an Excel file");

std::string lastSegment(std::string_view uri)
{
    const std::size_t slash = uri.rfind('/');
    return std::string(slash == std::string_view::npos ? uri : uri.substr(slash + 1));
}

std::string percentDecoded(std::string_view text)
{
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isRelationshipsPart(std::string_view part)
{
    const std::string folded = foldPartName(part);
    return folded.size() >= 5 && folded.compare(folded.size() - 5, 5, ".rels") == 0;
}

bool truthy(const char *value)
{
    return value != nullptr && (std::string_view(value) == "1" || std::string_view(value) == "true");
}

class RelationshipsHandler final : public XmlHandler {
public:
    RelationshipsHandler(const std::string &sourcePart, std::vector<Relationship> &out)
        : m_sourcePart(sourcePart), m_out(out)
    {}

    void startElement(std::string_view name, const XmlAttributes &attributes) override
    {
        if (name != "Relationship")
            return;
        const char *id = attributes.get("Id");
        const char *type = attributes.get("Type");
        const char *target = attributes.get("Target");
        const char *mode = attributes.get("TargetMode");
        if (id == nullptr || type == nullptr || target == nullptr)
            return;
        Relationship relationship;
        relationship.id = id;
        relationship.type = lastSegment(type);
        relationship.external = mode != nullptr && std::string_view(mode) == "External";
        if (!relationship.external)
            relationship.target = resolveTarget(m_sourcePart, target);
        m_out.push_back(std::move(relationship));
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}

private:
    const std::string &m_sourcePart;
    std::vector<Relationship> &m_out;
};

struct SheetElement {
    std::u16string name;
    std::string relationshipId;
    bool hidden = false;
};

class WorkbookHandler final : public XmlHandler {
public:
    void startElement(std::string_view name, const XmlAttributes &attributes) override
    {
        if (m_depth++ == 0) {
            if (name != "workbook")
                throw SheetsError(NotExcel);
            isWorkbook = true;
            return;
        }
        if (name == "workbookPr") {
            date1904 = truthy(attributes.get("date1904"));
        } else if (name == "sheets") {
            m_inSheets = true;
        } else if (name == "sheet" && m_inSheets) {
            SheetElement sheet;
            const char *caption = attributes.get("name");
            sheet.name = decodeText(caption ? caption : "");
            const char *id = relationshipId(attributes);
            sheet.relationshipId = id ? id : "";
            const char *state = attributes.get("state");
            sheet.hidden = state != nullptr && std::string_view(state) != "visible";
            sheets.push_back(std::move(sheet));
        }
    }
    void endElement(std::string_view name) override
    {
        --m_depth;
        if (name == "sheets")
            m_inSheets = false;
    }
    void characters(std::string_view) override {}

    bool isWorkbook = false;
    bool date1904 = false;
    std::vector<SheetElement> sheets;

private:
    int m_depth = 0;
    bool m_inSheets = false;
};

void parsePart(const Package &package, const std::string &part, XmlHandler &handler)
{
    XmlStream stream(handler, part, XmlStream::Namespaces::Resolved);
    package.read(part, [&](std::span<const char> chunk) { stream.feed(chunk); });
    stream.finish();
}

[[noreturn]] void throwMissing(const Relationship &relationship, const std::string &from)
{
    throw SheetsError(
        SHEETS_MESSAGE("SheetsError",
                       "The workbook's relationship \"%1\" of \"%2\" leads to the part \"%3\", which is missing"),
        {relationship.id, std::string(from.empty() ? "/" : from), relationship.target});
}

[[noreturn]] void throwCycle(const Relationship &relationship, const std::string &from)
{
    throw SheetsError(
        SHEETS_MESSAGE(
            "SheetsError",
            "The workbook's relationship \"%1\" of \"%2\" leads back to \"%3\"; a package whose relationships go round is refused"),
        {relationship.id, std::string(from.empty() ? "/" : from), relationship.target});
}

SheetKind kindOf(const std::string &type, bool &known)
{
    known = true;
    if (type == "worksheet")
        return SheetKind::Worksheet;
    if (type == "chartsheet")
        return SheetKind::Chartsheet;
    if (type == "dialogsheet")
        return SheetKind::Dialogsheet;
    if (type == "xlMacrosheet" || type == "xlIntlMacrosheet" || type == "macrosheet")
        return SheetKind::Macrosheet;
    known = false;
    return SheetKind::Chartsheet;
}

} // namespace

std::string relationshipsPartOf(const std::string &part)
{
    const std::size_t slash = part.rfind('/');
    if (slash == std::string::npos)
        return "_rels/" + part + ".rels";
    return part.substr(0, slash + 1) + "_rels/" + part.substr(slash + 1) + ".rels";
}

std::string resolveTarget(const std::string &sourcePart, std::string_view target)
{
    const std::string decoded = percentDecoded(target.substr(0, target.find('#')));
    std::string path;
    if (!decoded.empty() && decoded.front() == '/') {
        path = decoded.substr(1);
    } else {
        const std::size_t slash = sourcePart.rfind('/');
        path = (slash == std::string::npos ? std::string() : sourcePart.substr(0, slash + 1)) + decoded;
    }
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            if (segments.empty())
                throw SheetsError(
                    SHEETS_MESSAGE("SheetsError",
                                   "The workbook's relationship target \"%1\" leads out of the package; it is refused"),
                    {std::string(target)});
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string &segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

std::vector<Relationship> readRelationships(const Package &package, const std::string &sourcePart)
{
    std::vector<Relationship> relationships;
    const std::string part = sourcePart.empty() ? std::string("_rels/.rels") : relationshipsPartOf(sourcePart);
    if (!package.has(part))
        return relationships;
    RelationshipsHandler handler(sourcePart, relationships);
    parsePart(package, part, handler);
    return relationships;
}

Workbook readWorkbook(const Package &package)
{
    if (!package.has("_rels/.rels") || !package.has("[Content_Types].xml"))
        throw SheetsError(NotExcel);
    const std::vector<Relationship> root = readRelationships(package, "");
    const auto office = std::find_if(root.begin(), root.end(),
                                     [](const Relationship &r) { return r.type == "officeDocument" && !r.external; });
    if (office == root.end())
        throw SheetsError(NotExcel);
    Workbook book;
    book.part = office->target;
    if (isRelationshipsPart(book.part) || book.part.empty())
        throwCycle(*office, "");
    if (!package.has(book.part))
        throwMissing(*office, "");
    const std::string folded = foldPartName(book.part);
    if (folded.size() > 4 && folded.compare(folded.size() - 4, 4, ".bin") == 0)
        throw SheetsError(
            SHEETS_MESSAGE("SheetsError", "The workbook is in Excel's binary format (.xlsb), which is not read"));

    const std::vector<Relationship> relationships = readRelationships(package, book.part);
    WorkbookHandler handler;
    parsePart(package, book.part, handler);
    if (!handler.isWorkbook)
        throw SheetsError(NotExcel);
    book.date1904 = handler.date1904;

    std::unordered_map<std::string, const Relationship *> byId;
    for (const Relationship &relationship : relationships)
        byId.emplace(relationship.id, &relationship);
    // A part the workbook stands on may not be reached again as one of its sheets.
    const auto checkTarget = [&](const Relationship &relationship) {
        if (relationship.external)
            throwMissing(relationship, book.part);
        if (foldPartName(relationship.target) == folded || isRelationshipsPart(relationship.target))
            throwCycle(relationship, book.part);
        if (!package.has(relationship.target))
            throwMissing(relationship, book.part);
    };
    for (const Relationship &relationship : relationships) {
        if (relationship.type == "sharedStrings" && book.sharedStringsPart.empty()) {
            checkTarget(relationship);
            book.sharedStringsPart = relationship.target;
        } else if (relationship.type == "styles" && book.stylesPart.empty()) {
            checkTarget(relationship);
            book.stylesPart = relationship.target;
        }
    }

    std::unordered_set<std::string> sheetParts;
    for (const SheetElement &element : handler.sheets) {
        const auto found = byId.find(element.relationshipId);
        if (found == byId.end())
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError",
                               "The workbook's sheet \"%1\" names the relationship \"%2\", which is missing"),
                {utf16ToUtf8(element.name), element.relationshipId});
        const Relationship &relationship = *found->second;
        checkTarget(relationship);
        const std::string sheetFolded = foldPartName(relationship.target);
        if (sheetFolded == foldPartName(book.sharedStringsPart) || sheetFolded == foldPartName(book.stylesPart))
            throwCycle(relationship, book.part);
        if (!sheetParts.insert(sheetFolded).second)
            throw SheetsError(
                SHEETS_MESSAGE(
                    "SheetsError",
                    "The workbook's relationship \"%1\" leads to the part \"%2\" of another sheet; the package is refused"),
                {relationship.id, relationship.target});
        bool known = false;
        SheetEntry sheet;
        sheet.name = element.name;
        sheet.kind = kindOf(relationship.type, known);
        sheet.hidden = element.hidden;
        sheet.part = relationship.target;
        book.sheets.push_back(std::move(sheet));
    }
    return book;
}

} // namespace xlsx
