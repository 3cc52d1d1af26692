// Gathers a list of friends from the social network, page by page. Main thread only.
#pragma once

#include "sdk/plugin/PluginListeners.h"
#include "talk/CFriend.h"

#include <functional>

class FriendPager {
public:
    using Friends = std::vector<std::unique_ptr<CFriend>>;
    using Callback = std::function<void(Friends)>;

    enum class Pictures { Skipped, Read };

    FriendPager(std::string path, Pictures pictures);
    FriendPager(const FriendPager&) = delete;
    FriendPager& operator=(const FriendPager&) = delete;

    /// Drops a fetch that is under way. Every page is asked for with `parameters`.
    void start(plugin::StringMap parameters, Callback callback);
    /// An empty cursor asks for the first page.
    void requestPage(const std::string& afterCursor);
    /// Asks for the next page, or hands the list over. A page that can't be read is the last.
    void onPage(const std::string& json);

private:
    /// Returns the cursor of the next page; empty after the last.
    std::string readPage(const std::string& json);

    const std::string _path;
    const Pictures _pictures;
    plugin::StringMap _parameters;
    Callback _callback;
    Friends _friends;
    /// Renewed by each start, so that the pages of an earlier fetch are ignored.
    std::shared_ptr<FriendPager*> _fetch;
};
