/*
 * Adds new worksheets to a package by editing the text of three parts: the workbook, its
 * relationships and the content types. Each part is parsed only to learn the offsets of its tags.
 * The new elements are then built as strings, with the prefixes the part already uses, and
 * inserted before an end tag, so the rest of the text stays as it was. The offsets hold only for
 * the text that was parsed, which is why the insertions come last, one to a part. A bad name or an
 * unsuitable listing part ends in SheetsError.
 */
#include "sheets/internal/xlsx_added_sheets.h"

#include "sheets/code_pages.h"
#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_markup.h"
#include "sheets/internal/xlsx_xml.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace xlsx {

namespace {

constexpr std::string_view MainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view StrictMainNamespace = "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr std::string_view WorksheetType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

// Where the elements of a small part stand: what an edit needs to put new ones beside them.
struct Element {
    // A view into the handler's set of names, so an Element must not outlive the OutlineHandler
    // that made it.
    std::string_view name; // local
    int depth = 0;         // the root's is 0
    // Offsets into the parsed text; tagEnd is one past the tag's last character, so tagEnd -
    // tagBegin is the tag's length.
    std::size_t tagBegin = 0, tagEnd = 0;
    // Stays npos until the end of the element is reported.
    std::size_t endTagBegin = std::string::npos;
    // The attribute's raw text, empty when the element has none; it is turned into a number only
    // for the sheets of the workbook.
    std::string sheetId;
};

// Appends an Element at each start tag, so the list is in document order with the root in front,
// and completes it when its end is reported. The stack of open elements gives the depth and tells
// which entry an end belongs to.
class OutlineHandler final : public XmlHandler {
public:
    explicit OutlineHandler(std::vector<Element> &out) : m_out(out) {}
    // The stream is constructed with the handler, so the handler can learn of the stream only
    // afterwards. This must come before the first feed, since both element callbacks ask the
    // stream for offsets.
    void attach(XmlStream &stream) { m_stream = &stream; }

    void startElement(std::string_view name, const XmlAttributes &attributes) override
    {
        Element element;
        element.name = remember(name);
        element.depth = int(m_open.size());
        element.tagBegin = std::size_t(m_stream->eventOffset());
        element.tagEnd = element.tagBegin + std::size_t(m_stream->eventLength());
        if (const char *id = attributes.get("sheetId"))
            element.sheetId = id;
        // An index and not a pointer: m_out reallocates as it grows.
        m_open.push_back(m_out.size());
        m_out.push_back(std::move(element));
    }
    void endElement(std::string_view) override
    {
        m_out[m_open.back()].endTagBegin = std::size_t(m_stream->eventOffset());
        m_open.pop_back();
    }
    void characters(std::string_view) override {}

private:
    std::string_view remember(std::string_view name) { return *m_names.insert(std::string(name)).first; }

    std::vector<Element> &m_out;
    XmlStream *m_stream = nullptr;
    std::vector<std::size_t> m_open;
    // A set's nodes stay where they are as it grows, and a repeated name shares one entry.
    std::set<std::string> m_names; // the views in m_out point into it
};

// The handler holds a reference to elements, so elements is declared first, and an Outline must
// stay in place: a copy's handler would still write to the source's list.
struct Outline {
    std::vector<Element> elements;
    OutlineHandler handler{elements};
};

// Fills outline with the elements of xml; part only names the text for the stream. Names are
// resolved to local ones here, so a prefixed root and a plain one are found alike.
void readOutline(Outline &outline, const std::string &xml, const std::string &part)
{
    XmlStream stream(outline.handler, part, XmlStream::Namespaces::Resolved);
    outline.handler.attach(stream);
    stream.feed(xml);
    stream.finish();
}

[[noreturn]] void throwListing(const std::string &part)
{
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's part \"%1\" cannot take a new worksheet"), {part});
}

// Where the new elements go: just before the end tag of element (which must have one).
std::size_t insertionPoint(const std::string &xml, const Element &element, const std::string &part)
{
    // A self-closing element such as <sheets/> has no end tag to insert before, so the text at the
    // offset is checked for "</" as well.
    if (element.endTagBegin == std::string::npos || xml.compare(element.endTagBegin, 2, "</") != 0)
        throwListing(part);
    return element.endTagBegin;
}

// The name with its prefix, cut from the text, because Element keeps only the local name.
std::string qualifiedName(const std::string &xml, const Element &element)
{
    return elementName(std::string_view(xml).substr(element.tagBegin, element.tagEnd - element.tagBegin));
}

// The qualified name of the relationship id attribute in a sheet's start tag ("r:id"), empty when
// it has none.
std::string relationshipIdName(std::string_view tag)
{
    // Starts past the '<'; the first inner loop then skips the element's name, and on later rounds
    // whatever is left before the next blank.
    std::size_t i = 1;
    while (i < tag.size()) {
        while (i < tag.size() && tag[i] != ' ' && tag[i] != '\t' && tag[i] != '\r' && tag[i] != '\n')
            ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\r' || tag[i] == '\n'))
            ++i;
        const std::size_t start = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ' && tag[i] != '/' && tag[i] != '>')
            ++i;
        const std::string_view name = tag.substr(start, i - start);
        // Matched by its ending, as the prefix is the workbook's choice: "r:id" and "rel:id" both
        // fit. A declaration such as xmlns:id ends the same way but is no attribute of the sheet,
        // and a bare ":id" is too short.
        if (name.size() > 3 && name.substr(name.size() - 3) == ":id" && name.substr(0, 6) != "xmlns:")
            return std::string(name);
        // Past the value, whose quotes may hold anything.
        while (i < tag.size() && tag[i] != '"' && tag[i] != '\'')
            ++i;
        if (i >= tag.size())
            break;
        const char quote = tag[i];
        i = tag.find(quote, i + 1);
        if (i == std::string_view::npos)
            break;
        ++i;
    }
    return {};
}

// Excel opens no workbook with a sheet whose name breaks these rules: better no save than that.
void checkSheetName(const std::u16string &name, const Workbook &book)
{
    const std::string shown = utf16ToUtf8(name);
    // The size is in UTF-16 units, so a character outside the basic plane counts as two of the 31.
    if (name.empty() || name.size() > 31)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet \"%1\" cannot be added: a worksheet's name "
                                                        "has 1 to 31 characters"),
                          {shown});
    if (name.find_first_of(u"[]:*?/\\") != std::u16string::npos || name.front() == u'\'' || name.back() == u'\'')
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet \"%1\" cannot be added: a worksheet's name "
                                                        "holds none of [ ] : * ? / \\ and neither starts nor ends "
                                                        "with an apostrophe"),
                          {shown});
    // Lowers A to Z and the Russian capitals for the comparison. U+0410 to U+042F lie 0x20 below
    // their small letters, as U+0410 becomes U+0430; U+0401 lies outside that run and needs its
    // own case.
    const auto folded = [](std::u16string text) {
        for (char16_t &c : text)
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c - u'A' + u'a');
            else if (c >= u'\u0410' && c <= u'\u042F')
                c = char16_t(c + 0x20);
            else if (c == u'\u0401')
                c = u'\u0451';
        return text;
    };
    for (const SheetEntry &sheet : book.sheets)
        if (folded(sheet.name) == folded(name))
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet \"%1\" cannot be added: the workbook "
                                                            "has a sheet of that name"),
                              {shown});
}

// A plain search in the text with both sides folded, so a part listed in another letter case still
// counts as present.
bool holdsFolded(const std::string &text, const std::string &needle)
{
    return foldPartName(text).find(foldPartName(needle)) != std::string::npos;
}

} // namespace

// Checks the listing parts first, then gathers the new elements of all sheets in three strings,
// and edits the texts only after the last sheet has passed. A throw on the way can leave both
// lists partly changed, with entries taken out of replacements and some sheets already in
// additions, so neither list is fit to be written after one.
void addWorksheets(const Package &package, const Workbook &book, std::span<const AddedWorksheet> sheets,
                   PartContents &replacements, PartContents &additions)
{
    if (sheets.empty())
        return;
    // The rewrite of the workbook's own worksheets may have changed the relationships and the
    // content types already (a calculation chain left out): the edits go on from its versions.
    const std::string relsPart = relationshipsPartOf(book.part), typesPart = "[Content_Types].xml";
    // Takes the text out of replacements when it is there, because the edited version is appended
    // again at the end and the part must not be listed twice. Names are compared folded.
    const auto current = [&](const std::string &part) {
        for (auto at = replacements.begin(); at != replacements.end(); ++at)
            if (foldPartName(at->first) == foldPartName(part)) {
                std::string text = std::move(at->second);
                replacements.erase(at);
                return text;
            }
        return package.readAll(part);
    };
    std::string workbookXml = current(book.part);
    std::string relsXml = current(relsPart);
    std::string typesXml = current(typesPart);
    Outline workbook, rels, types;
    readOutline(workbook, workbookXml, book.part);
    readOutline(rels, relsXml, relsPart);
    readOutline(types, typesXml, typesPart);
    // The roots are read below with front(), which needs at least one element in each list.
    if (rels.elements.empty() || types.elements.empty())
        throwListing(rels.elements.empty() ? relsPart : typesPart);

    // Both point into workbook.elements, which does not change after the parse.
    const Element *sheetsElement = nullptr, *lastSheet = nullptr;
    std::uint64_t lastSheetId = 0;
    for (const Element &element : workbook.elements) {
        if (element.depth == 1 && element.name == "sheets")
            sheetsElement = &element;
        else if (element.depth == 2 && element.name == "sheet" && sheetsElement != nullptr
                 && element.tagBegin > sheetsElement->tagBegin) {
            lastSheet = &element;
            std::uint64_t id = 0;
            // Only a sheetId that is a number to its last character counts: "7" does, "7x" and an
            // empty one are passed over.
            const auto [end, error] =
                std::from_chars(element.sheetId.data(), element.sheetId.data() + element.sheetId.size(), id);
            if (error == std::errc() && end == element.sheetId.data() + element.sheetId.size())
                lastSheetId = std::max(lastSheetId, id);
        }
    }
    if (sheetsElement == nullptr || lastSheet == nullptr)
        throwListing(book.part);
    // The last sheet serves as the pattern for the new ones: its element prefix and the name of
    // its relationship id attribute are reused.
    const std::string lastSheetTag = workbookXml.substr(lastSheet->tagBegin, lastSheet->tagEnd - lastSheet->tagBegin);
    const std::string idName = relationshipIdName(lastSheetTag);
    if (idName.empty())
        throwListing(book.part);
    // A strict workbook needs the strict namespaces in the new sheet, its relationship type and
    // any binding alike, so one flag decides all of them.
    const bool strict = workbookXml.find(StrictMainNamespace) != std::string::npos;
    // The prefix of the id is bound in the workbook as a rule; a sheet that binds it itself gets
    // the same binding on the new one.
    const std::string idPrefix = idName.substr(0, idName.size() - 3);
    std::string ownBinding;
    if (lastSheetTag.find("xmlns:" + idPrefix + "=") != std::string::npos)
        ownBinding = " xmlns:" + idPrefix + "=\""
                     + std::string(strict ? StrictRelationshipsNamespace : RelationshipsNamespace) + "\"";

    // The ids in use; a generated one is accepted only if it can be inserted here, which also
    // keeps the new ones apart.
    std::set<std::string> ids;
    for (const Relationship &relationship : readRelationships(package, book.part))
        ids.insert(relationship.id);
    // Keeps the slash: "xl/workbook.xml" gives "xl/", and a workbook at the package's root gives
    // an empty folder.
    const std::size_t slash = book.part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : book.part.substr(0, slash + 1);

    std::string sheetElements, relationshipElements, overrideElements;
    const std::string sheetPrefix = prefixOf(qualifiedName(workbookXml, *lastSheet));
    const std::string relsPrefix = prefixOf(qualifiedName(relsXml, rels.elements.front()));
    const std::string typesPrefix = prefixOf(qualifiedName(typesXml, types.elements.front()));
    std::set<std::u16string> addedNames;
    // Both counters run on from sheet to sheet, so numbers already found taken are not tried
    // again.
    std::uint64_t partNumber = 1, idNumber = 1;
    for (const AddedWorksheet &sheet : sheets) {
        checkSheetName(sheet.name, book);
        if (!addedNames.insert(sheet.name).second)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet \"%1\" is added twice"),
                              {utf16ToUtf8(sheet.name)});
        std::string part;
        // A name is taken when the package has the part, the content types list it, or an earlier
        // round of this call added it. With sheet1.xml and sheet2.xml present the first new part
        // is sheet3.xml; partNumber stays at 3, and the next sheet finds that one in additions and
        // moves on to 4.
        for (;; ++partNumber) {
            part = folder + "worksheets/sheet" + std::to_string(partNumber) + ".xml";
            const bool taken = package.has(part) || holdsFolded(typesXml, "/" + part + "\"")
                               || std::any_of(additions.begin(), additions.end(), [&](const auto &added) {
                                      return foldPartName(added.first) == foldPartName(part);
                                  });
            if (!taken)
                break;
        }
        std::string id;
        do
            id = "rId" + std::to_string(idNumber++);
        while (!ids.insert(id).second);
        // One above the highest id so far, not the count of sheets: after ids 1, 2 and 7 the new
        // sheet gets 8.
        ++lastSheetId;

        sheetElements += "<" + sheetPrefix + "sheet name=\"" + escapeXml(utf16ToUtf8(sheet.name), true)
                         + "\" sheetId=\"" + std::to_string(lastSheetId) + "\"" + ownBinding + " " + idName + "=\"" + id
                         + "\"/>";
        // The target is relative to the workbook's folder ("worksheets/sheet3.xml"), while the
        // content type's PartName below is the full path with a leading slash.
        relationshipElements += "<" + relsPrefix + "Relationship Id=\"" + id + "\" Type=\""
                                + std::string(strict ? StrictRelationshipsNamespace : RelationshipsNamespace)
                                + "/worksheet\" Target=\"" + escapeXml(part.substr(folder.size()), true) + "\"/>";
        overrideElements += "<" + typesPrefix + "Override PartName=\"/" + escapeXml(part, true) + "\" ContentType=\""
                            + std::string(WorksheetType) + "\"/>";

        // A worksheet without rows, which rewriteWorksheet is given together with the rows of the
        // new sheet.
        const std::string empty = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<worksheet xmlns=\""
                                  + std::string(strict ? StrictMainNamespace : MainNamespace)
                                  + "\"><dimension ref=\"A1\"/><sheetData/></worksheet>";
        additions.emplace_back(part, rewriteWorksheet(empty, part, SheetRows{0, sheet.rows}));
    }
    // Each text is changed by a single insertion, so the offsets from the parse are still right
    // when they are used.
    workbookXml.insert(insertionPoint(workbookXml, *sheetsElement, book.part), sheetElements);
    relsXml.insert(insertionPoint(relsXml, rels.elements.front(), relsPart), relationshipElements);
    typesXml.insert(insertionPoint(typesXml, types.elements.front(), typesPart), overrideElements);
    replacements.emplace_back(book.part, std::move(workbookXml));
    replacements.emplace_back(relsPart, std::move(relsXml));
    replacements.emplace_back(typesPart, std::move(typesXml));
}

} // namespace xlsx
