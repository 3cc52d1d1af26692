// Cuts the bytes of an XMPP stream into its header and its stanzas.
#pragma once

#include "xmpp/XmlElement.h"

#include <optional>

namespace buzz {

class XmlTreeBuilder;

struct XmlLimits {
    /// Also bounds the stream header and any unfinished tag.
    std::size_t stanzaBytes = 1 << 20;
    /// The stanza itself is level 1.
    std::size_t depth = 32;
};

/// Bytes may be split anywhere. No caller's code runs inside the parser, so a reader that throws can't harm it.
class XmlStreamParser {
public:
    /// What one piece of input completed, in this order.
    struct Batch {
        /// The opening tag of the stream. It alone keeps its "xmlns" as an attribute.
        std::optional<XmlElement> header;
        std::vector<XmlElement> stanzas;
        /// The closing tag of the stream came. Whatever follows is ignored.
        bool ended = false;
        /// Why the stream can't be read on: bad XML, a DTD or a broken limit. Empty while all is well; once set, every
        /// later batch has it too.
        std::string error;
    };

    explicit XmlStreamParser(XmlLimits limits = {});
    ~XmlStreamParser();

    Batch feed(std::string_view bytes);
    /// What it was fed since the last whole stanza, or the header: the part of a stanza that it holds for now.
    std::size_t unfinishedBytes() const;
    /// Expects a new stream.
    void reset();

private:
    XmlLimits _limits;
    std::unique_ptr<XmlTreeBuilder> _builder;
};

} // namespace buzz
