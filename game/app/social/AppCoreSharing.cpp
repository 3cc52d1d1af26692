/*
 * Composes share and invitation texts from settings and user defaults, hands them to
 * ShareViaHandler, and sends friend invitations through Facebook in batches. The general share
 * methods differ in the source, link suffix and image they give to one common helper, which picks
 * the texts and then either opens the share sheet or limits the choice to a list of apps. Failures
 * come back through the error callback, which for a missing app only leaves a flag in the shared
 * state for the table screen to report.
 */
#include "app/AppInternals.h"

#include "base/Files.h"

#include <cctype>

using namespace app;

namespace {

constexpr const char* kInvitation = "Hi, I am playing Zirn. Please come and join to play with me! ";
constexpr const char* kDefaultShareText = "Zirn";
constexpr const char* kLobbySource = "source_lobby";
constexpr const char* kPartySource = "source_party";

/// The user defaults that replace the share sheet's texts.
struct Source {
    std::string_view name;
    const char* textKey;
    const char* subjectKey;
};

constexpr Source kSources[] = {
    {kLobbySource, "sharevia_home_text", "sharevia_home_subject"},
    {kPartySource, "sharevia_party_text", "sharevia_party_subject"},
    {"source_result", "sharevia_result_text", "sharevia_result_subject"},
};

std::string linkBase() {
    return base::Settings::text("web.deep_link");
}

// The query comes without its question mark: "play_private=AB12" ends up as the link base followed
// by "?play_private=AB12".
void shareInvitation(const std::string& query) {
    ShareViaHandler::getInstance()->shareViaWhatsApp(fmt::format("{} {}?{}", kInvitation, linkBase(), query));
}

/// An empty list of apps leaves the choice to the share sheet.
void share(const std::string& source, const std::string& linkSuffix, const std::string& image, AppCore::Texts apps) {
    std::string text = kDefaultShareText;
    std::string subject = kDefaultShareText;
    // The name must match exactly. An unlisted source keeps the default for both text and subject.
    if (const Source* known = std::ranges::find(kSources, source, &Source::name); known != std::end(kSources)) {
        text = orElse(defaults().getStringForKey(known->textKey), text);
        subject = orElse(defaults().getStringForKey(known->subjectKey), subject);
    }
    // Nothing is put between link and suffix, so the suffix must bring its own separator.
    text += '\n' + orElse(defaults().getStringForKey("sharevia_url"), linkBase()) + linkSuffix;

    if (apps.empty())
        return ShareViaHandler::getInstance()->share(subject, text, image);
    // The list is a copy, so dropping an entry leaves the one in the shared state as it was.
    if (source == kPartySource)
        std::erase(apps, "WhatsApp");
    ShareViaHandler::getInstance()->shareWithApplicationList(apps, subject, text, image);
}

} // namespace

void AppCore::shareViaWhatsApp() {
    shareInvitation("");
}

void AppCore::sharePrivateTableViaWhatsApp(const std::string& inviteCode) {
    shareInvitation("play_private=" + inviteCode);
}

// Only the party source puts extra behind the link; for other sources it is dropped.
void AppCore::callShareVia(const std::string& source, const std::string& extra) {
    share(source, source == kPartySource ? extra : "", "", _state->sharing.shareAppList);
}

void AppCore::shareViaImage(const std::string& source, const std::string&, const std::string& imagePath) {
    ShareViaHandler::getInstance()->fillOnlyTextSharingApps({"messaging"});
    share(source, "", orElse(imagePath, base::writablePath() + "jx_sharecreative.png"), _state->sharing.shareAppList);
}

void AppCore::onShareCancel() {
    logError("SHARE CANCEL");
    onShareClosed();
}

void AppCore::onShareClosed() {
    logError("SHARE CLOSED");
}

void AppCore::onShareError(ErrorCode code, const std::string&) {
    logError("SHARE ERROR");
    switch (code) {
    case ErrorCode::AppMissing:
        // onTableShown reads and clears this flag, and tells the player on a private table unless
        // it has another reason to show.
        _state->sharing.shareFailed = true;
        break;
    case ErrorCode::MailNotConfigured:
        showTimedError("Mail is not properly configured", kBriefSeconds);
        onShareClosed();
        break;
    case ErrorCode::Failed:
        break;
    case ErrorCode::PermissionDenied:
        callShareVia(kLobbySource, "You think you know enough ?, let's play Zirn!");
        break;
    }
}

void AppCore::inviteFriends(const std::string& message, EnergyRewards rewards, const Texts& ids) {
    // "1234" becomes "1234@" plus the configured domain, while an address that starts with a
    // letter stays as it is. The cast keeps std::isalpha defined for negative char values.
    for (EnergyRewardStruct& reward : rewards)
        if (!reward.address.empty() && !std::isalpha(static_cast<unsigned char>(reward.address.front())))
            reward.address += '@' + base::Settings::text("domains.social");
    if (ids.empty())
        return sendInviteList(rewards);

    // Rounds up, so that a last, partly filled batch counts: if 50 ids fit a request, 120 ids give
    // (120 + 49) / 50 = 3.
    const int batches = (static_cast<int>(ids.size()) + kIdsPerAppRequest - 1) / kIdsPerAppRequest;
    sendFacebookInvite(message, ids, rewards, 0, kIdsPerAppRequest, kIdsPerAppRequest, batches);
}

// Sends one batch and, from its answer, calls itself for the next with left reduced by one. An
// answer that carries a message ends the chain. The lambda copies the lists because the answer can
// outlive this call's arguments.
void AppCore::sendFacebookInvite(const std::string& message, const Texts& ids, const EnergyRewards& rewards, int start,
                                 int end, int batch, int left) {
    // Ends the chain after the last batch. A batch of zero would also keep the rewards loop below
    // from advancing.
    if (left <= 0 || batch <= 0)
        return;
    const auto answered = [=, this](const Invite& invite) {
        if (!invite.message.empty())
            return showTimedError(invite.message, kBriefSeconds);
        // Rewards are reported only when the last batch is answered, so a chain that broke off
        // earlier reports none.
        if (left == 1)
            for (int first = 0; first < std::ssize(rewards); first += batch)
                sendInviteList(slice(rewards, first, batch));
        sendFacebookInvite(message, ids, rewards, start + batch, end + batch, batch, left - 1);
    };
    FacebookHandler::getInstance()->inviteFriend(message, slice(ids, start, end - start), answered, true);
}
