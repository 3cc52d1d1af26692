// A player's profile card: what a card request asks for, and where its reply is written.
#pragma once

#include <optional>
#include <string>

struct VCardInfoStrt {
    /// The folder for the picture. Becomes the file's full path once a reply's picture has been written.
    std::string imagePath;
    /// The picture to store, up to its first zero byte. Without it, `photoBase64` is sent as it is.
    std::optional<std::string> photoBytes;
    std::string photoBase64;
    std::string nickname;
    /// Whose card it is.
    std::string id;
    std::string domain;
    /// The picture's address. For a social-network player it is Base64-encoded.
    std::string url;
    /// Whom to ask instead of the game service.
    std::string jid;
};
