// The rows that the settings panel knows. A row's name is its caption, and a switch's name is also its stored key.
#pragma once

#include "app/DefaultsKeys.h"

#include <string_view>

namespace settings {

enum class RowKind { Section = 0, Switch = 1, Link = 2, Account = 3, Version = 5 };

constexpr const char* kSoundSection = "SOUND SETTINGS";

constexpr const char* kPushNotification = keys::kPushNotification;
constexpr const char* kVibration = keys::kVibration;
/// Despite its name, it is what silences the game's sound effects.
constexpr const char* kMusic = keys::kSound;
constexpr const char* kEffect = "EFFECT";
constexpr const char* kProfiler = "APP PROFILER";

constexpr const char* kHowToPlay = "HOW TO PLAY";
constexpr const char* kFaq = "FAQ";
constexpr const char* kPrivacy = "LEGAL/PRIVACY";
constexpr const char* kTerms = "TERMS & CONDITIONS";
constexpr const char* kSupport = "HELP & SUPPORT";
constexpr const char* kRateUs = "RATE US";
constexpr const char* kChangeName = "CHANGE USER NAME";
constexpr const char* kLogFile = "DEBUG LOG FILE";

constexpr const char* kLogout = "LOGOUT";

/// A name that is unknown counts as a section.
inline RowKind kindOf(std::string_view name) {
    for (const char* row : {kPushNotification, kVibration, kMusic, kEffect, kProfiler})
        if (name == row)
            return RowKind::Switch;
    for (const char* row : {kHowToPlay, kFaq, kPrivacy, kTerms, kSupport, kRateUs, kChangeName, kLogFile})
        if (name == row)
            return RowKind::Link;
    return name == kLogout ? RowKind::Account : RowKind::Section;
}

/// One of the rows that the sound section folds away.
inline bool isSoundRow(std::string_view name) {
    return name == kMusic || name == kEffect;
}

} // namespace settings
