/*
 * Reads the page in a single pass, with _at as the cursor that the take and skip helpers move
 * forward. Text goes through addText(), which collapses white space and splits spans where the
 * link changes; tags only alter the state that later text picks up, or close the paragraph.
 * Unclosed tags, quotes and comments run to the end of the input instead of failing.
 */
#include "engine/net/Html.h"

#include "base/Text.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kSpaces = " \t\r\n\f";
constexpr auto kEnd = std::string_view::npos;

const std::set<std::string_view> kHeadings{"h1", "h2", "h3", "h4", "h5", "h6"};
const std::set<std::string_view> kBlocks{"article", "blockquote", "br",      "dd",    "div", "dt",
                                         "footer",  "header",     "hr",      "li",    "nav", "ol",
                                         "p",       "pre",        "section", "table", "tr",  "ul"};
const std::set<std::string_view> kHidden{"script", "style", "svg", "template", "title"};
const std::map<std::string_view, char32_t> kEntities{
    {"amp", '&'},    {"apos", '\''},  {"bull", U'•'},  {"copy", U'©'},  {"gt", '>'},      {"hellip", U'…'},
    {"ldquo", U'“'}, {"lsquo", U'‘'}, {"lt", '<'},     {"mdash", U'—'}, {"middot", U'·'}, {"nbsp", 0xA0},
    {"ndash", U'–'}, {"quot", '"'},   {"rdquo", U'”'}, {"reg", U'®'},   {"rsquo", U'’'},  {"times", U'×'},
};

/// 0 when `name` is no entity.
char32_t entity(std::string_view name) {
    if (const auto found = kEntities.find(name); found != kEntities.end())
        return found->second;
    if (!name.starts_with('#'))
        return 0;
    // "#x41" is read in base 16 from its third character and "#65" in base 10 from its second;
    // both give 65. Without digits the code stays 0, which means no entity.
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    std::uint32_t code = 0;
    std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
    return code;
}

std::string decodeEntities(std::string_view text) {
    constexpr std::size_t kLongestEntity = 10;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks for the semicolon among the next ten characters only, so a name has at most nine
        // and a stray ampersand costs no long search.
        const std::size_t length = text[i] == '&' ? text.substr(i + 1, kLongestEntity).find(';') : kEnd;
        if (const char32_t character = length == kEnd ? 0 : entity(text.substr(i + 1, length))) {
            utf8::append(plain, character);
            // Skips the name and, with the loop's own step, the semicolon: for "&lt;" i grows by 3
            // here and by 1 there.
            i += length + 1;
        } else {
            // An ampersand that starts no known entity stays as written.
            plain += text[i];
        }
    }
    return plain;
}

class Parser {
public:
    // Lowering byte by byte keeps the length, so one position serves both _html and _lower.
    explicit Parser(std::string_view html) : _html(html), _lower(html) {
        for (char& c : _lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }

    std::vector<Paragraph> parse() {
        while (_at < _html.size()) {
            // A '<' that opens no tag, as in "1 < 2", is added as text by itself; takeUntil("<")
            // would stop on it at once and never move on.
            if (!isAtTag())
                addText(decodeEntities(_html[_at] == '<' ? _html.substr(_at++, 1) : takeUntil("<")));
            else if (_html.substr(_at).starts_with("<!--"))
                skipPast("-->");
            else
                readTag();
        }
        endParagraph();
        return std::move(_page);
    }

private:
    bool isAtTag() const {
        // At the last character this reads the string's terminating zero, which matches none of
        // the tests below.
        const char next = _lower[_at + 1];
        return _html[_at] == '<' && ((next >= 'a' && next <= 'z') || next == '/' || next == '!' || next == '?');
    }

    bool take(char c) {
        const bool found = _at < _html.size() && _html[_at] == c;
        _at += found;
        return found;
    }

    std::string_view takeUntil(std::string_view stops) {
        const std::size_t start = _at;
        _at = std::min(_html.find_first_of(stops, _at), _html.size());
        return _html.substr(start, _at - start);
    }

    /// In lower case.
    std::string_view takeName() {
        const std::size_t start = _at;
        // The name's extent is found in _html and its text is cut from _lower.
        return std::string_view(_lower).substr(start, takeUntil(" \t\r\n\f/=>").size());
    }

    void skipPast(std::string_view lowerText) {
        const std::size_t found = _lower.find(lowerText, _at);
        _at = found == kEnd ? _html.size() : found + lowerText.size();
    }

    void skipSpaces() { _at = std::min(_html.find_first_not_of(kSpaces, _at), _html.size()); }

    std::string_view takeValue() {
        skipSpaces();
        for (const std::string_view quote : {"\"", "'"}) {
            if (take(quote[0])) {
                const std::string_view value = takeUntil(quote);
                take(quote[0]);
                return value;
            }
        }
        return takeUntil(" \t\r\n\f>");
    }

    void readTag() {
        take('<');
        const bool closing = take('/');
        const std::string_view name = takeName();
        std::string_view link;
        bool empty = false;
        // Each round consumes something, a slash, a name or an equals sign with its value, so
        // malformed tags cannot stall the loop.
        for (skipSpaces(); _at < _html.size() && !take('>'); skipSpaces()) {
            // Overwritten each round, so only a slash after the last attribute marks the tag as
            // empty. A slash at the end of an unquoted value belongs to the value.
            empty = take('/');
            const std::string_view attribute = takeName();
            skipSpaces();
            if (const std::string_view value = take('=') ? takeValue() : ""; attribute == "href")
                link = value;
        }

        if (kHidden.contains(name) && !closing && !empty) {
            // Jumps over the content without parsing it, since a script may contain '<' characters
            // that look like tags.
            skipPast("</" + std::string(name));
            skipPast(">");
        } else if (name == "a") {
            // A closing tag has no href, so it sets an empty link and the text after it is plain
            // again.
            _link = decodeEntities(base::trim(link));
        } else if (kHeadings.contains(name) || kBlocks.contains(name)) {
            // Opening and closing tags both end the paragraph. This must come before the heading
            // flag changes, because the flag belongs to the text that follows.
            endParagraph();
            _paragraph.heading = kHeadings.contains(name) && !closing;
            if (name == "li" && !closing)
                addText("• ");
        } else if (name == "td" || name == "th") {
            // Keeps the words of neighbouring cells apart.
            addText(" ");
        }
    }

    void addText(std::string_view text) {
        std::vector<Paragraph::Span>& spans = _paragraph.spans;
        for (const char c : text) {
            if (kSpaces.find(c) != kEnd) {
                // Only noted here and written when more text follows, so a paragraph neither
                // starts nor ends with a space. A decoded nbsp is not in kSpaces and survives.
                _spaceDue = !spans.empty();
                continue;
            }
            // The space joins the old span before a new one opens: "see <a href=x>this</a>" gives
            // "see " as plain text and "this" as the link. A due space implies that a span exists.
            if (std::exchange(_spaceDue, false))
                spans.back().text += ' ';
            if (spans.empty() || spans.back().link != _link)
                spans.push_back({{}, _link});
            spans.back().text += c;
        }
    }

    // Empty paragraphs are dropped, so nested or repeated block tags leave no gaps. An open link
    // carries on into the next paragraph.
    void endParagraph() {
        _spaceDue = false;
        if (!_paragraph.spans.empty())
            _page.push_back(std::exchange(_paragraph, {}));
    }

    std::string_view _html;
    std::string _lower;
    std::size_t _at = 0;
    std::vector<Paragraph> _page;
    Paragraph _paragraph;
    std::string _link;
    bool _spaceDue = false;
};

} // namespace

std::vector<Paragraph> parseHtml(std::string_view html) {
    return Parser(html).parse();
}

} // namespace engine
