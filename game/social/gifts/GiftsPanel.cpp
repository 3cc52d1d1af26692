// The gifts screen's panel, tabs and buttons.
#include "social/gifts/GiftsParts.h"

using namespace engine;
using namespace gifts;

namespace {

// Builds the fixed parts of the screen: backdrop, framed panel, tabs, buttons, select-all box and
// table. The panel comes first, because the sizes and places of the rest are taken from
// _panel.outer and _panel.inner. Buttons share one construction: getSpriteWithText makes a picture
// with a tagged caption, and restyled then fits it to its final size. The nodes are kept in
// _panel, _buttons and _table, through which other methods show, hide and relabel them.
constexpr Color kBackdropColor{0, 0, 0, 220};
constexpr int kBackdropOpacity = 230;
constexpr Color kDisabledCaptionColor{179, 165, 149};
constexpr const char* kBlueButtonPicture = "kwm_gifts_bluebtn.png";

/// Heights, in lines of the caption.
constexpr float kTabLines = 1.9f;
constexpr float kButtonLines = 2.5f;

constexpr float kSelectAllTextSize = 18;
constexpr float kAllButtonPadding = 10;
constexpr float kTableBottom = 5;

} // namespace

void SendReceiveGiftsLayer::createPanels() {
    add(GradientLayer::create(kBackdropColor, kBackdropColor, {0.5, 0.5}))->setOpacity(kBackdropOpacity);

    const Size size = visibleSize().scaled(0.875, 0.8);
    NineSlice* outer = _panel.outer =
        add(NineSlice::create("kwm_gifts_outerbg.png", size),
            {.at = visibleSize().center() - size.at(0.5, 0.56), .anchor = anchor::kBottomLeft, .tag = kPanelTag});
    outer->add(Menu::create())
        ->add(MenuItem::create("diamondstorecross.png", [this] { backButton(); }), {.at = size.at(1, 1)});

    NineSlice* inner = _panel.inner =
        outer->add(NineSlice::create("kwm_gifts_innerbg.png", size.scaled(0.95, 0.75)), {.at = size.at(0.5, 0.515)});
    _panel.body = inner->add(
        Label::create(
            textOr(_texts.receive_body_text, "Send and Receive Gift to/from your Friends"),
            {.font = font::kBold, .size = kTextSize, .align = Align::Center, .maxLineWidth = 0.9f * inner->getWidth()}),
        {.at = inner->getCenter()});
    _panel.body->setVisible(false);

    // The heading gets its text and width here but no position.
    _panel.heading = outer->add(
        Label::create(textOr(_texts.send_heading_text, kOncePerDayHeading), {.font = font::kBold,
                                                                             .size = kTextSize,
                                                                             .color = color::kBlack,
                                                                             .align = Align::Center,
                                                                             .maxLineWidth = 0.44f * size.width}));
}

// The panel must exist already, as the width is a share of it. The height follows the caption, so
// a larger font makes a taller face. The tag on the caption is what captionOf and restyled look
// for.
NineSlice* SendReceiveGiftsLayer::getSpriteWithText(const std::string& text, std::string_view picture) const {
    auto* caption = Label::create(text, font::kBold, kTextSize, color::kBlack);
    auto* face = NineSlice::create(picture, {0.4f * _panel.outer->getWidth(), kTabLines * caption->getHeight()});
    face->add(caption, {.at = face->getCenter(), .tag = kCaptionTag});
    return face;
}

void SendReceiveGiftsLayer::createTabMenu() {
    Node* outer = _panel.outer;
    Menu* menu = outer->add(Menu::create());

    // `side` is -1 for the left tab and 1 for the right one.
    const auto addTab = [&](const char* title, float side, int tag, const Callback& select) {
        // Each tab is two items in the same place with the same tag and callback, one per picture.
        // The selected look is made first, and Tab depends on that order.
        const auto addItem = [&](const char* picture) {
            auto* item = MenuItem::create(getSpriteWithText(title, picture), select);
            // The two tabs' centres are 1.1 tab widths apart, which leaves a tenth of a width
            // between them.
            return menu->add(item, {.at = outer->pointAt(0.5, 1) + item->pointAt(0.55f * side, 0.45f), .tag = tag});
        };
        return Tab{addItem("kwm_gifts_selectedtab.png"), addItem("kwm_gifts_de_selectedtab.png")};
    };
    _buttons.sendTab = addTab("SEND GIFTS", -1, kSendTabTag, [this] { sendGiftsCallback(); });
    _buttons.receiveTab = addTab("RECEIVE GIFTS", 1, kReceiveTabTag, [this] { receivedGiftsCallback(); });

    // Made ahead of the other buttons because its caption's height sets the height of them all. It
    // carries the longer of its two captions, so the width fitted to it below also holds "ACCEPT
    // ALL".
    Node* allFace = getSpriteWithText(kAcceptAndSendAllCaption, kBlueButtonPicture);
    const Size size(0.2f * outer->getWidth(), kButtonLines * captionOf(allFace)->getHeight());
    // In a panel 500 wide a button is 100 wide and this place is at x = 440, 60 in from the right
    // edge.
    const Vec2 sendPlace = outer->pointAt(1, 0) + size.at(-0.6, 0.65);
    const auto button = [&](const char* caption, const char* picture, Color color, Callback callback) {
        return MenuItem::create(restyled(getSpriteWithText(caption, picture), size, color), std::move(callback));
    };
    _buttons.send = menu->add(button("SEND", kGreenButtonPicture, color::kWhite, [this] { sendItemCallback(); }),
                              {.at = sendPlace});
    // Lies exactly over the send button and has no callback. On the send tab,
    // disableButtonsIfNoFriendForGift shows one of the two.
    _buttons.disabledSend =
        menu->add(button("SEND", "kwm_gifts_disablebtn.png", kDisabledCaptionColor, nullptr), {.at = sendPlace});
    _buttons.invite = button("INVITE", kBlueButtonPicture, color::kWhite, [this] { inviteItemCallback(); });
    // A tenth of a button's width stays free between this one and the send button.
    _buttons.invite->setPosition(sendPlace - size.at(1.1, 0));

    restyled(allFace, {captionOf(allFace)->getWidth() + kAllButtonPadding, size.height})->setTag(kAllButtonFaceTag);
    _buttons.acceptAll =
        menu->add(MenuItem::create(allFace, [this](Node* sender) { acceptAndSendAllButtonCallback(sender); }),
                  {.at = {outer->getCenter().x, sendPlace.y}});
}

void SendReceiveGiftsLayer::createSelectAllBox() {
    auto* caption = Label::create("SELECT ALL", font::kBold, kSelectAllTextSize, color::kBlack);
    auto* face = NineSlice::create("kwm_gifts_selectallbg.png",
                                   {0.35f * _panel.outer->getWidth(), kButtonLines * caption->getHeight()});
    face->setTag(kSelectAllFaceTag);
    face->add(caption, {.at = face->pointAt(0.65, 0.5), .tag = kCaptionTag});

    auto* box = Sprite::create("kwm_gifts_selectall_checkbox.png");
    // The box starts hidden and the tick visible, so the face looks ticked until
    // selectAllButtonStateChange sets the pair.
    face->add(box, {.at = {0.6f * box->getWidth(), face->getCenter().y}, .tag = kEmptyBoxTag})->setVisible(false);
    auto* tick = Sprite::create(kCheckedPicture);
    face->add(tick, {.at = {0.55f * tick->getWidth(), face->getCenter().y}, .scale = 0.8f, .tag = kCheckTag});

    // The menu is kept apart from its item: the menu is hidden or shown as a whole, while the
    // item's picture holds the tick and the empty box.
    _buttons.selectAllBox = _panel.outer->add(Menu::create());
    _buttons.selectAll = _buttons.selectAllBox->add(MenuItem::create(face, [this] { selectAllPressed(); }),
                                                    {.at = face->pointAt(0.55, 0.8)});
}

void SendReceiveGiftsLayer::createTable() {
    // The layer is passed twice because it both supplies the rows and handles touches on them.
    _table = _panel.inner->add(TableView::create(this, _panel.inner->getContentSize().scaled(1, 0.95), this),
                               {.at = {0, kTableBottom}});
}
