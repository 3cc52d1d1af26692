// The lobby of a running game, over which the dialogs are opened.
#pragma once

#include "game/Game.h"
#include "ui/popup/PopUpDialog.h"

#include <gtest/gtest.h>

class Dialogs : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine::missingPictures(), std::set<std::string>()); }

    /// An empty pop-up that is in none of the application's slots.
    PopUpDialog* openPopUp(POPUP_TYPE kind = POPUP_MESSAGE) {
        auto* popUp = engine::make<PopUpDialog>(kind);
        game.run(0.2);
        return popUp;
    }

    /// A pop-up with a message, in the slot that the back key and a tap outside close.
    PopUpDialog* openAlert(POPUP_TYPE kind = POPUP_ONE_BUTTON) {
        game.app().showMessageDialogOneButton(kind, "An older message", nullptr, "");
        return game.find<PopUpDialog>();
    }

    /// Also runs the frame in which a pop-up's menu acts.
    void press(std::string_view text) {
        game.tapText(text);
        game.step();
    }

    bool shows(std::string_view text) { return game.findText(text) != nullptr; }

    /// On the screen, but on no panel.
    static constexpr engine::Vec2 kCorner{4, 4};

    test::Game game;
};
