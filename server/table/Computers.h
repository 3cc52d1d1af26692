// Who the computer players are. They have no accounts: each brings the same purse to every table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace server {

struct Computer {
    /// The node of the JID. The client tells players apart by that alone.
    std::string_view user;
    std::string_view name;
    int avatar;
    int level;
    std::int64_t chips;
};

inline constexpr std::array kComputers{
    Computer{"bot_arjun", "Arjun", 3, 4, 31'400},   Computer{"bot_meera", "Meera", 2, 7, 58'750},
    Computer{"bot_kabir", "Kabir", 5, 2, 19'200},   Computer{"bot_simran", "Simran", 4, 9, 86'300},
    Computer{"bot_rohan", "Rohan", 7, 5, 42'050},   Computer{"bot_leela", "Leela", 6, 3, 27'900},
    Computer{"bot_vikram", "Vikram", 9, 8, 64'500}, Computer{"bot_noor", "Noor", 8, 6, 35'650},
};

/// Null for a stranger.
inline const Computer* findComputer(std::string_view user) {
    const auto found = std::ranges::find(kComputers, user, &Computer::user);
    return found == kComputers.end() ? nullptr : &*found;
}

} // namespace server
