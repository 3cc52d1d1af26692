// The pop-up's one or two buttons.
#include "ui/popup/PopUpDialog.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 100;
constexpr float kCaptionSize = 22;
constexpr float kButtonShareOfPanel = 0.8f;
constexpr Color kPressedTint{200, 200, 200};
constexpr const char* kGreenButton = "green_btn.png";

/// As high as its picture. A `width` of 0 is the picture's too.
NineSlice* buttonFace(std::string_view picture, float width, Color tint = color::kWhite) {
    // Starts empty and takes the picture afterwards, so that a missing picture still leaves a node
    // to use as a button's face.
    auto* face = NineSlice::create();
    face->setPicture(picture);
    if (width > 0)
        face->setContentSize({width, std::trunc(face->getHeight())});
    face->setColor(tint);
    return face;
}

} // namespace

// The answer is replaced at each call, but the menu is built only once and then found again by its
// tag. The panel is resized each time, since the message may have changed in between.
void PopUpDialog::showPositiveNegativeButtons(Answer answer, const std::string& positive, const std::string& negative) {
    if (!_panel)
        return;
    _answer = std::move(answer);
    const float margin = std::trunc(0.02f * _visibleSize.height);

    auto* menu = _panel->getChildByTag<Menu>(kButtonMenuTag);
    if (!menu) {
        menu = _panel->add(Menu::create(), {.z = kMenuZ, .tag = kButtonMenuTag});
        MenuItem* green = addButton(menu, kGreenButton, positive, kPositiveTag);
        // With a button 60 high and a margin of 22, green stands at 134 and red at 52. They are 82
        // apart, one button's height and a margin.
        green->setPositionY(1.5f * green->getHeight() + 2 * margin);
        if (!negative.empty())
            addButton(menu, "red_btn.png", negative, kNegativeTag)
                ->setPositionY(margin + std::trunc(green->getHeight() / 2));
    }

    const Node* green = menu->getChildByTag(kPositiveTag);
    const float messageHeight = _scrollView ? _scrollView->getHeight() : 0;
    // Room is kept for two buttons even if there is only the green one. On a screen 1136 high,
    // with buttons of 60 and a message of 200, the height is 56 + 44 + 120 + 200 = 420.
    setPanelHeight(
        std::trunc(std::trunc(0.05f * _visibleSize.height) + 2 * margin + 2 * green->getHeight() + messageHeight));
    placeMessageAbove(green);
    // Must follow the change of height, from which the icon's position is worked out.
    placeIconAbovePanel();
    menu->setVisible(true);
}

void PopUpDialog::showOneButtonPopup(Answer answer, const std::string& buttonPicture) {
    if (!_panel)
        return;
    _answer = std::move(answer);
    listenForKeys();

    auto* menu = _panel->getChildByTag<Menu>(kButtonMenuTag);
    if (!menu) {
        menu = _panel->add(Menu::create(), {.z = kMenuZ, .tag = kButtonMenuTag});
        menu->setContentSize(_panel->getContentSize());
        MenuItem* button = addButton(menu, kGreenButton, "OK", kPositiveTag);
        if (!buttonPicture.empty()) {
            // A width of 0 keeps the picture at its own size instead of stretching it to the
            // panel's share.
            button->setNormalImage(buttonFace(buttonPicture, 0));
            button->setSelectedImage(buttonFace(buttonPicture, 0, kPressedTint));
        }
        // Set after the faces are exchanged, so that it goes by the height of the button as it
        // will be shown.
        button->setPositionY(1.5f * button->getHeight());
    }

    const Node* button = menu->getChildByTag(kPositiveTag);
    const float messageHeight = _scrollView ? _scrollView->getHeight() : 0;
    placeMessageAbove(button);
    // On a screen 1136 high, a button of 60 and a message of 200 give 170 + 60 + 200 = 430.
    // Without a message its part is 0.
    setPanelHeight(std::trunc(std::trunc(0.15f * _visibleSize.height) + button->getHeight() + messageHeight));
    if (!buttonPicture.empty()) // The picture carries its own text.
        button->getChildByTag<Label>(kPositiveTag)->setString("");
}

MenuItem* PopUpDialog::addButton(Menu* menu, std::string_view picture, const std::string& caption, int tag) {
    const float width = std::trunc(kButtonShareOfPanel * _panel->getWidth());
    auto* button = MenuItem::create(buttonFace(picture, width), buttonFace(picture, width, kPressedTint),
                                    [this](Node* sender) { positiveNegativePressed(sender); });
    // The caption bears the same tag as its button. They have different parents, so the lookups
    // don't collide: the menu yields the button, and the button yields its label.
    button->add(Label::create(caption, font::kRegular, kCaptionSize), {.at = button->getCenter(), .z = 1, .tag = tag});
    return menu->add(button, {.at = _panel->pointAt(0.5f, 0), .tag = tag});
}

void PopUpDialog::placeMessageAbove(const Node* button) {
    // For a button at 90 that is 60 high, a message of 200 is centred at 250, so its lower edge is
    // at 150.
    if (_scrollView)
        centerMessageAt(button->getPositionY() + button->getHeight() + _scrollView->getHeight() / 2);
}

void PopUpDialog::positiveNegativePressed(Node* sender) {
    // Any tag but the positive one counts as a refusal. With no answer set, as after resetData(),
    // a press does nothing.
    if (const Answer answer = _answer) // A copy: it may replace itself.
        answer(sender->getTag() == kPositiveTag);
}
