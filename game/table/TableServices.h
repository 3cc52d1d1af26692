// Short names for what every source of the table uses. Not for headers.
#pragma once

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "mirror/VexloGameUiData.h"
#include "table/GameSoundManager.h"
#include "table/TableTags.h"
#include "table/UIImagePaths.h"
#include "ui/kit/Fonts.h"

namespace tableServices {

inline AppCore& core() {
    return *AppCore::getDelegate();
}

inline GameSoundManager& sounds() {
    return *GameSoundManager::getInstance();
}

/// Whole seconds since 1970.
inline double now() {
    return AppCore::GetUTCTimeIntervalSince1970InSeconds();
}

inline float safeArea() {
    return core().getMaxSafeAreaFromTopAndBelow();
}

/// What comes before the at sign, or the whole id.
inline std::string userOf(const std::string& id) {
    return id.substr(0, id.find('@'));
}

/// An amount of chips as the player reads it.
std::string chipsText(long long amount);

/// For tracing why a move was refused.
void logMoveTrace(const std::string& text);

} // namespace tableServices
