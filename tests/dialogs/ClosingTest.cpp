#include "Dialogs.h"

using namespace engine;

namespace {

struct FormCase {
    const char* name;
    void (*build)(PopUpDialog&);
};

constexpr FormCase kForms[] = {
    {"promotion", [](PopUpDialog& popUp) { popUp.showPromotionDialog("", ""); }},
    {"login", [](PopUpDialog& popUp) { popUp.showLoginPopupButtons(nullptr, false, ""); }},
    {"party", [](PopUpDialog& popUp) { popUp.joinPartyDialog(); }},
    {"profile card", [](PopUpDialog& popUp) { popUp.showProfileInfo("anyone"); }},
    {"energy", [](PopUpDialog& popUp) { popUp.getEnergyByInvite(POPUP_MESSAGE); }},
};

TEST_F(Dialogs, EveryFormClosesByEachOfThePopUpsWays) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"back key", [this] { game.pressBack(); }},
        {"tap outside", [this] { game.tap(kCorner); }},
        {"removal", [this] { game.find<PopUpDialog>()->removeDialog(); }},
        {"new scene", [this] { game.app().showMainScene(false, false); }},
    };
    for (const FormCase& form : kForms) {
        for (const auto& [way, close] : ways) {
            SCOPED_TRACE(std::string(form.name) + ", " + way);
            const Weak<PopUpDialog> popUp = openAlert();
            form.build(*popUp);
            game.run(0.3);
            ASSERT_TRUE(popUp);

            close();
            game.run(0.1);
            EXPECT_FALSE(popUp);
        }
    }
}

TEST_F(Dialogs, ARemovedPopUpTakesNoForm) {
    PopUpDialog* popUp = openAlert();
    popUp->removeDialog();
    for (const FormCase& form : kForms)
        form.build(*popUp);
    EXPECT_EQ(popUp->getChildrenCount(), 0u);
}

} // namespace
