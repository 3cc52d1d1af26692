// A namespace-aware XML tree: built, searched, printed and parsed.
#pragma once

#include "xmpp/QName.h"

#include <iosfwd>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace buzz {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value: copies are deep. References to children stay valid while more are added.
/// An element has one text, all its character data joined, which is printed before its children.
class XmlElement {
public:
    struct Attribute {
        std::string ns;
        std::string local;
        std::string value;

        bool operator==(const Attribute&) const = default;
    };
    /// The elements of a tree share the text of their namespace.
    using Namespace = std::shared_ptr<const std::string>;
    class NamedChildren;

    explicit XmlElement(const QName& name, std::string_view text = {});
    XmlElement(Namespace ns, std::string_view local) : _ns(std::move(ns)), _local(local) {}

    /// One element, as if it stood in a stream whose default namespace is `outerNamespace`. Throws XmlError.
    static XmlElement parse(std::string_view xml, std::string_view outerNamespace = NS_CLIENT);

    /// Views this element.
    QName name() const { return {*_ns, _local}; }
    bool is(const QName& other) const { return name() == other; }

    const std::string& text() const { return _text; }
    XmlElement& setText(std::string_view text);

    /// In the order they were set. Namespace declarations are not among them.
    const std::vector<Attribute>& attributes() const { return _attributes; }
    /// Empty when absent.
    const std::string& attr(const QName& name) const;
    const std::string& attr(std::string_view local) const { return attr(QName({}, local)); }
    bool hasAttr(const QName& name) const { return findAttr(name) != nullptr; }
    bool hasAttr(std::string_view local) const { return hasAttr(QName({}, local)); }
    /// Replaces the value in its place, or adds the attribute last. Returns this element.
    XmlElement& setAttr(const QName& name, std::string_view value);
    XmlElement& setAttr(std::string_view local, std::string_view value) { return setAttr(QName({}, local), value); }

    const std::list<XmlElement>& children() const { return _children; }
    /// The direct children of that name, in document order, for a range-for.
    NamedChildren children(const QName& name) const;
    /// The first direct child of that name, or null.
    const XmlElement* child(const QName& name) const;
    XmlElement* child(const QName& name);
    bool hasChild(const QName& name) const { return child(name) != nullptr; }
    /// The text of the first direct child of that name; empty when there is none.
    const std::string& childText(const QName& name) const;

    /// Appends a child and returns the child.
    XmlElement& add(const QName& name, std::string_view text = {});
    XmlElement& add(XmlElement child);

    /// Prints xmlns here even where it would be inherited. Returns this element.
    XmlElement& declareNamespace();

    /// The XML text, as it would stand in a stream whose default namespace is `outerNamespace`: double quotes,
    /// `<empty/>`, and xmlns after the attributes wherever the namespace changes.
    std::string Str(std::string_view outerNamespace = NS_CLIENT) const;
    void appendTo(std::string& out, std::string_view outerNamespace = NS_CLIENT) const;

    /// The same names, texts, attributes and children in the same order, however namespaces were declared.
    bool operator==(const XmlElement& other) const;

private:
    friend class XmlTreeBuilder;

    const Attribute* findAttr(const QName& name) const;

    Namespace _ns;
    std::string _local;
    std::string _text;
    std::vector<Attribute> _attributes;
    std::list<XmlElement> _children;
    bool _declaresNamespace = false;
};

class XmlElement::NamedChildren {
public:
    using Position = std::list<XmlElement>::const_iterator;

    NamedChildren(Position first, Position last, const QName& name) : _at(first), _last(last), _name(name) { seek(); }

    // The range is its own iterator.
    NamedChildren begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool empty() const { return _at == _last; }
    bool operator==(std::default_sentinel_t) const { return empty(); }
    const XmlElement& operator*() const { return *_at; }
    NamedChildren& operator++() {
        ++_at;
        seek();
        return *this;
    }

private:
    void seek() {
        while (_at != _last && !_at->is(_name))
            ++_at;
    }

    Position _at;
    Position _last;
    QName _name;
};

inline XmlElement::NamedChildren XmlElement::children(const QName& name) const {
    return {_children.begin(), _children.end(), name};
}

/// Appends `value` so that it reads back unchanged between double quotes. Control characters that XML can't carry
/// are left out.
void appendEscapedAttribute(std::string& out, std::string_view value);

std::ostream& operator<<(std::ostream& out, const XmlElement& element);

} // namespace buzz
