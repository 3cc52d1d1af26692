/*
 * Turns the bytes of one XML stream into a header and finished stanzas, however the bytes are cut
 * up. feed() passes slices to expat, whose events come back through call() into the handlers;
 * these fill _batch, which feed() hands out and empties. _levels follows the open elements and
 * _bindings the namespaces in force, and both shrink as tags close. The first error sticks: later
 * input is ignored and the error repeated until reset() makes a new builder. XmlElement::parse
 * takes the same path by wrapping its text in a stream.
 */
#include "xmpp/XmlStreamParser.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace buzz {
namespace {

constexpr std::string_view kDeclaration = "xmlns";
constexpr std::string_view kPrefixDeclaration = "xmlns:";
// Input is parsed in slices, so that the size limit acts before a huge piece has been buffered.
constexpr std::size_t kSliceBytes = 16 * std::size_t{1024};
// Each prefixed name searches the bindings, so a flood of them would cost quadratic time.
constexpr std::size_t kMaxBindings = 256;

// Thrown while an event is handled; call() catches it and makes the reason the batch's error.
struct Refusal {
    const char* reason;
};

} // namespace

/// Builds trees from expat's events. Prefixes are resolved here: expat's own namespace mode copies the namespace into
/// every name, where an element of ours only takes a share in its parent's.
class XmlTreeBuilder {
public:
    explicit XmlTreeBuilder(XmlLimits limits) : _limits(limits) {
        if (!_expat)
            throw std::bad_alloc();
        XML_SetUserData(_expat.get(), this);
        XML_SetElementHandler(_expat.get(), &call<&XmlTreeBuilder::onStart>, &call<&XmlTreeBuilder::onEnd>);
        XML_SetCharacterDataHandler(_expat.get(), &call<&XmlTreeBuilder::onText>);
        XML_SetStartDoctypeDeclHandler(_expat.get(), &call<&XmlTreeBuilder::onDoctype>);
#ifdef VEXLO_EXPAT_HAS_REPARSE_DEFERRAL
        // Otherwise expat may sit on the last piece of a split stanza until more bytes come.
        XML_SetReparseDeferralEnabled(_expat.get(), XML_FALSE);
#endif
        // These two stay at the bottom, as onEnd cuts the list back no further than the closing
        // tag found it. The empty one leaves unprefixed names without a namespace until an xmlns
        // is declared.
        bind("xml", NS_XML);
        bind("", "");
    }

    XmlStreamParser::Batch feed(std::string_view bytes) {
        while (!bytes.empty() && !_ended && _error.empty()) {
            const std::string_view slice = bytes.substr(0, kSliceBytes);
            bytes.remove_prefix(slice.size());
            parse(slice);
        }
        // Stanzas finished before an error are still handed out with it.
        _batch.error = _error;
        return std::exchange(_batch, {});
    }

    std::size_t unfinishedBytes() const {
        // Counts from the end of the last finished top-level item: with 900 bytes fed and
        // _stanzaStart at 700, 200 are unfinished.
        return _ended || !_error.empty() ? 0 : _bytesFed - _stanzaStart;
    }

private:
    struct Binding {
        std::string prefix;
        XmlElement::Namespace ns;
    };
    struct Level {
        XmlElement* element; // Null for the stream itself.
        // How many bindings were in force before this element's tag.
        std::size_t outerBindings;
    };

    /// No exception may unwind through expat's frames.
    template <auto handler, class... Arguments>
    static void call(void* userData, Arguments... arguments) noexcept {
        auto& self = *static_cast<XmlTreeBuilder*>(userData);
        // Expat may still deliver an event after being stopped, such as the end of an empty
        // element whose start was refused. onEnd would then close the wrong level.
        if (!self._error.empty())
            return;
        try {
            (self.*handler)(arguments...);
        } catch (const Refusal& refusal) {
            self.stop(refusal.reason);
        } catch (const std::bad_alloc&) {
            self.stop("out of memory");
        }
    }

    void stop(const char* reason) {
        _error = reason;
        XML_StopParser(_expat.get(), XML_FALSE);
    }

    void parse(std::string_view slice) {
        const XML_Status status = XML_Parse(_expat.get(), slice.data(), static_cast<int>(slice.size()), XML_FALSE);
        // _stanzaStart may already lie within this slice, so the count must grow before the
        // unsigned subtraction below, which would otherwise wrap.
        _bytesFed += slice.size();
        // Checked ahead of the status: after stop(), expat's own message would hide the reason,
        // and once the stream has ended, trailing bytes don't matter.
        if (_ended || !_error.empty())
            return;
        // The size check is for a stanza still open: with a limit of 20000 and _stanzaStart at
        // 100, 16384 bytes fed leave 16284 and pass, 32768 leave 32668 and fail.
        if (status != XML_STATUS_OK)
            _error = XML_ErrorString(XML_GetErrorCode(_expat.get()));
        else if (_bytesFed - _stanzaStart > _limits.stanzaBytes)
            _error = "stanza too large";
    }

    /// Called at the end of whatever stands directly in the stream.
    void passTopLevelItem() {
        // Expat gives the position of the present event, so this must run inside a handler: a
        // closing tag of 10 bytes at offset 690 gives 700.
        const auto end =
            static_cast<std::size_t>(XML_GetCurrentByteIndex(_expat.get()) + XML_GetCurrentByteCount(_expat.get()));
        // Catches an oversized item that is complete before parse() gets to its own check.
        if (end - std::exchange(_stanzaStart, end) > _limits.stanzaBytes)
            throw Refusal{"stanza too large"};
    }

    void bind(std::string_view prefix, std::string_view ns) {
        if (_bindings.size() == kMaxBindings)
            throw Refusal{"too many namespaces"};
        _bindings.push_back({std::string(prefix), std::make_shared<const std::string>(ns)});
    }

    /// Takes the prefix off `name` and returns its namespace.
    const XmlElement::Namespace& resolve(std::string_view& name) const {
        std::string_view prefix;
        // stream:features gives the prefix stream and leaves features in name; :a, a: and a:b:c
        // are refused.
        if (const auto colon = std::ranges::find(name, ':'); colon != name.end()) {
            prefix = {name.begin(), colon};
            name = {colon + 1, name.end()};
            if (prefix.empty() || name.empty() || name.find(':') != std::string_view::npos)
                throw Refusal{"malformed name"};
        }
        // Newest first, so an inner declaration hides an outer one.
        for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
            if (binding->prefix == prefix)
                return binding->ns;
        }
        throw Refusal{"unbound prefix"};
    }

    /// Binds the namespaces that a tag declares, and counts its other attributes.
    std::size_t bindDeclarations(const char** attributes) {
        std::size_t others = 0;
        // Names and values alternate up to a null: id, 7, xmlns, urn:x, null binds one namespace
        // and returns 1.
        for (; *attributes; attributes += 2) {
            const std::string_view name = attributes[0];
            if (name == kDeclaration)
                bind({}, attributes[1]);
            else if (name.starts_with(kPrefixDeclaration))
                bind(name.substr(kPrefixDeclaration.size()), attributes[1]);
            else
                ++others;
        }
        return others;
    }

    void copyAttributes(const char** attributes, XmlElement& element, bool isHeader) const {
        for (; *attributes; attributes += 2) {
            std::string_view name = attributes[0];
            // The header keeps its xmlns as an attribute, since its own name may be prefixed and
            // then wouldn't show the default namespace.
            if ((name == kDeclaration && !isHeader) || name.starts_with(kPrefixDeclaration))
                continue;
            XmlElement::Attribute& attribute = element._attributes.emplace_back();
            // An attribute without a prefix has no namespace, not the default one. resolve() also
            // shortens name, so it must run before the local part is stored.
            if (name.find(':') != std::string_view::npos)
                attribute.ns = *resolve(name);
            attribute.local.append(name);
            attribute.value.append(attributes[1]);
        }
    }

    void onStart(const char* tag, const char** attributes) {
        // The stream counts as a level: with a depth of 2, a stanza may hold children but no
        // grandchildren.
        if (_levels.size() > _limits.depth)
            throw Refusal{"stanza too deep"};
        const std::size_t outerBindings = _bindings.size();
        // Comes before resolve(), because a tag may use a prefix it declares itself and because a
        // later bind could move the storage that ns refers into.
        const std::size_t attributeCount = bindDeclarations(attributes);
        std::string_view local = tag;
        const XmlElement::Namespace& ns = resolve(local);

        if (_levels.empty()) {
            XmlElement header(ns, local);
            copyAttributes(attributes, header, true);
            // The header ends with its opening tag, so the first stanza's size is counted from
            // here.
            passTopLevelItem();
            _batch.header = std::move(header);
            _levels.push_back({nullptr, outerBindings});
            return;
        }
        XmlElement* parent = _levels.back().element;
        // The pointers in _levels hold because children live in a list, and _stanza is replaced
        // only when no stanza is open.
        XmlElement& element = parent ? parent->_children.emplace_back(ns, local) : _stanza.emplace(ns, local);
        if (attributeCount > 0) {
            element._attributes.reserve(attributeCount);
            copyAttributes(attributes, element, false);
        }
        _levels.push_back({&element, outerBindings});
    }

    void onEnd(const char*) {
        _bindings.resize(_levels.back().outerBindings);
        _levels.pop_back();
        // Only the stream is left open, so this tag closed a whole stanza.
        if (_levels.size() == 1) {
            passTopLevelItem();
            _batch.stanzas.push_back(std::move(*_stanza));
        } else if (_levels.empty()) {
            _ended = _batch.ended = true;
        }
    }

    void onText(const char* text, int length) {
        // Expat may split one text over several calls, hence the append.
        if (XmlElement* element = _levels.back().element)
            element->_text.append(text, static_cast<std::size_t>(length));
        else
            passTopLevelItem(); // White space that keeps the connection alive.
    }

    // Refused at its start, before it can declare an entity.
    void onDoctype(const char*, const char*, const char*, int) {
        throw Refusal{"DTD refused"};
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _expat{XML_ParserCreate("UTF-8"), &XML_ParserFree};
    XmlLimits _limits;
    std::vector<Binding> _bindings;
    std::vector<Level> _levels;
    std::optional<XmlElement> _stanza;
    XmlStreamParser::Batch _batch;
    std::size_t _bytesFed = 0;
    std::size_t _stanzaStart = 0;
    bool _ended = false;
    std::string _error;
};

XmlStreamParser::XmlStreamParser(XmlLimits limits) : _limits(limits) {
    reset();
}

XmlStreamParser::~XmlStreamParser() = default;

XmlStreamParser::Batch XmlStreamParser::feed(std::string_view bytes) {
    return _builder->feed(bytes);
}

std::size_t XmlStreamParser::unfinishedBytes() const {
    return _builder->unfinishedBytes();
}

void XmlStreamParser::reset() {
    // A new builder, because an expat parser stopped for good can't take more input.
    _builder = std::make_unique<XmlTreeBuilder>(_limits);
}

XmlElement XmlElement::parse(std::string_view xml, std::string_view outerNamespace) {
    std::string stream = "<stream xmlns=\"";
    appendEscapedAttribute(stream, outerNamespace);
    stream.append("\">").append(xml).append("</stream>");

    XmlStreamParser::Batch batch = XmlStreamParser().feed(stream);
    if (!batch.error.empty())
        throw XmlError(batch.error);
    // Two elements or an empty text fail here. So does an unclosed comment, which swallows the
    // closing tag and leaves ended false without an error.
    if (!batch.ended || batch.stanzas.size() != 1)
        throw XmlError("not exactly one element");
    return std::move(batch.stanzas.front());
}

} // namespace buzz
