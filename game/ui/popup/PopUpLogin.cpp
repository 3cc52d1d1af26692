// The form that offers the logins, and the pop-up's close cross.
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "model/records/LoginRecords.h"
#include "ui/popup/FormParts.h"

using namespace engine;

namespace {

enum Tag { kSocialTag = 737, kGoogleTag = 738, kLoginMenuTag = 740 };
// The cross lies one step above the login buttons, so they can't cover it.
enum ZOrder { kLoginMenuZ = 100, kCrossMenuZ = 101 };

constexpr float kButtonShareOfScreen = 0.62f;
constexpr float kSocialOnlyShareOfScreen = 0.45f;
/// The provider's sign lies in the left border.
constexpr Insets kButtonInsets{.left = 90, .right = 15};
constexpr float kMargin = 5;
constexpr Color kRewardColor{255, 251, 195};
// Shown when no login details are passed in.
constexpr const char* kDefaultReward = "+20";

// Holds all that differs between the two login buttons. The tag is what loginPopupButtonsCallback
// later reads to pick the login.
struct Provider {
    const char* normalPicture;
    const char* pressedPicture;
    const char* caption;
    Tag tag;
};

constexpr Provider kGoogle{"btn_google_signin_dark_normal_xhdpi.91.png", "btn_google_signin_dark_pressed_xhdpi.9.png",
                           "Login With Google", kGoogleTag};
constexpr Provider kSocial{"btn_fb_signin_dark_normal_xhdpi.9.png", "btn_fb_signin_dark_pressed_xhdpi.9.png",
                           "Login With Facebook", kSocialTag};

void addBars(Node* panel) {
    Node* top = stretchedTo(panel->getWidth(), "jx_ui_settings_top.png");
    // The bar's centre is a fifth of its height below the panel's edge. A bar 100 high therefore
    // stands out 30 above the panel and covers 80 of it.
    panel->add(top, {.at = panel->pointAt(0.5f, 1) - top->pointAt(0, 0.2f)});
    top->add(Label::create("LOGIN", font::kBold, 40), {.at = top->getCenter() - Vec2(10, 0)});

    Node* bottom = stretchedTo(panel->getWidth(), "jx_ui_settings_bottom.png");
    // Placed at half its own width and height, the bar fits into the panel's bottom left corner
    // and spans its width.
    panel->add(bottom, {.at = bottom->getCenter()});
}

// A provider already connected keeps its button, but disabled and with another caption.
MenuItem* createLoginButton(const Provider& provider, bool connected, Callback pressed) {
    const auto face = [](const char* picture) {
        NineSlice* slice = stretchedTo(kButtonShareOfScreen * visibleSize().width, picture);
        slice->setInsets(kButtonInsets);
        return slice;
    };
    auto* button = MenuItem::create(face(provider.normalPicture), face(provider.pressedPicture), std::move(pressed));
    button->setTag(provider.tag);
    button->setEnabled(!connected);
    // Slightly right of the middle, to balance the wide left border.
    button->add(Label::create(connected ? "Connected" : provider.caption, font::kRegular, 22),
                {.at = button->pointAt(0.55f, 0.5f)});
    return button;
}

// The parts are chained from left to right, each placed from the edge of the one before it, so a
// longer reward pushes the energy picture along instead of running into it.
Node* createRewardBadge(const std::string& reward) {
    constexpr float kGap = 10;
    Node* badge = NineSlice::create("jx_ui_login_rewards_google.png");
    Node* get = badge->add(Label::create("Get", font::kRegular, 16, kRewardColor), {.at = badge->pointAt(0.2f, 0.5f)});
    Node* amount =
        badge->add(Label::create(reward, font::kRegular, 20),
                   {.at = {get->getBoundingBox().maxX() + kGap, get->getPositionY()}, .anchor = anchor::kLeft});
    badge->add(Sprite::create("jx_ui_top_energy.png"),
               {.at = {amount->getBoundingBox().maxX(), get->getPositionY()}, .anchor = anchor::kLeft});
    return badge;
}

// Sets both states together, so that a hidden button can't be left enabled.
void offer(MenuItem* button, bool offered) {
    button->setVisible(offered);
    button->setEnabled(offered);
}

} // namespace

// Builds the full form first and then trims it if only the social login is wanted. Without a panel
// it does nothing.
void PopUpDialog::showLoginPopupButtons(const LoginDetailsStruct* details, bool socialOnly, const std::string&) {
    if (!_panel)
        return;
    listenForKeys();
    // The height is set before anything is added, because the bars and buttons take their places
    // from the panel's size.
    if (socialOnly)
        setPanelHeight(kSocialOnlyShareOfScreen * _visibleSize.height);
    addBars(_panel);

    const bool viaGoogle = AppCore::getDelegate()->isLoggedInViaGoogle();
    const bool viaSocial = AppCore::getDelegate()->isLoggedInViaFacebook();
    const auto logIn = [this](Node* sender) { loginPopupButtonsCallback(sender); };
    Menu* menu = _panel->add(Menu::create(), {.z = kLoginMenuZ, .tag = kLoginMenuTag});
    MenuItem* google = menu->add(createLoginButton(kGoogle, viaGoogle, logIn), {.at = _panel->pointAt(0.5f, 0.7f)});
    MenuItem* social = menu->add(createLoginButton(kSocial, viaSocial, logIn), {.at = _panel->pointAt(0.5f, 0.4f)});

    Node* badge = createRewardBadge(details ? details->reward : kDefaultReward);
    // Goes down half a button and half a badge, so the badge's top meets the button's lower edge.
    // With heights of 80 and 40 the badge's centre is 60 below the button's.
    _panel->add(badge, {.at = google->getPosition() - google->pointAt(0, 0.5f) - badge->pointAt(0, 0.5f)});

    auto* share = MenuItem::create(NineSlice::create("jx_ui_login_share.png"),
                                   NineSlice::create("jx_ui_login_share_pressed.png"), [this] { shareViaCallback(); });
    menu->add(share, {.at = {_panel->getWidth() / 2, share->getHeight() / 2 + kMargin}});
    // Sharing is offered only once one of the two logins is connected.
    offer(share, viaGoogle || viaSocial);

    if (socialOnly) {
        showCancelButton();
        // The Google button is made and then hidden rather than left out, since the badge is
        // placed from it.
        offer(google, false);
        badge->setVisible(false);
        social->setPosition(_panel->getCenter());
        // Puts the icon's lower edge 26% of the panel's height above the panel's centre. For a
        // panel 400 high centred at 500, that edge is at 604.
        _icon->setPositionY(_panel->getPositionY() + 0.26f * _panel->getHeight() + _icon->getHeight() / 2);
    }
    clearClickedFlag("LOGINCLICKED");
}

// Asks for the login state again, as it may have changed since the buttons were made. A null
// sender is given kNoTag and starts no login.
void PopUpDialog::loginPopupButtonsCallback(Node* sender) {
    AppCore* app = AppCore::getDelegate();
    const int tag = sender ? sender->getTag() : kNoTag;
    if (tag == kGoogleTag && !app->isLoggedInViaGoogle())
        app->doGoogleLogin();
    else if (tag == kSocialTag && !app->isLoggedInViaFacebook())
        app->doFBLogin();
}

void PopUpDialog::shareViaCallback() {
    AppCore::getDelegate()->shareViaImage("source_lobby", "You think you know enough, let's play Vexlo", "");
}

// Makes the cross on the first call and finds it by its tag afterwards, so repeated calls never
// add a second one.
void PopUpDialog::showCancelButton() {
    if (!_panel)
        return;
    Node* menu = _panel->getChildByTag(kCrossMenuTag);
    if (!menu) {
        menu = _panel->add(Menu::create(), {.z = kCrossMenuZ, .tag = kCrossMenuTag});
        menu->setContentSize(_panel->getContentSize());
        auto* cross = MenuItem::create("cross_btn.png", [this] { cancelPressed(); });
        // In the login pop-up the cross is moved in from the corner, by half its width plus 5 and
        // down by 10. For other kinds it is centred on the corner itself.
        const Vec2 inset = _kind == POPUP_LOGIN ? Vec2(cross->getWidth() / 2 + kMargin, 2 * kMargin) : Vec2();
        menu->add(cross, {.at = _panel->pointAt(1, 1) - inset});
    }
    menu->setVisible(true);
}

void PopUpDialog::cancelPressed() {
    if (_kind == POPUP_ONE_BUTTON)
        AppCore::getDelegate()->removePopupOneButton();
}
