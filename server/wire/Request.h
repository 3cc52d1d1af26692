// An IQ that a player sent, and the way to refuse it.
#pragma once

#include "xmpp/XmlElement.h"

#include <stdexcept>
#include <string>

namespace server {

struct Request {
    /// The bare JID that logged in. A stanza's own `from` is never believed.
    std::string player;
    std::string id;
    /// The addressee, which the reply names as its sender.
    std::string to;
    const buzz::XmlElement& query;

    std::string_view ns() const { return query.name().ns; }
    /// The name of an element of this message.
    buzz::QName name(std::string_view local) const { return {ns(), local}; }
    const std::string& text(std::string_view field) const { return query.childText(name(field)); }
    bool has(std::string_view field) const { return query.hasChild(name(field)); }
};

/// Thrown by a request's handler before it changes anything. The player reads the text.
struct Refusal : std::runtime_error {
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kConflict = 409;
    /// The player has lost track of a game in progress.
    static constexpr int kStillPlaying = 423;
    static constexpr int kServerError = 500;
    static constexpr int kNotImplemented = 501;

    explicit Refusal(const std::string& text, int code = kBadRequest) : std::runtime_error(text), code(code) {}

    int code;
};

} // namespace server
