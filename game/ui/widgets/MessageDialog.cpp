/*
 * Builds a panel with a text and a close button during init(), and fails there if the panel can't
 * be made. The close button and the back key both end in backButton(), which reports the closing
 * and takes the dialog off its parent.
 */
#include "ui/widgets/MessageDialog.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "ui/kit/Fonts.h"

using namespace engine;

MessageDialog* MessageDialog::create(std::string text, std::string picture, Callback callback) {
    return make<MessageDialog>(std::move(text), std::move(picture), std::move(callback));
}

MessageDialog::MessageDialog(std::string text, std::string picture, Callback callback)
    : _text(std::move(text)), _picture(std::move(picture)), _callback(std::move(callback)) {}

bool MessageDialog::createComponent() {
    constexpr Size kPanelSize{450, 375};
    Node* panel = add(NineSlice::create(_picture, kPanelSize), {.at = getCenter()});
    if (!panel)
        return false;
    // The text may fill 405 by 262.5 of the 450 by 375 panel before it shrinks.
    panel->add(Label::create(_text, {.font = font::kRegular,
                                     .size = 28,
                                     .width = 0.9f * kPanelSize.width,
                                     .height = 0.7f * kPanelSize.height,
                                     .align = Align::Center,
                                     .valign = VAlign::Center,
                                     .shrinkToFit = true}),
               {.at = panel->getCenter()});
    panel->add(Menu::create())
        ->add(MenuItem::create("zirn_close_btn.png", [this] { backButton(); }), {.at = panel->pointAt(1, 1)});
    return true;
}

void MessageDialog::acceptTouches() {
    ModalLayer::acceptTouches();
    createCloseButton();
}

void MessageDialog::backButton() {
    // The callback is moved out before it is called, so a second closing, even from within the
    // callback, finds none and reports nothing.
    if (const Callback callback = std::exchange(_callback, nullptr))
        callback(CALL_BACK_CLOSED);
    removeFromParent();
}
