// Spoils valid stanzas.
#pragma once

#include "Run.h"
#include "xmpp/XmlElement.h"

namespace soak {

class Mutator {
public:
    /// Absolute paths in the fields lead into `outside`. That folder and the `webAddress` are new in every run, so
    /// neither the choices nor the trace may see them: they see a stable name in their place.
    Mutator(Dice& dice, const std::filesystem::path& outside, const std::string& webAddress);

    /// With a few of its elements changed, emptied, dropped or repeated. Nearly always still well-formed.
    std::string mutate(const std::string& xml);

private:
    std::string mutateStable(const std::string& xml);
    /// Appends a copy of `element` to `parent`, spoiling the element that is `countdown` places on in document order.
    void copy(const buzz::XmlElement& element, buzz::XmlElement& parent, int& countdown);
    void spoil(const buzz::XmlElement& element, buzz::XmlElement& parent);
    void spoilEnvelope(buzz::XmlElement& stanza);
    void rememberValues(const buzz::XmlElement& element);
    std::string valueFor(const std::string& valid);
    std::string hostileText();
    std::string hostilePath();

    struct Alias {
        std::string real;
        std::string stable;
    };

    Dice& _dice;
    std::vector<Alias> _aliases;
    /// Of the stanza in hand, one for each element.
    std::vector<std::string> _values;
};

} // namespace soak
