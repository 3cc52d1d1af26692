// What the sources of the gifts screen share.
#pragma once

#include "app/AppCore.h"
#include "base/Clock.h"
#include "engine/Engine.h"
#include "social/gifts/SendReceiveGiftsLayer.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Fonts.h"

namespace gifts {

enum Tag {
    kPanelTag = 10101,
    kCaptionTag = 10102,
    kEmptyBoxTag = 10103,
    kCheckTag = 10104,
    kSelectAllFaceTag = 10105,
    kRowTag = 10106,
    kAllButtonFaceTag = 10107,
    kSendTabTag = 101017,
    kReceiveTabTag = 101018,
    kFlairTag = 101020,
    kNameTag = 101021,
    kDetailsTag = 101022,
    kAcceptMenuTag = 101023,
};

constexpr float kTextSize = 20;
constexpr float kSmallTextSize = 15;

constexpr const char* kOncePerDayHeading = "YOU CAN SEND ONLY 1 GIFT PER DAY PER USER";
constexpr const char* kInviteHeading = "INVITE YOUR FRIENDS";
constexpr const char* kAcceptAndSendAllCaption = "ACCEPT & SEND ALL";
constexpr const char* kCheckedPicture = "kwm_gifts_checked.png";
constexpr const char* kGreenButtonPicture = "kwm_gifts_greenbtn.png";

/// What the game server puts before an id of the social network.
constexpr std::string_view kSocialPrefix = "fb_";

inline AppCore& core() {
    return *AppCore::getDelegate();
}

/// Seconds since 1970, in steps of a millisecond.
inline double now() {
    return static_cast<double>(base::Clock::wallMillis()) / 1000;
}

/// When this friend's cool-down ends; 0 when none runs.
inline double nextGiftTime(const std::string& socialId) {
    const double time = engine::UserDefault::getInstance()->getDoubleForKey(core().friendGiftTimeKey(socialId), 0);
    return time > now() ? time : 0;
}

inline std::string textOr(const std::string& text, const char* builtIn) {
    return text.empty() ? builtIn : text;
}

inline engine::Label* captionOf(const engine::Node* face) {
    return face->getChildByTag<engine::Label>(kCaptionTag);
}

/// Gives a button's face another size and its caption another colour.
inline engine::Node* restyled(engine::Node* face, engine::Size size, engine::Color color = engine::color::kWhite) {
    constexpr float kCaptionMargin = 9;
    face->setContentSize(size);
    shrunkToWidth(captionOf(face), size.width - 2 * kCaptionMargin)->setPosition(size.center());
    captionOf(face)->setColor(color);
    return face;
}

} // namespace gifts
