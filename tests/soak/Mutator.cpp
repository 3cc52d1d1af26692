/*
 * Takes a valid stanza and returns one with a few random changes. mutate() first replaces the
 * folder and the web address, which may differ between runs, with fixed placeholders, so that the
 * same dice lead to the same changes and the same trace. mutateStable() then rebuilds the stanza
 * once per change, with one element spoiled on the way, or alters an attribute of the stanza
 * itself. The values gathered before each change serve both to pick the element and as
 * replacements for one another. At the end the placeholders become the real addresses again.
 */
#include "Mutator.h"

#include "Sandbox.h"
#include "base/Text.h"
#include "xmpp/Encoding.h"

namespace soak {

using buzz::XmlElement;

namespace {

/// Around the limits of seats, bids, cards, and of every type that a number might be kept in.
constexpr const char* kNumbers[] = {"0",
                                    "1",
                                    "2",
                                    "3",
                                    "4",
                                    "5",
                                    "8",
                                    "13",
                                    "14",
                                    "52",
                                    "53",
                                    "-1",
                                    "-13",
                                    "255",
                                    "100000",
                                    "2147483647",
                                    "-2147483648",
                                    "4294967296",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "99999999999999999999999",
                                    "1e308",
                                    "0.5",
                                    "nan",
                                    "inf",
                                    "-inf"};

constexpr const char* kTexts[] = {"",
                                  " ",
                                  "x",
                                  "%s%s%s%n",
                                  "%999999d%",
                                  "{}{0}{",
                                  "'); DROP TABLE chat;--",
                                  "<b>&\"",
                                  "\n\n\n",
                                  "@",
                                  "a@b@c/",
                                  "\u202e\u0301\u0301\ufffd\U0010ffff",
                                  "🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡🂡",
                                  "file:///etc/passwd",
                                  "http://127.0.0.1:1/%ff%00",
                                  "ulmekvexlo://vexlo?=&&%=%f"};

/// Each means something in some field.
constexpr const char* kWords[] = {"EmptyHouse",
                                  "LooseCard",
                                  "Breakable",
                                  "Cemented",
                                  "waiting_for_players",
                                  "waiting_for_bid",
                                  "1st Turn",
                                  "waiting_for_move",
                                  "Baazi Over",
                                  "baazi",
                                  "normal",
                                  "private",
                                  "leave",
                                  "accept"};

// Names for the child that spoil() adds to an element, either empty or holding a number.
constexpr const char* kFlags[] = {"leave", "earned",      "redeal", "tied",   "owner", "dealer",
                                  "end",   "showmessage", "reject", "error",  "card",  "house",
                                  "step",  "team",        "seat",   "player", "round", "winner"};

/// No UTF-8. Bare in a stanza it ends the stream; in Base64 it gets through.
constexpr const char* kBadBytes = "\xff\xc3(\xe2\x82\xf0\x9f";
// In bytes. hostileText() fills the first half with a single character and the rest with a
// repeated piece.
constexpr std::size_t kVeryLong = 6000;
constexpr int kManyCopies = 60;
constexpr std::size_t kBytesPerChange = 200;
constexpr std::size_t kMostChanges = 10;
/// What the choices and the trace see in the place of the sandbox's folder and of the web server's address.
constexpr const char* kStableSandbox = "{sandbox}";
constexpr const char* kStableWeb = "{web}";

// Copies the name, text and attributes. The caller adds the children one at a time, which lets it
// change one of them.
XmlElement withoutChildren(const XmlElement& element) {
    XmlElement bare(element.name(), element.text());
    for (const XmlElement::Attribute& attribute : element.attributes())
        bare.setAttr({attribute.ns, attribute.local}, attribute.value);
    return bare;
}

void traceChange(std::string_view field, std::string_view change) {
    constexpr std::size_t kShown = 60;
    trace(fmt::format("        {}: {}", field, change.substr(0, kShown)));
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` isn't
    // replaced again. `from` must not be empty, since an empty text is found at every position and
    // the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

Mutator::Mutator(Dice& dice, const std::filesystem::path& outside, const std::string& webAddress)
    : _dice(dice), _aliases{{outside.string(), kStableSandbox}, {webAddress, kStableWeb}} {}

std::string Mutator::mutate(const std::string& xml) {
    std::string stable = xml;
    // Base64 texts first, a picture's address for one: each becomes the Base64 of its stable form.
    std::vector<Alias> encoded;
    // Visits each text between a '>' and the next '<'. In "<a>text</a>" `start` is 2 and `end`
    // becomes 7, which gives the 4 characters from 3 on. After the last tag `end` is the size, and
    // the increment takes it past the end, where find() gives npos.
    for (std::size_t end = 0, start; (start = stable.find('>', end)) != std::string::npos; ++end) {
        end = std::min(stable.find('<', start), stable.size());
        const std::string text = stable.substr(start + 1, end - start - 1);
        // Up to 16 characters of Base64 hold at most 12 bytes, and such short texts are passed
        // over.
        const std::optional<std::string> bytes = text.size() > 16 ? talk_base::decodeBase64Strict(text) : std::nullopt;
        std::string plain = bytes.value_or("");
        for (const Alias& alias : _aliases)
            plain = replaced(std::move(plain), alias.real, alias.stable);
        // Only texts in which an address was found need an alias. Other Base64 stays as it is.
        if (bytes && plain != *bytes)
            encoded.push_back({text, talk_base::encodeBase64(plain)});
    }
    for (const Alias& alias : encoded)
        stable = replaced(std::move(stable), alias.real, alias.stable);
    for (const Alias& alias : _aliases)
        stable = replaced(std::move(stable), alias.real, alias.stable);
    std::string spoiled = mutateStable(stable);
    // This also fills in the placeholder that hostilePath() has put into new values.
    for (const Alias& alias : _aliases)
        spoiled = replaced(std::move(spoiled), alias.stable, alias.real);
    for (const Alias& alias : encoded)
        spoiled = replaced(std::move(spoiled), alias.stable, alias.real);
    return spoiled;
}

std::string Mutator::mutateStable(const std::string& xml) {
    XmlElement stanza = XmlElement::parse(xml);
    // A stanza of 500 bytes gets 1 to 4 changes, since 2 + 500 / 200 is 4. From 1600 bytes on, the
    // limit of 10 applies.
    for (int changes = 1 + _dice.below(std::min(2 + xml.size() / kBytesPerChange, kMostChanges)); changes > 0;
         --changes) {
        // Gathered anew each time, since the previous change may have added or removed elements.
        _values.clear();
        for (const XmlElement& child : stanza.children())
            rememberValues(child);
        // With no elements below the stanza there is nothing to pick, and below() would be asked
        // for a number out of none.
        if (_values.empty() || _dice.oneIn(12)) {
            spoilEnvelope(stanza);
            continue;
        }
        XmlElement spoiled = withoutChildren(stanza);
        // There is one value for each element below the stanza, and copy() visits them in the same
        // order, so the countdown hits exactly one. With a containing b, followed by c, a start of
        // 1 copies a, spoils b and copies c. Both walks must keep visiting the same elements.
        int countdown = _dice.below(_values.size());
        for (const XmlElement& child : stanza.children())
            copy(child, spoiled, countdown);
        stanza = std::move(spoiled);
    }
    return stanza.Str();
}

void Mutator::rememberValues(const XmlElement& element) {
    _values.push_back(element.text());
    for (const XmlElement& child : element.children())
        rememberValues(child);
}

void Mutator::copy(const XmlElement& element, XmlElement& parent, int& countdown) {
    // The countdown is shared by the whole walk and goes on below zero, so no second element is
    // hit. The children of a spoiled element aren't visited; spoil() handles them along with it.
    if (countdown-- == 0)
        return spoil(element, parent);
    XmlElement& copied = parent.add(withoutChildren(element));
    for (const XmlElement& child : element.children())
        copy(child, copied, countdown);
}

void Mutator::spoil(const XmlElement& element, XmlElement& parent) {
    const std::string_view name = element.name().local;
    // An element with children rolls only 0 to 5 and so keeps its text unless it is emptied. A
    // leaf has its text changed on 6 to 11, and also on 3 to 5 if it has no attributes.
    const int roll = _dice.below(element.children().empty() ? 12 : 6);
    if (roll == 0) {
        // Nothing is added to the parent, and that is what drops the element.
        traceChange(name, "dropped");
    } else if (roll == 1) {
        // The limit on values keeps repeated changes from multiplying the stanza: below 500
        // elements, 60 copies stay under 30000, and a larger stanza is only given a second copy.
        const int copies = _dice.oneIn(3) && _values.size() < 500 ? kManyCopies : 2;
        traceChange(name, fmt::format("{} times", copies));
        for (int made = 0; made < copies; ++made)
            parent.add(element);
    } else if (roll == 2) {
        traceChange(name, "emptied");
        // Only the name is passed on, so attributes and children go as well as the text.
        parent.add(element.name());
    } else if (roll < 6 && !element.attributes().empty()) {
        const XmlElement::Attribute& attribute = _dice.pick(element.attributes());
        const std::string value = valueFor(attribute.value);
        traceChange(fmt::format("{} @{}", name, attribute.local), value);
        parent.add(element).setAttr(attribute.local, value);
    } else if (roll < 6 && !element.children().empty()) {
        const char* flag = _dice.pick(kFlags);
        traceChange(name, fmt::format("gains {}", flag));
        // The flag takes its parent's namespace, so that it looks like one of the fields that
        // belong there.
        parent.add(element).add({element.name().ns, flag}, _dice.oneIn(2) ? "" : _dice.pick(kNumbers));
    } else {
        const std::string value = valueFor(element.text());
        traceChange(name, value);
        parent.add(element).setText(value);
    }
}

void Mutator::spoilEnvelope(XmlElement& stanza) {
    // "to" is listed twice and is chosen half the time.
    const std::string_view attribute = _dice.pick(std::array{"type", "to", "to", "from"});
    const std::string value = attribute == "type" ? _dice.pick(std::array{"error", "error", "result", "set", "get"})
                                                  : valueFor(stanza.attr(attribute));
    traceChange(fmt::format("@{}", attribute), value);
    stanza.setAttr(attribute, value);
}

std::string Mutator::valueFor(const std::string& valid) {
    if (_dice.oneIn(8) && !_values.empty())
        return _dice.pick(_values);
    // Most changes keep the field's kind, or the reader would turn nearly all of them away at the door.
    const std::size_t at = valid.find('@');
    if (at != std::string::npos && !_dice.oneIn(3))
        return (_dice.oneIn(2) ? hostilePath() : hostileText()) + valid.substr(at);
    if (at == std::string::npos && base::leadingNumber<long long>(valid) && !_dice.oneIn(5))
        return _dice.pick(kNumbers);
    if (valid.size() > 16 && talk_base::decodeBase64Strict(valid)) {
        const std::string bytes = talk_base::decodeBase64Lenient(valid);
        // Either the first half of the real bytes with broken UTF-8 behind it, or a hostile text.
        // Both are encoded again, so the field still decodes.
        return talk_base::encodeBase64(_dice.oneIn(2) ? bytes.substr(0, bytes.size() / 2) + kBadBytes : hostileText());
    }
    return hostileText();
}

std::string Mutator::hostileText() {
    // Of 40 rolls, 1 gives bad bytes, 3 a very long text, 7 a path, 6 a number, 6 a word and 17
    // one of the fixed texts. Bad bytes are rare because a bare one ends the stream.
    const int roll = _dice.below(40);
    if (roll == 0)
        return kBadBytes;
    if (roll < 4) {
        // With line breaks in its second half, it is both very wide and very tall.
        std::string text(kVeryLong / 2, _dice.oneIn(2) ? '9' : 'W');
        const std::string_view piece = _dice.pick(std::array{"9", "ab ", "a\n"});
        // The pieces have 1, 3 or 2 bytes, all of which divide the remaining 3000, so the text
        // ends at exactly 6000. With "a\n" that makes 1500 line breaks.
        while (text.size() < kVeryLong)
            text += piece;
        return text;
    }
    if (roll < 11)
        return hostilePath();
    return roll < 17 ? _dice.pick(kNumbers) : roll < 23 ? _dice.pick(kWords) : _dice.pick(kTexts);
}

std::string Mutator::hostilePath() {
    const std::string folders[] = {"../", "../../", "/../", "./.././", "..%2f", std::string(kStableSandbox) + '/'};
    const std::string& folder = _dice.pick(folders);
    // Two of the four endings are empty, so half the paths name the decoy itself. The others name
    // a file beside it.
    return folder + Sandbox::kDecoy + _dice.pick(std::array{"", "", ".png", "-new"});
}

} // namespace soak
