/*
 * Spells out the ODF text:s, text:tab and text:line-break elements in content.xml as the
 * characters they stand for. Expat parses the whole document in one call; the start handler pushes
 * each such element's start-tag byte span and its characters onto a stack, and the end handler
 * pops it, widens the span to take in an end tag that has bytes of its own, and appends it to the
 * found list. The found spans are then applied in that order while the XML is copied, each span
 * swapped for its characters. A document expat rejects comes back unchanged.
 */
#include "platform/OdfTextSpaces.h"

#include <algorithm>
#include <charconv>
#include <expat.h>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace kavrelix {
namespace {

// In namespace mode expat gives a name as the namespace URI, the separator '|' and then the local
// name, so this prefix ends with the same separator the parser is created with.
constexpr std::string_view kTextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0|";
// More spaces than a cell can hold stand for a damaged count.
constexpr int kMostSpaces = 32767;

// Where an element stands in the XML, and the characters it stands for.
struct Replacement {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

class SpaceElements {
public:
    explicit SpaceElements(XML_Parser parser) : parser_(parser) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &SpaceElements::start, &SpaceElements::finish);
    }
    std::vector<Replacement>& found() { return found_; }

private:
    static std::string_view TextElement(const XML_Char* name) {
        const std::string_view full(name);
        return full.starts_with(kTextNamespace) ? full.substr(kTextNamespace.size())
                                                : std::string_view();
    }

    // Expat passes attributes as name and value pairs ending in a null name. Example: text:c="3"
    // gives 3 spaces, "-2" gives 0, "99999" gives 32767, and a missing count, or one that is not
    // all digits or does not fit an int, gives 1.
    static int SpaceCount(const XML_Char** attributes) {
        for (const XML_Char** attribute = attributes; *attribute; attribute += 2)
            if (TextElement(attribute[0]) == "c") {
                const std::string_view value(attribute[1]);
                int count = 0;
                const auto [end, error] =
                    std::from_chars(value.data(), value.data() + value.size(), count);
                if (error == std::errc() && end == value.data() + value.size())
                    return std::clamp(count, 0, kMostSpaces);
            }
        return 1;
    }

    static void start(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& self = *static_cast<SpaceElements*>(data);
        const std::string_view element = TextElement(name);
        // The characters are worked out before the filter below; any other element leaves that
        // handler without keeping them.
        std::string text = element == "s"            ? std::string(SpaceCount(attributes), ' ')
                           : element == "tab"        ? std::string("\t")
                           : element == "line-break" ? std::string("\n")
                                                     : std::string();
        if (element != "s" && element != "tab" && element != "line-break")
            return;
        // Until its end tag shows where it ends, the element is its start tag.
        const auto at = static_cast<std::size_t>(XML_GetCurrentByteIndex(self.parser_));
        const auto length = static_cast<std::size_t>(XML_GetCurrentByteCount(self.parser_));
        self.open_.push_back({at, at + length, std::move(text)});
    }

    static void finish(void* data, const XML_Char* name) {
        auto& self = *static_cast<SpaceElements*>(data);
        const std::string_view element = TextElement(name);
        if (element != "s" && element != "tab" && element != "line-break")
            return;
        // Elements are pushed and popped under the same three names, and well-formed XML closes
        // them in reverse order of opening, so the back entry is the element this end tag closes.
        Replacement replacement = std::move(self.open_.back());
        self.open_.pop_back();
        // The end event of an empty-element tag has no bytes of its own.
        if (const int length = XML_GetCurrentByteCount(self.parser_); length > 0)
            replacement.end =
                static_cast<std::size_t>(XML_GetCurrentByteIndex(self.parser_) + length);
        self.found_.push_back(std::move(replacement));
    }

    XML_Parser parser_;
    std::vector<Replacement> open_;
    std::vector<Replacement> found_;
};

} // namespace

std::string WithOdfSpacesSpelledOut(const std::string& contentXml) {
    // The '|' separator here must match the one ending kTextNamespace, or no name would be
    // recognised.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, '|'), &XML_ParserFree);
    if (!parser)
        throw std::bad_alloc();
    SpaceElements elements(parser.get());
    // XML_TRUE marks this as the last and only chunk, so the handlers have run for the whole
    // document before the spans are used.
    if (XML_Parse(parser.get(), contentXml.data(), static_cast<int>(contentXml.size()), XML_TRUE) !=
        XML_STATUS_OK)
        return contentXml; // checked before: orcus refuses it the same way
    std::string spelled;
    std::size_t copied = 0;
    // found() is in the order the end tags were met.
    for (const Replacement& replacement : elements.found()) {
        if (replacement.begin < copied)
            continue; // inside one already replaced
        // Example: with copied at 40 and a span from 55 to 72, bytes 40 to 54 are copied, then the
        // element's characters, and copying resumes at 72.
        spelled.append(contentXml, copied, replacement.begin - copied);
        spelled += replacement.text;
        copied = replacement.end;
    }
    // The XML after the last replaced span is copied as it stands.
    spelled.append(contentXml, copied);
    return spelled;
}

} // namespace kavrelix
