// The form in which a guest chooses a name and an avatar.
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "app/DefaultsKeys.h"
#include "engine/Engine.h"
#include "sdk/device/GameHelper.h"
#include "talk/CFriend.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Mask.h"
#include "ui/popup/FormParts.h"

using namespace engine;

namespace {

enum Tag { kAvatarTag = 1569, kAvatarClipTag = 1570, kAvatarFrameTag = 1571 };

// Pictures are numbered from 1 to this count, and the arrows wrap round within that range.
constexpr int kAvatarCount = 9;
constexpr int kAvatarRadius = 60;
/// A little more than the circle, so that no edge of the picture shows.
constexpr float kAvatarSide = 125;
constexpr int kMaxNameLength = 25;
constexpr float kTextSize = 24;
constexpr int kNoticeSeconds = 2;

constexpr const char* kNext = "next";
constexpr const char* kPrevious = "previous";

constexpr Color kTitleColor{133, 58, 11};
constexpr Color kNameColor{52, 25, 0};

// Number 3 gives the full path of avtar_3.png. The name has to match the picture files exactly.
std::string avatarPath(int number) {
    return FileUtils::getInstance()->fullPathForFilename("avtar_" + std::to_string(number) + ".png");
}

// A name of nothing but white space counts as blank too. The box must not be null.
bool isBlank(const EditBox* box) {
    return GameHelper::checkIfStringEmptyOrWithOnlyWhiteSpace(box->getText());
}

void forgetThatNameWasClicked() {
    UserDefault::getInstance()->setBoolForKey(keys::kSetNameClicked, false);
}

// Both arrows share one picture and one callback. The left one is the same picture turned by 180
// degrees, and changeAvatarButtonSelector tells them apart by node name.
Node* createArrowBar(float width, const Callback& pressed) {
    Node* bar = stretchedTo(width, "jx_ui_guest_arrowbg.png");
    Menu* menu = bar->add(Menu::create());
    const auto addArrow = [&](const char* name, float x, float degrees) {
        auto* arrow = menu->add(MenuItem::create("jx_ui_guest_arrowbtn.png", pressed), {.at = bar->pointAt(x, 0.5f)});
        arrow->setName(name);
        arrow->setRotation(degrees);
    };
    addArrow(kNext, 0.9f, 0);
    addArrow(kPrevious, 0.1f, 180);
    return bar;
}

/// Sits astride the panel's top edge, on the bar with the arrows.
void addAvatar(Node* panel, Sprite* avatar, const Callback& arrowPressed) {
    const Vec2 top = panel->pointAt(0.5f, 1);
    panel->add(createArrowBar(0.75f * panel->getWidth(), arrowPressed), {.at = top});
    panel->add(Sprite::create("jx_ui_guest_profile_border.png"), {.at = top});
    Node* frame = panel->add(Sprite::create("jx_ui_guest_profile_mask.png"), {.at = top, .tag = kAvatarFrameTag});
    // Without a picture the bar and the empty frame remain, and the arrows still choose the file
    // to be saved.
    if (!avatar)
        return;
    // The circle is 120 across and the picture is fitted to 125, so about 2.5 lies hidden beyond
    // the circle on each side.
    Node* clip = frame->add(Mask::getInstance()->getCircularMask(kAvatarRadius),
                            {.at = frame->getCenter(), .tag = kAvatarClipTag});
    clip->add(fittedInto(kAvatarSide, avatar), {.at = clip->getCenter(), .tag = kAvatarTag});
}

EditBox* addNameBox(Node* panel) {
    auto* title = Label::create("SET YOUR NAME", font::kBold, 35, kTitleColor);
    // Four title heights below the edge, which leaves room for the lower half of the avatar.
    panel->add(title, {.at = panel->pointAt(0.5f, 1) - title->pointAt(0, 4)});

    Sprite* pencil = Sprite::create("jx_ui_guest_editbtn.png");
    auto* box = EditBox::create({0.65f * panel->getWidth(), pencil->getHeight()}, "jx_ui_guest_editbox.png");
    // Shifted right by half a pencil, so that pencil and box together look centred under the
    // title. With a box 390 wide and a pencil 40 wide, the pair reaches from 213 left of the
    // middle to 215 right of it.
    box->setPosition(title->getPosition() + Vec2(pencil->getWidth() / 2, -title->getHeight() - box->getHeight()));
    box->setFont(font::kRegular, kTextSize);
    box->setFontColor(kNameColor);
    box->setPlaceholder("ENTER NEW NAME");
    box->setPlaceholderColor(color::kWhite);
    box->setMaxLength(kMaxNameLength);

    constexpr float kOverlap = 2;
    panel->add(pencil,
               {.at = {box->getBoundingBox().minX() + kOverlap, box->getPositionY()}, .anchor = anchor::kRight});
    return panel->add(box);
}

void addGoButton(Node* panel, Callback pressed) {
    auto* button = MenuItem::create(stretchedTo(panel->getWidth() / 2, "jx_ui_guest_gobtn.png"), std::move(pressed));
    button->add(Label::create("LET'S PLAY ", font::kBold, kTextSize), {.at = button->getCenter()});
    // At one button height above the panel's bottom, half a button height stays free beneath it.
    panel->add(Menu::create())->add(button, {.at = {panel->getWidth() / 2, button->getHeight()}});
}

} // namespace

// Holds what the arrows and the name box change until the dialog ends. Go passes the name and the
// file to removeEditGuestNameDialog, while a tap outside passes two empty strings. The widgets may
// be missing, because the form is created before the checks in editGuestNameDialog.
struct PopUpDialog::GuestNameForm : Form {
    void onTapOutside() override {
        if (nameBox) {
            // Compares with the empty string itself, unlike isBlank, so a text of spaces leaves
            // the flag as it is.
            if (nameBox->getText().empty())
                forgetThatNameWasClicked();
            nameBox->stopEditing();
        }
        // Comes last, so that nothing of the form is used once the dialog has been taken away.
        AppCore::getDelegate()->removeEditGuestNameDialog("", "");
    }

    bool onReturn(EditBox* box) override {
        // False lets editBoxReturn ask the next form; true ends the matter there, before the text
        // could be taken for a party code.
        if (box != nameBox)
            return false;
        if (!isBlank(box))
            forgetThatNameWasClicked();
        return true;
    }

    /// Where the arrows stand.
    int avatarNumber = 1;
    /// What is saved: the player's own avatar until an arrow is pressed.
    std::string avatarFile = UserDefault::getInstance()->getStringForKey(keys::kGuestAvatar, avatarPath(1));
    Weak<Sprite> avatar;
    Weak<EditBox> nameBox;
};

void PopUpDialog::editGuestNameDialog(POPUP_TYPE kind) {
    // Even an empty pop-up needs its ways out.
    GuestNameForm& guest = form<GuestNameForm>();
    // The kind and the key listener are set before the checks below, because the Back key picks
    // what to remove by the kind.
    setPopUpType(kind);
    listenForKeys();
    const CFriend* me = AppCore::getDelegate()->getMineInfo();
    if (!me || !_panel || guest.nameBox)
        return;

    _icon->setVisible(false);
    restylePanel("popopbg.png", _visibleSize.scaled(0.8f, 0.5f));
    guest.avatar = AppCore::getDelegate()->getSpriteForId(me->GetJid().bare().Str(), "");
    addAvatar(_panel, guest.avatar, [this](Node* arrow) { changeAvatarButtonSelector(arrow); });
    guest.nameBox = addNameBox(_panel);
    // Makes the pop-up receive the box's events; its editBoxReturn passes them on to onReturn.
    guest.nameBox->setDelegate(this);
    addGoButton(_panel, [this] { editGuestNameGoButtonSelector(); });
}

// Steps through 1 to 9 and round again. Counting begins at 1 whatever picture was saved, so the
// first press gives 2 for next and 9 for previous. A sender with another name changes nothing.
void PopUpDialog::changeAvatarButtonSelector(Node* sender) {
    GuestNameForm& guest = form<GuestNameForm>();
    if (sender->getName() == kNext)
        guest.avatarNumber = guest.avatarNumber == kAvatarCount ? 1 : guest.avatarNumber + 1;
    else if (sender->getName() == kPrevious)
        guest.avatarNumber = guest.avatarNumber == 1 ? kAvatarCount : guest.avatarNumber - 1;
    else
        return;

    guest.avatarFile = avatarPath(guest.avatarNumber);
    if (guest.avatar)
        guest.avatar->setTextureKeepingSize(textures().load(guest.avatarFile));
}

// A missing box and a blank name both end in the notice, with the dialog left open. A valid name
// is passed on as typed, including any spaces around it.
void PopUpDialog::editGuestNameGoButtonSelector() {
    const GuestNameForm& guest = form<GuestNameForm>();
    AppCore* app = AppCore::getDelegate();
    if (!guest.nameBox || isBlank(guest.nameBox))
        return app->showMessageDialogWithTimeout(POPUP_NOTICE, "Enter a valid user name", kNoticeSeconds);
    guest.nameBox->stopEditing();
    app->removeEditGuestNameDialog(guest.nameBox->getText(), guest.avatarFile);
}
