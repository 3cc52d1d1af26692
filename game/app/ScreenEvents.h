// The announcements that a screen has come on display, and waiting for them.
#pragma once

#include "engine/core/Events.h"

constexpr const char* kLobbyShownEvent = "ShowMainScene";
constexpr const char* kTableShownEvent = "ShowGameScene";

/// Runs `then` at the next announcement. The first to hear it also removes all others who wait for it.
inline void onceShown(const char* event, std::function<void()> then) {
    engine::events().listenOnce(event, [event, then = std::move(then)] {
        engine::events().removeAll(event);
        if (then)
            then();
    });
}
