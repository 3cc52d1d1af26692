/*
 * Draws one row of the settings list and redraws it for another row when the table reuses the
 * cell. The constructor creates every part a row could need, and show() then picks the texts,
 * colours and visible parts from the row's name. The switch mirrors the stored setting of that
 * name; changing the setting is left to the code that handles the tap.
 */
#include "screens/settings/SettingsCell.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "screens/settings/SettingsRows.h"
#include "sdk/device/DeviceHelper.h"
#include "talk/CMainApp.h"
#include "talk/login/XmppClientSettings.h"
#include "ui/kit/Fonts.h"

using namespace engine;
using namespace settings;

namespace {

// The background and separator hang on the cell, the other three on the background, so a lookup by
// tag must start from the right parent.
enum Tag { kBackgroundTag = 523, kSeparatorTag = 534, kCaptionTag = 541, kSwitchTag = 615, kVersionTag = 619 };

/// Between a switch and the row's right edge.
constexpr float xOffsetForName = 10;

constexpr Color kRowColor{237, 237, 237};
constexpr Color kInnerRowColor{247, 247, 247};
constexpr Color kCaptionColor{80, 68, 131};
constexpr Color kVersionColor{223, 85, 0};

// Only the account row's caption can differ from its name. The caption is also what a tap passes
// on, so its wording decides which action runs.
std::string captionOf(const std::string& name) {
    const AppCore* app = AppCore::getDelegate();
    const bool offersLogin = name == kLogout && !app->isLoggedInViaFacebook() && !app->isLoggedInViaGoogle();
    return offersLogin ? "LOGIN WITH FACEBOOK" : name;
}

// Reads the user from g_mainApp, which must exist by then; show() calls this only for a version
// row.
std::string versionLine() {
    return "V" + ulmek::DeviceHelper::getInstance()->getAppVersion() + "   ID: " + g_mainApp->GetClientSettings()->user;
}

} // namespace

SettingsCell::SettingsCell(Size size) {
    _background = add(ColorLayer::create(kRowColor, size), {.tag = kBackgroundTag});
    _separator = add(NineSlice::create("jx_ui_settings_seprater.png"),
                     {.at = size.at(0.5f, 0), .anchor = anchor::kBottom, .tag = kSeparatorTag});
    _separator->setContentSize({0.85f * size.width, _separator->getHeight()});

    _caption = _background->add(Label::create("", font::kBold, 20, kCaptionColor),
                                {.at = size.at(0.075f, 0.5f), .anchor = anchor::kLeft, .tag = kCaptionTag});

    _switch = _background->add(Sprite::create(), {.tag = kSwitchTag});
    // Gives the empty sprite its picture first, because the position below depends on its width: a
    // switch 60 wide in a row of 400 goes to x = 330.
    showSwitch(false);
    _switch->setPosition({size.width - _switch->getWidth() - xOffsetForName, size.height / 2});

    _version = _background->add(Label::create("", font::kBold, 24, kVersionColor), {.tag = kVersionTag});
    const float versionWidth = 0.6f * size.width;
    _version->setDimensions(versionWidth, size.height);
    _version->setAlignment(Align::Right, VAlign::Center);
    // In a row of 400 the text box is 240 wide and placed at x = 256.
    _version->setPosition({size.width - 0.6f * versionWidth, size.height / 2});
}

// A reused cell still carries its last row, so each part's visibility is set both ways. Rows with
// an empty name or "DISABLE ALL" share the sound rows' lighter colour but keep their separator.
void SettingsCell::show(const std::string& name) {
    const RowKind kind = kindOf(name);
    const bool inner = isSoundRow(name) || name.empty() || name == "DISABLE ALL";
    _background->setColor(inner ? kInnerRowColor : kRowColor);
    _separator->setVisible(!isSoundRow(name));
    _caption->setString(captionOf(name));

    _switch->setVisible(kind == RowKind::Switch);
    showSwitch(UserDefault::getInstance()->getBoolForKey(name));
    _version->setVisible(kind == RowKind::Version);
    if (_version->isVisible())
        _version->setString(versionLine());
}

// Changes the picture only and stores nothing.
void SettingsCell::showSwitch(bool on) {
    _switch->setPicture(on ? "vexlo_setting_switch_on.png" : "vexlo_setting_switch_off.png");
}
