// What the local server shares with the desktop's stand-ins for the social network and the store.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server::demo {

/// A made-up member of the social network.
struct SocialAccount {
    /// The network's user id: digits only.
    std::string_view id;
    /// UTF-8.
    std::string_view name;
    /// "female" or "male".
    std::string_view gender;
    /// The N of Avtar/avtar_N.png.
    int avatar;
    /// What the account starts with.
    std::int64_t chips;

    /// The id as the game server knows it, and the node of the player's JID: "fb_" and `id`.
    std::string userName() const;
    /// What the social login hands out, and the only password that the server takes for this account.
    std::string accessToken() const;
    /// The picture's address below LocalServer::webAddress(), such as "/pictures/avtar_3.png".
    std::string picturePath() const;
};

/// The first is the one to log in as when nobody chooses. It is friends with all the others.
std::span<const SocialAccount> socialAccounts();

/// By `id` or by userName(); null for a stranger.
const SocialAccount* findSocialAccount(std::string_view id);

/// Friendship is mutual.
std::vector<const SocialAccount*> friendsOf(const SocialAccount& account);

/// A pack of chips.
///
/// The server credits a receipt whose purchase JSON has a "productId" from this list, once for each distinct JSON
/// text: so give each purchase an "orderId" of its own. No money moves, and any signature will do.
struct Product {
    std::string_view id;
    std::int64_t chips;
    std::string_view title;
    std::string_view description;
    /// As a store formats it, such as "$0.99".
    std::string_view price;
    std::string_view currencyCode;
};

std::span<const Product> products();

/// Null for an id that the shop doesn't have.
const Product* findProduct(std::string_view id);

/// What a new player starts with.
constexpr std::int64_t kStartingChips = 25'000;
/// What a finished video pays, whatever the client claims.
constexpr std::int64_t kVideoChips = 500;
/// What a friend's gift is worth.
constexpr std::int64_t kGiftChips = 1'000;
/// The placement of the rewarded video, as the game settings name it.
constexpr std::string_view kVideoPlacement = "free_chips";

} // namespace server::demo
