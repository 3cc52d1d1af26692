// Writing a message: appends fields to an element, in that element's namespace.
#pragma once

#include "xmpp/XmlElement.h"

#include <string>
#include <vector>

namespace wire {

class FieldWriter {
public:
    explicit FieldWriter(buzz::XmlElement& element) : _element(element) {}

    /// Appends a field and returns its writer.
    FieldWriter add(std::string_view name, std::string_view text = {}) const;
    void addNumber(std::string_view name, int number) const;
    void addFlag(std::string_view name, bool isSet) const;
    void addUnlessEmpty(std::string_view name, std::string_view text) const;
    void addEach(std::string_view name, const std::vector<std::string>& texts) const;

    buzz::XmlElement& element() const { return _element; }

private:
    buzz::XmlElement& _element;
};

} // namespace wire
