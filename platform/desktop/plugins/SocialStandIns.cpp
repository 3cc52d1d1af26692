// The social network: its members are the accounts that the local server knows.
#include "base/Text.h"
#include "desktop/plugins/SimulationBox.h"
#include "desktop/plugins/StandIn.h"
#include "engine/storage/UserDefault.h"
#include "sdk/plugin/Json.h"
#include "sdk/plugin/PluginListeners.h"
#include "sdk/plugin/Vocabulary.h"
#include "server/Demo.h"

#include <fmt/format.h>

namespace desktop {
namespace {

namespace demo = server::demo;
using demo::SocialAccount;
using plugin::event::kAction;

// The session outlives the process, as the real network's does.
constexpr char kAccountKey[] = "SimulatedSocialAccount";
// A list joined by commas, as the login passed it and requestForPermission extended it.
constexpr char kPermissionsKey[] = "SimulatedSocialPermissions";
constexpr std::size_t kMostNamesListed = 3;
constexpr char kNothingLeaves[] = "Nothing leaves this computer.";

// Looked up anew for every call, so a login or logout takes effect at once. Null means logged out,
// also when the stored id belongs to no known account.
const SocialAccount* currentAccount() {
    return demo::findSocialAccount(engine::UserDefault::getInstance()->getStringForKey(kAccountKey));
}

// Both values are written together, so the permissions of one account don't stay behind for the
// next. Logging out writes two empty texts.
void setSession(std::string_view accountId, std::string_view permissions) {
    engine::UserDefault::getInstance()->setStringForKey(kAccountKey, accountId);
    engine::UserDefault::getInstance()->setStringForKey(kPermissionsKey, permissions);
}

std::string grantedPermissions() {
    return engine::UserDefault::getInstance()->getStringForKey(kPermissionsKey);
}

// Shows the accounts as a list. The game hears of the result only when the player picks one or
// cancels.
void askForAccount(const Reporter& report, const std::string& permissions, const std::string& firstId) {
    std::vector<SimulationBox::Choice> accounts;
    for (const SocialAccount& account : demo::socialAccounts()) {
        // The session is stored before the report, so a listener that asks for the user id or the
        // token finds the new account.
        const auto logIn = [report, permissions, id = account.id] {
            setSession(id, permissions);
            report(kAction, plugin::kLoginSucceeded, {"Logged in"});
        };
        // The preferred account goes to the front and the others keep their order: A, B, C with B
        // preferred becomes B, A, C. If no id matches, the order is unchanged.
        accounts.insert(account.id == firstId ? accounts.begin() : accounts.end(), {std::string(account.name), logIn});
    }
    SimulationBox::show(
        {.title = "Log in as",
         .note = "Made-up accounts that only the local server knows.",
         .list = std::move(accounts),
         .dismiss = {"Cancel", [report] { report(kAction, plugin::kLoginFailed, {"User cancelled"}); }}});
}

// The picture is an object within an object, so it is spliced in as text before the closing brace:
// {"id":"7","name":"Ann"} gains ,"picture":{"data":{"url":...}} at its end. This needs write() to
// end with that brace and the object to have a field already, because of the leading comma.
// Without a web address there is no picture field.
std::string friendJson(const SocialAccount& account, const std::string& webAddress) {
    std::string json = plugin::Json::write({{"id", std::string(account.id)}, {"name", std::string(account.name)}});
    if (!webAddress.empty()) {
        const std::string picture = plugin::Json::write({{"url", webAddress + account.picturePath()}});
        json.insert(json.size() - 1, fmt::format(R"(,"picture":{{"data":{}}})", picture));
    }
    return json;
}

/// Both lists of friends are the same here, and fit one page.
std::string graphAnswer(const std::string& path, const std::string& webAddress) {
    const SocialAccount* account = currentAccount();
    // The path must match exactly; anything after it, such as a query, gets the error. The error
    // is an ordinary answer with an "error" field, since the caller reports the same code either
    // way.
    if (!account || (path != "/me/friends" && path != "/me/invitable_friends"))
        return plugin::Json::write({{"error", "Not available"}});
    std::vector<std::string> entries;
    for (const SocialAccount* other : demo::friendsOf(*account))
        entries.push_back(friendJson(*other, webAddress));
    // An account without friends gives {"data":[]}, not an error.
    return fmt::format(R"({{"data":[{}]}})", fmt::join(entries, ","));
}

// Builds two texts from the comma-separated ids: the names for the player to read, and the result
// for the game, such as "simulated-request,12,15".
void confirmRequest(const Reporter& report, const std::string& message, const std::string& idList) {
    std::vector<std::string_view> names;
    std::string result = "simulated-request";
    for (const std::string_view id : base::split(idList, ',')) {
        const SocialAccount* account = demo::findSocialAccount(id);
        // An id that no account has is shown as it stands and still counts as a recipient.
        names.push_back(account ? account->name : id);
        result += fmt::format(",{}", account ? account->id : id);
    }
    // Three names are written out, as in "Ann, Ben, Cy"; from four on the box says "4 friends",
    // which keeps the text short.
    const std::string recipients = names.size() > kMostNamesListed ? fmt::format("{} friends", names.size())
                                                                   : fmt::to_string(fmt::join(names, ", "));
    SimulationBox::show(
        {.title = "Send a request",
         .text = fmt::format("To {}:\n{}", recipients, message),
         .note = kNothingLeaves,
         .dismiss = {"Cancel", [report] { report(kAction, plugin::kRequestFailed, {"User cancelled"}); }},
         .confirm = {"Send", [report, result] { report(kAction, plugin::kRequestSent, {result}); }}});
}

/// A method that shows its first argument, and reports whether the player let it go out.
void definePost(StandIn& plugin, const char* method, const char* title, int sent, int failed) {
    // The codes and the title are copied into the function, but the title only as a pointer, so it
    // must be a literal or something else that outlives the plugin.
    plugin.on(method, [=, report = plugin.report](const java::Arguments& arguments) {
        SimulationBox::show({.title = title,
                             .text = textAt(arguments, 0),
                             .note = kNothingLeaves,
                             .dismiss = {"Cancel", [=] { report(kAction, failed, {"User cancelled"}); }},
                             .confirm = {"Send", [=] { report(kAction, sent); }}});
    });
}

/// A method that reports one fact about the account.
void defineFact(StandIn& plugin, const char* method, int received, std::optional<int> failed,
                std::string (*fact)(const SocialAccount&)) {
    // Without a `failed` code, a logged-out player gets no report at all. `fact` is a plain
    // function pointer, so a lambda passed for it can't capture anything.
    plugin.on(method, [=, report = plugin.report](const java::Arguments&) {
        if (const SocialAccount* account = currentAccount())
            report(kAction, received, {fact(*account)});
        else if (failed)
            report(kAction, *failed);
    });
}

} // namespace

// The functions given to the plugin run long after this returns, so they hold their own copies of
// the reporter and the options.
void defineSocialAgent(StandIn& plugin, const StandInOptions& options) {
    namespace method = plugin::method;
    plugin.on(method::kLogin, [report = plugin.report, options](const java::Arguments& arguments) {
        askForAccount(report, textAt(arguments, 0), options.socialAccount);
    });
    plugin.on(method::kLogout, [](const java::Arguments&) { setSession({}, {}); });
    plugin.answer(method::kIsLoggedIn, [](const java::Arguments&) { return currentAccount() != nullptr; });
    // An empty text stands for no session, here and for the user id, so callers needn't handle a
    // null.
    plugin.answer(method::kAccessToken, [](const java::Arguments&) {
        const SocialAccount* account = currentAccount();
        return account ? account->accessToken() : std::string();
    });
    plugin.answer(method::kUserId, [](const java::Arguments&) {
        const SocialAccount* account = currentAccount();
        return std::string(account ? account->id : "");
    });
    plugin.on(method::kGraphRequest, [report = plugin.report, options](const java::Arguments& arguments) {
        // The caller's request id goes back with the answer, so that it can tell which request was
        // answered. The path is argument 0; the arguments between aren't used.
        const int requestId = java::at<int>(arguments, 3);
        report(plugin::event::kGraph, 0, {requestId, graphAnswer(textAt(arguments, 0), options.webAddress)});
    });
}

// The options aren't needed, but the signature must fit the `define` pointer of the plugin table.
void defineSocialUser(StandIn& plugin, const StandInOptions& /*options*/) {
    plugin.answer("getPermissionList", [](const java::Arguments&) { return grantedPermissions(); });
    // A logged-in player is granted the permission without a box. It is appended to the stored
    // list, so "a" followed by a request for "b" becomes "a,b", and the account id is written back
    // unchanged.
    plugin.on("requestForPermission", [report = plugin.report](const java::Arguments& arguments) {
        const SocialAccount* account = currentAccount();
        if (account)
            setSession(account->id, grantedPermissions() + "," + textAt(arguments, 0));
        report(kAction, account ? plugin::kPermissionGranted : plugin::kPermissionRefused);
    });
    plugin.on("gameRequest", [report = plugin.report](const java::Arguments& arguments) {
        confirmRequest(report, textAt(arguments, 0), textAt(arguments, 1));
    });
    // There are no referral codes here, so the report is a failure whoever is logged in; the game
    // gets an answer instead of waiting.
    plugin.on("getRefferalCode",
              [report = plugin.report](const java::Arguments&) { report(kAction, plugin::kReferralFailed); });
    definePost(plugin, "share", "Share a post", plugin::kPostShared, plugin::kPostFailed);
    definePost(plugin, "appInvite", "Invite friends", plugin::kAppInviteSent, plugin::kAppInviteFailed);

    // The facts are derived from the account alone: the id "7" gives "demo7" here and is the local
    // part of the mail address below.
    defineFact(plugin, "fetchThirdPartyId", plugin::kThirdPartyIdReceived, plugin::kThirdPartyIdFailed,
               [](const SocialAccount& account) { return fmt::format("demo{}", account.id); });
    defineFact(plugin, "fetchEmailId", plugin::kEmailReceived, plugin::kEmailFailed,
               [](const SocialAccount& account) { return fmt::format("{}@social.vexlo.test", account.id); });
    defineFact(plugin, "fetchName", plugin::kNameReceived, plugin::kNameFailed,
               [](const SocialAccount& account) { return std::string(account.name); });
    // The one fact without a failure code: when logged out, nothing is reported.
    defineFact(plugin, "getGender", plugin::kGenderReceived, std::nullopt,
               [](const SocialAccount& account) { return std::string(account.gender); });
}

} // namespace desktop
