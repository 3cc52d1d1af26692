/*
 * Looks up the fields of a received message without a test for absence at every level. Each lookup
 * yields another view, and one without an element answers with empty text or an empty range, so a
 * chain of lookups can run to its end. The helpers for sender and type dereference their stanza,
 * which must not be null, while queryOf() and the error readers accept null.
 */
#include "protocol/Fields.h"

#include "xmpp/Jid.h"

namespace wire {
namespace {

// Accessors return references, so the empty answer needs an object that outlives the call.
const std::string kNoText;

} // namespace

BadNumber::BadNumber(std::string_view field) : std::runtime_error("No number in the field " + std::string(field)) {}

const buzz::XmlElement* Fields::find(std::string_view name) const {
    return _element ? _element->child({_ns, name}) : nullptr;
}

Fields::Range Fields::all(std::string_view name) const {
    const buzz::QName wanted(_ns, name);
    return {_element ? _element->children(wanted) : buzz::XmlElement::NamedChildren({}, {}, wanted), _ns};
}

const std::string& Fields::text() const {
    return _element ? _element->text() : kNoText;
}

const std::string& Fields::attribute(std::string_view name) const {
    return _element ? _element->attr(name) : kNoText;
}

std::vector<std::string> Fields::texts(std::string_view name) const {
    std::vector<std::string> texts;
    for (const Fields field : all(name))
        texts.push_back(field.text());
    return texts;
}

void Fields::read(std::string_view name, std::string& value) const {
    if (const buzz::XmlElement* field = find(name))
        value = field->text();
}

Fields queryOf(const buzz::XmlElement* iq, std::string_view ns) {
    return Fields(iq, ns)["query"];
}

const std::string& senderOf(const buzz::XmlElement* stanza) {
    return stanza->attr("from");
}

std::string bareSenderOf(const buzz::XmlElement* stanza) {
    return buzz::Jid(senderOf(stanza)).bare().Str();
}

bool isResult(const buzz::XmlElement* iq) {
    return iq->attr("type") == "result";
}

bool isSet(const buzz::XmlElement* iq) {
    return iq->attr("type") == "set";
}

std::string errorText(const buzz::XmlElement* iq, std::string_view ns, std::string_view fallback) {
    // An `error` that is present but empty yields its empty text, not the fallback.
    const Fields error = Fields(iq, ns)["error"];
    return error ? error.text() : std::string(fallback);
}

std::string errorTextAnywhere(const buzz::XmlElement* iq, std::string_view ns, std::string_view fallback) {
    const Fields query = queryOf(iq, ns);
    // Order of preference: the error beside the query, the one inside it, then `fallback`. Without
    // a query this starts empty, which drops the fallback.
    std::string inside(query ? fallback : std::string_view());
    query.read("error", inside);
    return errorText(iq, ns, inside);
}

} // namespace wire
