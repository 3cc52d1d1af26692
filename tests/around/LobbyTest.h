// A guest in the lobby, and the ways from there that several tests take.
#pragma once

#include "game/Game.h"

#include <gmock/gmock.h>

namespace test {

class LobbyTest : public testing::Test, public Game {
protected:
    explicit LobbyTest(const GameOptions& options = {}) : Game(options) {}
    void TearDown() override { EXPECT_THAT(engine::missingPictures(), testing::IsEmpty()); }

    static engine::UserDefault& stored() { return *engine::UserDefault::getInstance(); }
    static bool shows(std::string_view text) { return findText(text) != nullptr; }
    static std::size_t countPictures(std::string_view name) {
        return std::ranges::count(shownNodes(), name, &engine::Node::getPictureName);
    }

    /// Long enough for a reply to arrive and for a panel to slide.
    void settle() { run(0.6); }
    void choose(std::string_view text) {
        tapText(text);
        settle();
    }
    void goBack() {
        pressBack();
        settle();
    }
    void tapOutside() {
        tap({4, 4});
        settle();
    }
    void openSettings() {
        tapPicture("vexlo_mainscreen_settingbtn.png");
        settle();
    }
    void typeInBox(std::string_view text) {
        tap(find<engine::EditBox>());
        type(text);
    }
    /// Pages come over real sockets, whatever the clock does.
    bool waitForPage(std::string_view text) {
        return waitFor([&] {
            const auto* page = find<engine::WebView>();
            return page && findTextContaining(text, find<engine::WebView>());
        });
    }

    void pushLink(const std::string& query) {
        hooks().push(me(), "ulmek:game:deeplink", "<deeplink>ulmekvexlo://vexlo?" + query + "</deeplink>");
        settle();
    }
    /// Asks again, and has the first `from` in the reply replaced.
    void reloadGameSettings(const std::string& from, const std::string& to) {
        replaceInNext("zirn:iq:gamestuff", from, to);
        app().getGameStuff();
        settle();
    }
    void replaceInNext(const std::string& kind, const std::string& from, const std::string& to) {
        hooks().rewriteNext(kind, [=](std::string xml) { return xml.replace(xml.find(from), from.size(), to); });
    }
};

} // namespace test
