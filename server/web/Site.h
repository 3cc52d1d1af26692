// What the web site holds, and the links that lead back into the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server::site {

constexpr const char* kHowToPlay = "/help/how-to-play.html";
constexpr const char* kQuestions = "/help/faq.html";
constexpr const char* kPrivacy = "/help/privacy.html";
constexpr const char* kTerms = "/help/terms.html";
constexpr const char* kSupport = "/help/support.html";
constexpr const char* kFeedback = "/help/feedback.html";
constexpr const char* kAnalyticsKeys = "/analytics/keys.ini";
constexpr const char* kAnalyticsEvents = "/analytics/events.ini";

constexpr int kAvatarCount = 9;

/// Told to each player of a game that the server's stop ended, at the next login, and on the questions page. The
/// server that the game starts for itself stops with the game, so the text holds for that one too.
constexpr const char* kGameEndedWithServer = "Your last game ended when the game server stopped. It cost you nothing.";

/// The subject that the game's own support row gives its mail.
constexpr const char* kSupportMailSubject = "Ulmek Zirn : Support";

struct File {
    std::string type;
    std::string content;
};

/// `path` is only ever compared with the known ones.
std::optional<File> fetch(const std::filesystem::path& assetFolder, const std::string& path);

std::string avatarPath(int number);
/// The PNG's bytes, if the assets have it.
std::optional<std::string> readAvatar(const std::filesystem::path& assetFolder, int number);

/// A link that makes the game run one of its actions.
std::string actionLink(std::string_view key, std::string_view value = "true");

} // namespace server::site
