// The names under which the login and the player's choices are stored. They are part of every existing profile.
#pragma once

namespace keys {

// User defaults: who logs in.
constexpr const char* kLoginKind = "LoginKey";
constexpr const char* kGuestLogin = "GuestLoginKey";
constexpr const char* kGuestUserId = "GuestUserId";
constexpr const char* kGuestNickName = "GuestNickNameKey";
constexpr const char* kGuestAvatar = "GuestAvatarImageKey";
constexpr const char* kSocialUserId = "FB_UserIdKey";
constexpr const char* kAppleUserId = "appleuserid";
constexpr const char* kLoginBeforeApple = "loginTypeBeforeAppleLogin";

// The values of kLoginKind; kGuest is also the value of kGuestLogin.
constexpr const char* kGuest = "GUEST";
constexpr const char* kSocial = "Facebook";
constexpr const char* kGoogle = "google";
constexpr const char* kApple = "apple";

// The credential store.
constexpr const char* kUser = "user";
constexpr const char* kPassword = "pass";
constexpr const char* kSocialToken = "FB_AccessTokenKey";
constexpr const char* kAppleToken = "appleauthtoken";

// User defaults: the player's choices.
constexpr const char* kSound = "MUSIC";
constexpr const char* kVibration = "VIBRATION";
constexpr const char* kPushNotification = "PUSH NOTIFICATION";
constexpr const char* kSetNameClicked = "SETNAMECLICKED";
constexpr const char* kHouseSelection = "HOUSE_SELECTION";

// The values of kHouseSelection.
constexpr const char* kTwoHouse = "twoHouse";
constexpr const char* kMultipleHouse = "multipleHouse";

} // namespace keys
