// The form that slides up with the frame of a player's profile: avatar, score, statistics and achievements.
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Mask.h"
#include "ui/popup/FormParts.h"
#include "ui/popup/ProfileCardTags.h"

using namespace engine;
using namespace profile_card;

namespace {

// The first two order the parts inside the card. The sliding and resting values are for the pop-up
// itself among its siblings, and the last is a global order for the tooltip.
enum ZOrder { kContentZ = 1, kLevelStarZ = 2, kSlidingZ = 99, kRestingZ = 100, kTooltipGlobalZ = 1000 };

constexpr Size kCardSize{500, 700};
/// The gap under the card once it has arrived.
constexpr float kCardLift = 177;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideEasing = 0.15f;
constexpr float kTooltipSeconds = 2;
constexpr int kTouchedBadgeOpacity = 180;

/// The unit of the gaps between groups of labels.
constexpr int yOffsetForLabels = 40;
/// A badge's nominal size; the row takes that of the badges' picture.
constexpr int achvmntSize = 52;
// Six badges give the row a nominal size of 312 by 52, until the first badge's picture is loaded
// and its real size takes over.
constexpr int achvmntNum = 6;

constexpr Color kGold{247, 215, 60};
constexpr Color kStripColor{193, 83, 27};
constexpr Color kChipsColor{26, 77, 86};

// Returns the node with its own type, so that hiding can be written inside the call that adds it.
template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

/// Puts `picture`, fitted into a square of that `side`, into a round mask in the middle of `frame`.
Node* addRoundPicture(Node* frame, std::string_view picture, int radius, float side) {
    // The picture is a child of the mask, which clips it. The mask is returned instead of the
    // picture so that a caller can tag it, as the achievement row does.
    Node* mask = frame->add(Mask::getInstance()->getCircularMask(radius), {.at = frame->getCenter()});
    mask->add(fittedInto(side, Sprite::create(picture)));
    return mask;
}

/// Sits astride the card's top edge.
void addAvatar(Node* card) {
    // Centring the avatar on the top edge lets its upper half stick out of the card.
    const Vec2 top = card->pointAt(0.5f, 1);
    Node* frame = card->add(Sprite::create("player_gl_black.png"), {.at = top, .z = kContentZ, .tag = kAvatarFrame});
    addRoundPicture(frame, "defaultplayericon.png", 60, 125);

    Node* ring = card->add(ProgressTimer::createRadial(Sprite::create("player_gl.png")),
                           {.at = top, .scale = 1.1f, .z = kContentZ, .tag = kExperienceRing});
    // A quarter turn moves the point from which the ring fills.
    ring->setRotation(-90);

    // Half a frame's width to the left of the centre is the middle of the frame's left edge. The
    // higher z keeps the star above both frame and ring.
    Node* star = card->add(Sprite::create("levelstar.png"),
                           {.at = top - frame->pointAt(0.5f, 0), .z = kLevelStarZ, .tag = kLevelStar});
    star->add(Label::create("", font::kBold, 22, color::kBlack), {.at = star->getCenter(), .tag = kLevel});
}

// Adds empty labels to be filled later through their tags. Heights count from the card's lower
// edge, so 610 lies 90 under the top of a card 700 high. They must exist before addHiddenExtras
// and the layout in showProfileInfo, which look some of them up.
void addHeadlines(Node* card) {
    const auto addLine = [card](Tag tag, float size, float y, Color color) {
        card->add(Label::create("", font::kBold, size, color),
                  {.at = {card->getWidth() / 2, y}, .z = kContentZ, .tag = tag});
    };
    addLine(kLargeHeadline, 25, 610, color::kWhite);
    addLine(kSmallHeadline, 18, 580, color::kWhite);
    addLine(kScore, 50, 510, kGold);
}

/// A centred title between two lines, hanging from `top`. Returns the y of its lower edge.
float addRuledTitle(Node* card, Label* title, std::string_view linePicture, float top) {
    constexpr float kGap = 8;
    const Vec2 center(card->getWidth() / 2, top - title->getHeight() / 2);
    // For a title 100 wide this is 50 + 8 = 58: each line ends 58 from the centre, 8 away from the
    // text.
    const Vec2 reach(title->getWidth() / 2 + kGap, 0);
    card->add(title, {.at = center});
    card->add(Sprite::create(linePicture), {.at = center - reach, .anchor = anchor::kRight});
    card->add(Sprite::create(linePicture), {.at = center + reach, .anchor = anchor::kLeft});
    return title->getBoundingBox().minY();
}

// Looks up the score and the small headline by tag without testing for null, so addHeadlines has
// to run first.
void addHiddenExtras(Node* card) {
    const Node* score = card->getChildByTag(kScore);
    Node* coin = hidden(Sprite::create("coins.png"));
    // Half the score's width reaches its left edge; 0.6 of the coin's width then leaves a tenth of
    // a coin between them.
    card->add(coin, {.at = score->getPosition() - score->pointAt(0.5f, 0) - coin->pointAt(0.6f, 0), .tag = kScoreIcon});

    const Node* headline = card->getChildByTag(kSmallHeadline);
    const Vec2 underHeadline = headline->getPosition() - headline->pointAt(0, 0.5f);
    Node* trophy = hidden(Sprite::create("jx_win_trophy.png"));
    card->add(trophy, {.at = underHeadline - trophy->pointAt(0.35f, 0.5f), .scale = 0.8f, .tag = kTrophyIcon});
    // The offset of 0.35 trophy widths undoes the shift used for the trophy, so the count starts
    // exactly at the headline's middle while the trophy stands to its left.
    card->add(hidden(Label::create(AppCore::getDelegate()->getMyTrophies(), font::kBold, 25)),
              {.at = trophy->getPosition() + trophy->pointAt(0.35f, 0), .anchor = anchor::kLeft, .tag = kTrophyCount});

    // A tenth of the card's height makes the strip 500 by 70. Its centre goes one strip height
    // under the coin's centre.
    Node* strip = hidden(ColorLayer::create(kStripColor, kCardSize.scaled(1, 0.1f)));
    card->add(strip, {.at = {card->getWidth() / 2, coin->getPositionY() - strip->getHeight()},
                      .anchor = anchor::kCenter,
                      .tag = kStrip});
}

// The base of both items in the top bar: 0.45 of the card's width, or 225, then scaled to 0.7. It
// starts disabled, so taps have no effect until it is enabled elsewhere.
MenuItem* createBarItem(std::string_view picture, Tag tag, const Callback& pressed) {
    auto* item = MenuItem::create(stretchedTo(0.45f * kCardSize.width, picture), pressed);
    item->setEnabled(false);
    item->setScale(0.7f);
    item->setTag(tag);
    return item;
}

/// A disc with an icon, at the item's left end. Returns the icon.
Node* addEmblem(Node* item, std::string_view discPicture, std::string_view iconPicture) {
    Node* disc = Sprite::create(discPicture);
    // Half a disc's width in from the left end, so the disc's edge is flush with the item's.
    // Callers that need the disc get it as the returned icon's parent.
    item->add(disc, {.at = item->pointAt(0, 0.5f) + disc->pointAt(0.5f, 0), .z = kContentZ});
    return disc->add(Sprite::create(iconPicture), {.at = disc->getCenter()});
}

// Hidden at first. It is returned so that the chips item can tag its sign; the one on the energy
// item stays untagged.
Node* addPlusSign(Node* item) {
    return item->add(hidden(Sprite::create("jx_ui_main_plus_btn.png")),
                     {.at = item->pointAt(1, 0.5f), .anchor = anchor::kRight});
}

MenuItem* createChipsItem(const Callback& pressed) {
    MenuItem* item = createBarItem("jx_ui_main_coin_count.png", kChipsItem, pressed);
    Node* coin = addEmblem(item, "jx_ui_main_count.png", "jx_ui_main_coin.png");
    coin->setTag(kChipsIcon);
    // The count starts one disc width in, right where the disc ends.
    item->add(
        Label::create("", font::kRegular, 25, kChipsColor),
        {.at = item->pointAt(0, 0.5f) + coin->getParent()->pointAt(1, 0), .anchor = anchor::kLeft, .tag = kChipsCount});
    addPlusSign(item)->setTag(kChipsPlus);
    return item;
}

MenuItem* createEnergyItem(const Callback& pressed) {
    MenuItem* item = createBarItem("energy_bar_base.png", kEnergyItem, pressed);
    const Node* disc = addEmblem(item, "jx_ui_energybar_circle.png", "jx_ui_top_energy.png")->getParent();
    // The fill begins under the middle of the disc, which covers its end because of the disc's z.
    // The fraction is cut off to start on a whole coordinate.
    const float left = std::trunc(disc->getWidth() / 2);
    Node* fill = item->add(ProgressTimer::createBar(Sprite::create("energy_bar_fill.png")),
                           {.at = {left, item->getHeight() / 2}, .anchor = anchor::kLeft, .tag = kEnergyFill});
    // Stretches the fill separately in both directions, to the item's right end and full height.
    // With an item 225 wide, left at 30 and a picture 150 wide, the horizontal scale is 195 / 150
    // = 1.3.
    fill->setScale((item->getWidth() - left) / fill->getWidth(), item->getHeight() / fill->getHeight());
    item->add(Label::create(AppCore::getDelegate()->getMyEnergy(), font::kRegular, 30),
              {.at = item->getCenter(), .tag = kEnergyCount});
    addPlusSign(item);
    return item;
}

// Needs the strip from addHiddenExtras, whose height on the card it reads. Both items share one
// callback.
void addHiddenTopBar(Node* card, const Callback& pressed) {
    Node* bar = card->add(hidden(Menu::create()), {.tag = kTopBar});
    bar->setContentSize(kCardSize);
    const float y = card->toWorld(card->getChildByTag(kStrip)->getPosition()).y;
    Node* chips = createChipsItem(pressed);
    bar->add(chips, {.at = {chips->getWidth() / 2 + 15, y}});
    Node* energy = createEnergyItem(pressed);
    bar->add(energy, {.at = {card->getWidth() - energy->getWidth() / 2 - 10, y}});
}

/// A caption over a box with an empty value, hanging from `top`. Returns the y of the box's lower edge.
float addStatistic(Node* card, const char* name, Tag captionTag, Tag valueTag, Vec2 top) {
    Node* caption = Label::create(name, font::kBold, 16);
    // 1.25 caption heights put three quarters of a height of air above the text. With a caption 20
    // high and top.y at 400, the caption's centre is at 375, the box reaches from 363 down to 308,
    // and 308 is returned.
    card->add(caption, {.at = top - caption->pointAt(0, 1.25f), .z = kContentZ, .tag = captionTag});

    auto* box = NineSlice::create("whiteboxes.png", {180, 55});
    box->setInsets({.left = 25, .right = 25});
    card->add(box, {.at = caption->getPosition() - caption->pointAt(0, 0.6f) - box->pointAt(0, 0.5f)});
    card->add(Label::create("", font::kRegular, 22, kGold),
              {.at = box->getPosition(), .z = kContentZ, .tag = valueTag});
    return box->getBoundingBox().minY();
}

/// Returns the y of their lower edge.
float addStatistics(Node* card, float top) {
    // A grid of two by two, with columns at 125 and 375 on a card 500 wide. Only the left column's
    // results are used: captions and boxes have the same font and size on both sides, so the rows
    // end level.
    const float left = 0.25f * card->getWidth();
    const float right = 0.75f * card->getWidth();
    const float middle = addStatistic(card, "TOTAL WINS", kTotalWinsCaption, kTotalWins, {left, top});
    addStatistic(card, "WIN STREAK", kWinStreakCaption, kWinStreak, {right, top});
    const float bottom = addStatistic(card, "MAX CHIPS", kMaxChipsCaption, kMaxChips, {left, middle});
    addStatistic(card, "BEST GENRE", kBestGenreCaption, kBestGenre, {right, middle});

    const Node* maxChips = card->getChildByTag(kMaxChips);
    // Ends 1 left of the value's label as it is now. This needs addStatistic to have placed that
    // label already.
    card->add(Sprite::create("coins.png"), {.at = {maxChips->getBoundingBox().minX() - 1, maxChips->getPositionY()},
                                            .anchor = anchor::kRight,
                                            .scale = 0.45f,
                                            .z = kContentZ,
                                            .tag = kMaxChipsIcon});
    return bottom;
}

/// Returns the row's position.
Vec2 addAchievementRow(Node* card, float titleBottom) {
    // Without a scroll direction the view serves as a plain row.
    auto* row = ScrollView::create({achvmntNum * achvmntSize, achvmntSize}, ScrollView::Direction::None);
    for (int index = 0; index < achvmntNum; ++index) {
        Node* box = Sprite::create("acheivementsbox.png");
        addRoundPicture(box, "acheivementsbox.png", 35, 70)->setTag(kAchievementMask);
        // Box widths serve as the unit: index 2 is centred at 2.5 widths, so the boxes touch
        // without gaps. The tag is the index by which a box is found again.
        row->getContent()->add(box, {.at = box->pointAt(index + 0.5f, 0.5f), .tag = index});
        // Set inside the loop because the picture's size is known only once a box exists. Later
        // rounds repeat the same value.
        row->setContentSize(box->getContentSize().scaled(achvmntNum, 1));
    }
    row->setInnerSize(row->getContentSize());
    // Subtracting the row's centre turns the wanted middle, 60 under the title, into the row's
    // lower left corner. The tooltip is later placed from that corner.
    const Vec2 position = Vec2(card->getWidth() / 2, titleBottom - 1.5f * yOffsetForLabels) - row->getCenter();
    card->add(row, {.at = position, .tag = kAchievementRow});
    return position;
}

} // namespace

// The tooltip's parts and the row's corner, kept for showAchievementTooltip. The references are
// weak because the nodes belong to the panel.
struct PopUpDialog::ProfileCardForm : Form {
    Weak<NineSlice> tooltipBox;
    Weak<Label> tooltipLabel;
    Vec2 achievementRowPosition;
};

// Replaces the panel with a new card, starts the slide and then fills the card, which carries its
// children along. The string argument is not used.
void PopUpDialog::showProfileInfo(const std::string&) {
    if (!_panel)
        return;
    listenForKeys();
    emptyPanel();
    _panel->removeFromParent();
    // The new card becomes _panel, on which the calls below build. It starts with its centre 177
    // under the backdrop's lower edge.
    _panel = _backdrop->add(NineSlice::create("playerprofile_bg.png", kCardSize),
                            {.at = {_visibleSize.width / 2, -kCardLift}});
    _icon->setVisible(false);

    setLocalZOrder(kSlidingZ);
    // The centre ends at 350 + 177 = 527, which leaves the card's lower edge at 177.
    const Action slide = act::moveTo(kSlideSeconds, {_visibleSize.width / 2, kCardSize.height / 2 + kCardLift});
    // The pop-up is ordered one step lower while it slides, and gets its final order only when the
    // movement has finished.
    _panel->runAction(act::sequence(slide.eased(ease::in(kSlideEasing)), [this] { setLocalZOrder(kRestingZ); }));

    ProfileCardForm& card = form<ProfileCardForm>();
    card.tooltipBox = _panel->add(hidden(NineSlice::create("tooltipbg.png")), {.z = kContentZ});
    card.tooltipBox->setInsets({.left = 5, .right = 5, .bottom = 10});
    card.tooltipLabel = card.tooltipBox->add(Label::create("", font::kRegular, 20));

    addAvatar(_panel);
    addHeadlines(_panel);
    addHiddenExtras(_panel);
    addHiddenTopBar(_panel, [this] { cancelPressed(); });

    // From here y runs down the card: each helper hangs its part from the y it is given and
    // returns the lower edge for the next one. Changing the order of these calls changes the
    // layout.
    float y = _panel->getChildByTag(kScore)->getBoundingBox().minY();
    y = addRuledTitle(_panel, Label::create("YOUR SCORE", font::kBold, 20), "line.png", y - 3 * yOffsetForLabels);
    y = addStatistics(_panel, y);
    y = addRuledTitle(_panel, Label::create("LATEST ACHIEVEMENTS", font::kRegular, 20), "line_2.png",
                      y - yOffsetForLabels);
    card.achievementRowPosition = addAchievementRow(_panel, y);
}

// One box and one label serve all badges; each call fills and moves them. Nothing is shown when
// the form's nodes are gone or the badge is not nested deep enough.
void PopUpDialog::showAchievementTooltip(Node* badge, const std::string& text) {
    const ProfileCardForm& card = form<ProfileCardForm>();
    NineSlice* box = card.tooltipBox;
    Label* label = card.tooltipLabel;
    // A badge sits in a round mask, and the mask in its box, so the grandparent is the box whose
    // place in the row is wanted.
    const Node* holder = badge->getParent() ? badge->getParent()->getParent() : nullptr;
    if (!box || !label || !holder)
        return;

    label->setString(text);
    label->setTag(kTooltipText);
    // The size must be set before the label is centred in the box. Text of 100 by 20 gives a box
    // of 150 by 30, with the label at (75, 20), raised by 5.
    box->setContentSize(label->getContentSize() * 1.5f);
    label->setPosition(box->getCenter() + Vec2(0, 5));
    // The holder's position counts from the row's corner, so the stored corner is added to get a
    // place on the panel.
    box->setPosition(card.achievementRowPosition + Vec2(holder->getPositionX(), holder->getHeight() + 2));
    for (Node* node : std::initializer_list<Node*>{box, label}) {
        node->setGlobalZOrder(kTooltipGlobalZ);
        node->setVisible(true);
    }

    badge->setOpacity(kTouchedBadgeOpacity);
    // The badge is held weakly, since it may have been replaced before the two seconds are over.
    label->runAfter(kTooltipSeconds, [box, label, badge = Weak<Node>(badge)] {
        label->setVisible(false);
        box->setVisible(false);
        if (badge)
            badge->setOpacity(kOpaque);
    });
}
