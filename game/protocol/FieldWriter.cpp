/*
 * Appends fields through add(), which takes the namespace from the parent element, so nested
 * fields stay in the message's namespace.
 */
#include "protocol/FieldWriter.h"

namespace wire {

FieldWriter FieldWriter::add(std::string_view name, std::string_view text) const {
    return FieldWriter(_element.add({_element.name().ns, name}, text));
}

void FieldWriter::addNumber(std::string_view name, int number) const {
    add(name, std::to_string(number));
}

// Presence alone is the flag: an unset one leaves no element behind.
void FieldWriter::addFlag(std::string_view name, bool isSet) const {
    if (isSet)
        add(name);
}

void FieldWriter::addUnlessEmpty(std::string_view name, std::string_view text) const {
    if (!text.empty())
        add(name, text);
}

// Unlike addUnlessEmpty(), this writes an element for an empty text too, so the count is kept.
void FieldWriter::addEach(std::string_view name, const std::vector<std::string>& texts) const {
    for (const std::string& text : texts)
        add(name, text);
}

} // namespace wire
