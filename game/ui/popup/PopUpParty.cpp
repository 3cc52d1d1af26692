// The form for parties, in three sections: join one by its code, create one, and look for one nearby.
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "app/DefaultsKeys.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "talk/CMainApp.h"
#include "ui/popup/FormParts.h"

using namespace engine;

namespace {

enum Tag { kWrongCodeTag = 673, kNearbyTag = 724 };

constexpr Size kPanelSize{570, 677};
constexpr Size kSectionSize{524, 200};
/// From one section's centre to the next.
constexpr float kSectionStep = 219;
// Measured from the panel's top edge, 677 - 119 puts this section's centre at 558. That is about
// one kSectionStep above the panel's own centre at 338.5, so the three sections come out evenly
// spaced with 19 between neighbours.
constexpr float kJoinSectionDepth = 119;
constexpr float kButtonWidth = 238;
constexpr float kTitleSize = 35;
constexpr float kTextSize = 24;
constexpr int kMaxCodeLength = 20;
constexpr int kNoticeSeconds = 2;

constexpr Color kJoinTitleColor{133, 58, 11};
constexpr Color kCodeColor{52, 25, 0};
constexpr Color kNewPartyColor{234, 91, 3};

/// An icon, a dividing line and a caption, from left to right.
void addButtonFace(Node* button, std::string_view iconPicture, std::string_view linePicture, Label* caption) {
    // The face is laid out in icon widths: the icon is centred one width in and ends at 1.5, and
    // the caption starts at 2. The dividing line stands 10 before the caption, so a wider icon
    // picture pushes all of them to the right.
    Node* icon = Sprite::create(iconPicture);
    button->add(icon, {.at = {icon->getWidth(), icon->getHeight() - 6}});
    const Vec2 afterIcon(2 * icon->getWidth(), button->getHeight() / 2);
    button->add(Sprite::create(linePicture), {.at = afterIcon - Vec2(10, 0)});
    button->add(caption, {.at = afterIcon, .anchor = anchor::kLeft});
}

/// Its centre lies `depth` of its own heights under the section's top edge.
Label* addTitle(Node* section, Label* title, float depth) {
    // With a title 40 high, depth 1 puts the centre 40 below the edge and leaves 20 free above the
    // text; depth 1.5 leaves 40.
    return section->add(title, {.at = section->pointAt(0.5f, 1) - title->pointAt(0, depth)});
}

/// Returns the section's code box.
EditBox* addJoinSection(Node* panel) {
    Node* section = panel->add(NineSlice::create("party_joinbg.png", kSectionSize),
                               {.at = panel->pointAt(0.5f, 1) - Vec2(0, kJoinSectionDepth)});
    const Label* title = addTitle(section, Label::create("JOIN PARTY", font::kBold, kTitleSize, kJoinTitleColor), 1);

    Node* key = NineSlice::create("party_join_icon.png");
    // Takes the key picture's height, so that the two look like one strip.
    auto* box = EditBox::create({0.65f * section->getWidth(), key->getHeight()}, "party_joineditbox.png");
    // The shift by half a key's width makes up for the key that is attached on the left: key and
    // box together end up centred under the title.
    box->setPosition(title->getPosition() + Vec2(key->getWidth() / 2, -box->getHeight()));
    box->setFont(font::kRegular, kTextSize);
    box->setFontColor(kCodeColor);
    box->setPlaceholder("     ENTER PARTY CODE ");
    box->setPlaceholderColor(color::kOrange);
    box->setMaxLength(kMaxCodeLength);

    constexpr float kOverlap = 2;
    // Subtracting half the box's width gives the middle of its left edge. The key's right edge
    // goes 2 past that, which closes the seam between the two pictures.
    section->add(key, {.at = box->getPosition() - box->pointAt(0.5f, 0) + Vec2(kOverlap, 0), .anchor = anchor::kRight});
    return section->add(box);
}

/// Placed under the code box, in world space.
MenuItem* createJoinButton(const EditBox* box, Callback pressed) {
    constexpr float kGap = 7;
    auto* button = MenuItem::create(stretchedTo(kButtonWidth, "party_joinbtn.png"), std::move(pressed));
    // The box must already be in its section, because the section is needed to turn the box's
    // lower edge into world coordinates. The button itself becomes an item of the pop-up's menu
    // and not a child of the section.
    const Node* section = box->getParent();
    const Vec2 underBox = section->toWorld({section->getWidth() / 2, box->getBoundingBox().minY()});
    // Half the button's height plus the gap leaves exactly 7 between the box and the button's
    // upper edge.
    button->setPosition(underBox - Vec2(0, button->getHeight() / 2 + kGap));
    addButtonFace(button, "party_joinicon.png", "party_joinline.png", Label::create("JOIN ", font::kBold, kTextSize));
    return button;
}

// The whole section is the menu item, so a tap anywhere on it counts. The plate that looks like a
// button is only decoration and has no callback of its own.
MenuItem* createCreateSection(Callback pressed) {
    auto* section = MenuItem::create(NineSlice::create("party_createbg.png", kSectionSize), std::move(pressed));
    const Label* title = addTitle(section, Label::create("CREATE PARTY", font::kRegular, kTitleSize), 1);
    const Label* subtitle =
        section->add(Label::create("CREATE AND INVITE YOUR FRIENDS IN THE PARTY", font::kRegular, 20),
                     {.at = title->getPosition() - title->pointAt(0, 1)});

    Node* plate = stretchedTo(kButtonWidth, "party_createbtn.png");
    // With a subtitle 24 high and a plate 60 high, the plate's centre lies 24 + 45 = 69 under the
    // subtitle's centre. That leaves a gap of 27 between their edges.
    section->add(plate, {.at = subtitle->getPosition() - subtitle->pointAt(0, 1) - plate->pointAt(0, 0.75f)});
    addButtonFace(plate, "party_createicon.png", "party_createline.png",
                  Label::create("NEW PARTY", font::kRegular, kTextSize, kNewPartyColor));
    return section;
}

// Like the create section, one large menu item with a plate drawn on it. It has no subtitle, so
// the title hangs lower, at 1.5 of its heights.
MenuItem* createNearbySection(Callback pressed) {
    auto* section = MenuItem::create(NineSlice::create("party_nearbybg.png", kSectionSize), std::move(pressed));
    const Label* title = addTitle(section, Label::create("NEARBY PARTIES", font::kRegular, kTitleSize), 1.5f);

    Node* plate = stretchedTo(kButtonWidth, "party_nearbybtn.png");
    // Half the title's height reaches its lower edge; three quarters of the plate's height then
    // leave a gap of a quarter plate.
    section->add(plate, {.at = title->getPosition() - title->pointAt(0, 0.5f) - plate->pointAt(0, 0.75f)});
    Node* icon = Sprite::create("party_nearbyicon.png");
    const Vec2 leftEdge = plate->pointAt(0, 0.5f);
    // Counted in icon widths from the plate's left edge, the icon covers 1 to 2 and the line
    // stands at 2.5. The caption is moved 0.75 widths right of the middle to balance them.
    plate->add(icon, {.at = leftEdge + icon->pointAt(1.5f, 0)});
    plate->add(Sprite::create("party_nearbyline.png"), {.at = leftEdge + icon->pointAt(2.5f, 0)});
    plate->add(Label::create("SEARCH ", font::kBold, kTextSize), {.at = plate->getCenter() + icon->pointAt(0.75f, 0)});
    return section;
}

/// Hidden: no reply tells of a wrong code yet.
void addWrongCodeLabel(Node* panel, const EditBox* box) {
    auto* label =
        Label::create("INCORRECT CODE. PLEASE CHECK THE PARTY CODE AND TRY AGAIN.", font::kRegular, 16, color::kBlack);
    panel->add(label, {.at = {panel->getWidth() / 2, box->getPositionY() - label->getHeight()}, .tag = kWrongCodeTag});
    label->setVisible(false);
}

/// Answers a tap with its sound, or while offline with the offer to retry. True for the former.
bool acknowledgeTap() {
    const CJabber* session = g_mainApp->GetJabber();
    // All three must hold: a network, a session object and a completed login. The session is
    // tested for null before it is asked about the login.
    const bool online = ulmek::DeviceHelper::getInstance()->IsNetworkAvailable() && session && session->IsLoggedIn();
    if (online)
        audio().playEffect("JX_SD_UI_ButtonTap_v3.mp3");
    else
        AppCore::getDelegate()->showNetworkRetryDialog();
    return online;
}

} // namespace

// What this form keeps between calls; the pop-up's methods reach it through form<PartyForm>().
struct PopUpDialog::PartyForm : Form {
    void onRemoved() override {
        if (codeBox)
            codeBox->stopEditing();
    }

    // Weak, because the box belongs to the panel and may be gone before the form is; onRemoved
    // tests it for that reason.
    Weak<EditBox> codeBox;
    /// The last code sent; the box itself empties after each.
    std::string partyCode;
};

// Turns the existing pop-up into the party form, and does nothing when there is no panel to build
// on.
void PopUpDialog::joinPartyDialog() {
    if (!_panel)
        return;
    listenForKeys();
    _icon->setVisible(false);
    // Comes before the sections are built, since they are placed by the panel's size.
    restylePanel("party_overlay.png", kPanelSize);

    EditBox* box = addJoinSection(_panel);
    form<PartyForm>().codeBox = box;
    box->setDelegate(this);
    addWrongCodeLabel(_panel, box);

    // The menu hangs on the pop-up and not on the panel, so its items are placed by the panel's
    // position. The join button gets no place here because createJoinButton has already set one.
    Menu* menu = add(Menu::create(), {.tag = kPartyMenuTag});
    menu->add(createJoinButton(box, [this] { joinPartyButtonSelector(); }));
    menu->add(createCreateSection([this] { createPartyButtonSelector(); }), {.at = _panel->getPosition()});
    menu->add(createNearbySection([this] { searchNearbyPartyButtonSelector(); }),
              {.at = _panel->getPosition() - Vec2(0, kSectionStep), .tag = kNearbyTag});
    acceptTouchesOnMenu(menu);
    acceptTouchesOnPopUp();
}

void PopUpDialog::submitPartyCode(EditBox* box) {
    PartyForm& party = form<PartyForm>();
    party.partyCode = box->getText();
    // An empty box sends nothing to the server and is left as it is.
    if (party.partyCode.empty())
        return;
    AppCore::getDelegate()->joinPublicTable("party", party.partyCode);
    // Posted to the box instead of being done at once, so the text is not changed in the middle of
    // the submission. The code was copied into the form before, and survives this.
    box->post([box] { box->setText(""); });
}

// The table is requested only after acknowledgeTap reports a live session; otherwise the retry
// dialog is the whole response.
void PopUpDialog::createPartyButtonSelector() {
    if (acknowledgeTap())
        AppCore::getDelegate()->createAPartyTable();
}

void PopUpDialog::searchNearbyPartyButtonSelector() {
    acknowledgeTap();
}

void PopUpDialog::facebookButtonCallback() {
    AppCore* app = AppCore::getDelegate();
    // The choice rests on the login kind stored in the user defaults, not on asking a live
    // session.
    if (UserDefault::getInstance()->getStringForKey(keys::kLoginKind) == keys::kSocial)
        app->showInviteLayer("private");
    else
        app->showMessageDialogWithTimeout(POPUP_MESSAGE, "You are not logged in to facebook. Login now.",
                                          kNoticeSeconds);
}

void PopUpDialog::nearByCheckbox(Node* sender, CheckBoxEvent event) {
    if (auto* box = dynamic_cast<CheckBox*>(sender))
        box->setChecked(event == CheckBoxEvent::Unselected);
}
