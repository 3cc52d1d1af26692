#include "server/Demo.h"

#include "server/web/Site.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace server::demo {
namespace {

// No id is part of another: the client leaves out a friend whose id occurs in the player's own user name.
constexpr std::array kAccounts{
    SocialAccount{"100001", "Asha Verma", "female", 2, kStartingChips},
    SocialAccount{"100002", "Ben Carter", "male", 3, 48'200},
    SocialAccount{"100003", "प्रिया शर्मा", "female", 4, 1'265'000},
    SocialAccount{"100004", "Maximilian Alexander Featherstonehaugh-Cholmondeley", "male", 5, 9'750},
    SocialAccount{"100005", "Мария Иванова", "female", 6, 132'400},
    SocialAccount{"100006", "ਗੁਰਪ੍ਰੀਤ ਸਿੰਘ", "male", 7, 76'000},
    SocialAccount{"100007", "Zoë O'Brien", "female", 8, 18'300},
    SocialAccount{"100008", "李明", "male", 1, 310'500},
};

constexpr std::array kProducts{
    Product{"chips_10k", 10'000, "10,000 Chips", "A handful of chips", "$0.99", "USD"},
    Product{"chips_35k", 35'000, "35,000 Chips", "A stack of chips", "$2.99", "USD"},
    Product{"chips_75k", 75'000, "75,000 Chips", "A bag of chips", "$4.99", "USD"},
    Product{"chips_200k", 200'000, "200,000 Chips", "A case of chips", "$9.99", "USD"},
    Product{"chips_500k", 500'000, "500,000 Chips", "A vault of chips", "$19.99", "USD"},
};

} // namespace

std::string SocialAccount::userName() const {
    return fmt::format("fb_{}", id);
}

std::string SocialAccount::accessToken() const {
    return fmt::format("demo-token-{}", id);
}

std::string SocialAccount::picturePath() const {
    return site::avatarPath(avatar);
}

std::span<const SocialAccount> socialAccounts() {
    return kAccounts;
}

const SocialAccount* findSocialAccount(std::string_view id) {
    const auto found = std::ranges::find_if(
        kAccounts, [id](const SocialAccount& account) { return account.id == id || account.userName() == id; });
    return found == kAccounts.end() ? nullptr : &*found;
}

std::vector<const SocialAccount*> friendsOf(const SocialAccount& account) {
    // Everybody knows the first account and their own neighbours in the list.
    const auto own = findSocialAccount(account.id) - kAccounts.data();
    std::vector<const SocialAccount*> friends;
    for (const SocialAccount& other : kAccounts) {
        const auto index = &other - kAccounts.data();
        if (index != own && (own == 0 || index == 0 || index == own - 1 || index == own + 1))
            friends.push_back(&other);
    }
    return friends;
}

std::span<const Product> products() {
    return kProducts;
}

const Product* findProduct(std::string_view id) {
    const auto found = std::ranges::find(kProducts, id, &Product::id);
    return found == kProducts.end() ? nullptr : &*found;
}

} // namespace server::demo
