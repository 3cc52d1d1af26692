// Reading a message: its fields are child elements in its own namespace, found by name, the first one counting.
#pragma once

#include "base/Text.h"
#include "xmpp/XmlElement.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace wire {

/// A field that must hold a number doesn't. The whole message is then dropped.
class BadNumber : public std::runtime_error {
public:
    explicit BadNumber(std::string_view field);
};

/// The number that the text begins with. "nan" and "inf" are none: they would poison every timer they reach.
template <class Number>
std::optional<Number> finiteNumber(std::string_view text) {
    const std::optional<Number> number = base::leadingNumber<Number>(text);
    if constexpr (std::is_floating_point_v<Number>) {
        if (number && !std::isfinite(*number))
            return std::nullopt;
    }
    return number;
}

/// Throws BadNumber, which names `field`, unless the text begins with a number that fits.
template <class Number>
Number strictNumber(std::string_view text, std::string_view field) {
    if (const std::optional<Number> number = finiteNumber<Number>(text))
        return *number;
    throw BadNumber(field);
}

/// A view of an element that may be absent. An absent one has no fields, so readers needn't test at every level.
class Fields {
public:
    class Range;

    Fields(const buzz::XmlElement* element, std::string_view ns) : _element(element), _ns(ns) {}

    explicit operator bool() const { return _element != nullptr; }

    Fields operator[](std::string_view name) const { return {find(name), _ns}; }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// Every field of that name, in document order.
    Range all(std::string_view name) const;

    /// These are empty for whatever is absent.
    const std::string& text() const;
    const std::string& text(std::string_view name) const { return (*this)[name].text(); }
    const std::string& attribute(std::string_view name) const;
    std::vector<std::string> texts(std::string_view name) const;

    /// Leaves `value` at its default when the field is absent.
    void read(std::string_view name, std::string& value) const;

    /// Leaves `value` at its default when the field is absent, and throws BadNumber when it holds no number.
    template <class Number>
    void readStrict(std::string_view name, Number& value) const {
        if (const buzz::XmlElement* field = find(name))
            value = strictNumber<Number>(field->text(), name);
    }

    /// 0 when the field is absent or holds no number.
    template <class Number>
    Number lenient(std::string_view name) const {
        return finiteNumber<Number>(text(name)).value_or(0);
    }

private:
    const buzz::XmlElement* find(std::string_view name) const;

    const buzz::XmlElement* _element;
    std::string_view _ns;
};

/// For a range-for; it is its own iterator.
class Fields::Range {
public:
    Range(buzz::XmlElement::NamedChildren elements, std::string_view ns) : _elements(elements), _ns(ns) {}

    Range begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return _elements.empty(); }
    Fields operator*() const { return {&*_elements, _ns}; }
    void operator++() { ++_elements; }

private:
    buzz::XmlElement::NamedChildren _elements;
    std::string_view _ns;
};

Fields queryOf(const buzz::XmlElement* iq, std::string_view ns);

const std::string& senderOf(const buzz::XmlElement* stanza);
/// Empty when the sender is no JID.
std::string bareSenderOf(const buzz::XmlElement* stanza);

/// A new record whose `from` is the stanza's sender.
template <class Record>
std::unique_ptr<Record> recordFrom(const buzz::XmlElement* stanza) {
    auto record = std::make_unique<Record>();
    record->from = senderOf(stanza);
    return record;
}

bool isResult(const buzz::XmlElement* iq);
bool isSet(const buzz::XmlElement* iq);

/// Why a request was refused: the `error` beside the query, or else `fallback`.
std::string errorText(const buzz::XmlElement* iq, std::string_view ns, std::string_view fallback = {});
/// The same, but an `error` inside the query comes next, and `fallback` only if there is a query.
std::string errorTextAnywhere(const buzz::XmlElement* iq, std::string_view ns, std::string_view fallback);

} // namespace wire
