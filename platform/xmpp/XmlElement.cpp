/*
 * Searches, changes and compares the element tree. Lookups walk the attributes or children in
 * order and take the first match; a miss gives null, or a shared empty string where a text is
 * returned. A child added by name shares its parent's namespace string when the two are equal.
 */
#include "xmpp/XmlElement.h"

#include <utility>

namespace buzz {
namespace {

// Static, so the reference that attr and childText return outlives the call.
const std::string& noText() {
    static const std::string text;
    return text;
}

} // namespace

XmlElement::XmlElement(const QName& name, std::string_view text)
    : _ns(std::make_shared<const std::string>(name.ns)), _local(name.local), _text(text) {}

XmlElement& XmlElement::setText(std::string_view text) {
    _text = text;
    return *this;
}

const XmlElement::Attribute* XmlElement::findAttr(const QName& name) const {
    for (const Attribute& attribute : _attributes) {
        if (QName(attribute.ns, attribute.local) == name)
            return &attribute;
    }
    return nullptr;
}

const std::string& XmlElement::attr(const QName& name) const {
    const Attribute* attribute = findAttr(name);
    return attribute ? attribute->value : noText();
}

XmlElement& XmlElement::setAttr(const QName& name, std::string_view value) {
    // The cast is allowed because this method isn't const, so the attribute it found isn't either.
    if (const Attribute* attribute = findAttr(name))
        const_cast<Attribute*>(attribute)->value = value;
    else
        _attributes.push_back({std::string(name.ns), std::string(name.local), std::string(value)});
    return *this;
}

const XmlElement* XmlElement::child(const QName& name) const {
    const NamedChildren matches = children(name);
    return matches.empty() ? nullptr : &*matches;
}

XmlElement* XmlElement::child(const QName& name) {
    // Without as_const this overload would call itself.
    return const_cast<XmlElement*>(std::as_const(*this).child(name));
}

const std::string& XmlElement::childText(const QName& name) const {
    const XmlElement* found = child(name);
    return found ? found->_text : noText();
}

XmlElement& XmlElement::add(const QName& name, std::string_view text) {
    if (name.ns == *_ns)
        return _children.emplace_back(_ns, name.local).setText(text);
    return _children.emplace_back(name, text);
}

XmlElement& XmlElement::add(XmlElement child) {
    return _children.emplace_back(std::move(child));
}

XmlElement& XmlElement::declareNamespace() {
    _declaresNamespace = true;
    return *this;
}

// Namespaces are compared as text, not by pointer, and _declaresNamespace is left out since it
// only affects printing. Attribute order counts: a, b differs from b, a.
bool XmlElement::operator==(const XmlElement& other) const {
    return name() == other.name() && _text == other._text && _attributes == other._attributes &&
           _children == other._children;
}

} // namespace buzz
