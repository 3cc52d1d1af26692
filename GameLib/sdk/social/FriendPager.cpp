#include "sdk/social/FriendPager.h"

#include "sdk/plugin/Json.h"
#include "sdk/plugin/SocialAgent.h"

using plugin::Json;
using plugin::SocialAgent;

FriendPager::FriendPager(std::string path, Pictures pictures)
    : _path(std::move(path)), _pictures(pictures), _fetch(std::make_shared<FriendPager*>(this)) {}

void FriendPager::start(plugin::StringMap parameters, Callback callback) {
    _parameters = std::move(parameters);
    _callback = std::move(callback);
    _friends.clear();
    _fetch = std::make_shared<FriendPager*>(this);
    requestPage({});
}

void FriendPager::requestPage(const std::string& afterCursor) {
    plugin::StringMap parameters = _parameters;
    if (!afterCursor.empty())
        parameters["after"] = afterCursor;
    const auto onAnswer = [fetch = std::weak_ptr(_fetch)](int /*code*/, const std::string& json) {
        if (const auto pager = fetch.lock())
            (*pager)->onPage(json);
    };
    SocialAgent::getInstance()->graphRequest(_path, SocialAgent::kGet, parameters, onAnswer);
}

void FriendPager::onPage(const std::string& json) {
    if (const std::string cursor = readPage(json); !cursor.empty()) {
        requestPage(cursor);
        return;
    }
    Friends friends = std::exchange(_friends, {});
    if (const Callback callback = _callback)
        callback(std::move(friends));
}

std::string FriendPager::readPage(const std::string& json) {
    const Json page = Json::parse(json);
    for (const Json& entry : page["data"].elements()) {
        const std::optional<std::string> id = entry["id"].text();
        const std::optional<std::string> name = entry["name"].text();
        if (!id || !name)
            continue;
        _friends.push_back(std::make_unique<CFriend>(*name, *id, "", CFriend::kOffline));
        if (_pictures == Pictures::Read)
            _friends.back()->setImageLink(entry["picture"]["data"]["url"].textOrEmpty());
    }
    const Json paging = page["paging"];
    return paging["next"].exists() ? paging["cursors"]["after"].textOrEmpty() : std::string();
}
