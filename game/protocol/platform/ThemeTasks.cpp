/*
 * Reports the featured theme that the server pushes, buys a theme, and fetches the store's hash or
 * its list of themes. A request method builds the query and, where needed, remembers what its
 * signal must hand back. Signal later joins that with the reply and raises a result or an error
 * signal. Pushed and listed themes go through the same reader.
 */
#include "protocol/platform/ThemeTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace buzz {
namespace {

// Leaves `from` and `error` empty, because only a purchase reply fills them.
VirtualTheme readTheme(wire::Fields fields) {
    VirtualTheme theme;
    fields.read("hash", theme.hash);
    fields.read("name", theme.name);
    fields.read("cost", theme.cost);
    fields.read("index", theme.index);
    fields.read("url", theme.url);
    fields.read("sshash", theme.sshash);
    fields.read("ssurl", theme.ssurl);
    return theme;
}

} // namespace

FeaturedThemeListenerTask::FeaturedThemeListenerTask(XmppSession* client)
    : IqPushTask(client, {wire::ns::kFeaturedTheme, "query"}) {}

void FeaturedThemeListenerTask::Signal(const XmlElement* push) {
    SignalFeaturedTheme(readTheme(QueryOf(push)["theme"]));
}

XmppReturnStatus GamePurchaseThemeTask::purchaseTheme(const std::string& to, const std::string& name,
                                                      const std::string& index, const std::string& cost) {
    // Static, so all instances of this task number their ids from one counter.
    static unsigned idsGiven = 0;
    return BuildOnce([&] {
        _wanted.name = name;
        _wanted.index = index;
        _wanted.cost = cost;
        const wire::FieldWriter query =
            KeepQuery(MakeIq("get", Jid(to), CountedId("GamePurchaseThemeTask", idsGiven)), wire::ns::kPurchaseTheme);
        // An index of "0" is left out of the query, though _wanted still holds it.
        if (index != "0")
            query.add("index", index);
    });
}

void GamePurchaseThemeTask::Signal(const XmlElement* reply) {
    // Starts from the request, so that an error signal still carries the name, index and cost that
    // were asked for.
    VirtualTheme theme = _wanted;
    theme.from = wire::bareSenderOf(reply);
    if (!wire::isResult(reply)) {
        theme.error = wire::errorText(reply, wire::ns::kPurchaseTheme);
        SignalPurchaseError(theme);
    } else if (const wire::Fields query = wire::queryOf(reply, wire::ns::kPurchaseTheme)) {
        // The requested cost and index are replaced even when the reply lacks them: asked for
        // index "7" at cost "500", a reply with only a url gives index "-1" and cost "0". The name
        // stays as requested.
        theme.cost = query.has("cost") ? query.text("cost") : "0";
        theme.index = query.has("index") ? query.text("index") : "-1";
        query.read("url", theme.url);
        query.read("hash", theme.hash);
        SignalThemePurchased(theme);
    }
}

XmppReturnStatus GetThemeStoreHashTask::GetThemeStoreHash(const std::string& to) {
    static unsigned idsGiven = 0;
    return BuildOnce(
        [&] { KeepQuery(MakeIq("get", Jid(to), CountedId("GetThemeStoreHashTask", idsGiven)), wire::ns::kThemeHash); });
}

void GetThemeStoreHashTask::Signal(const XmlElement* reply) {
    if (wire::isResult(reply))
        SignalThemeHash(wire::queryOf(reply, wire::ns::kThemeHash).text("themehash"));
    else
        SignalError("");
}

XmppReturnStatus GetThemeStoreItemsTask::GetThemeStoreItems(const std::string& to, const std::string& key) {
    static unsigned idsGiven = 0;
    return BuildOnce([&] {
        _key = key;
        KeepQuery(MakeIq("get", Jid(to), CountedId("GetThemeStoreItemsTask", idsGiven)), wire::ns::kThemeItems);
    });
}

void GetThemeStoreItemsTask::Signal(const XmlElement* reply) {
    if (!wire::isResult(reply)) {
        SignalError("");
        return;
    }
    const wire::Fields query = wire::queryOf(reply, wire::ns::kThemeItems);
    VirtualThemeStore store;
    query.read("count", store.count);
    query.read("url", store.url);
    for (const wire::Fields fields : query.all("category")) {
        // This reference holds until the next emplace_back, which comes only after the category's
        // themes have been added.
        VirtualThemeCategory& category = store.categories.emplace_back();
        category.ctype = fields.attribute("ctype");
        for (const wire::Fields item : fields.all("themeitem"))
            category.themes.push_back(readTheme(item));
    }
    SignalThemeStore(_key, store);
}

} // namespace buzz
