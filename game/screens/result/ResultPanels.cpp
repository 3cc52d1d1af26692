// A team's panel: a plate with its players' avatars along the top, and the cards that it earned on a darker inset.
#include "screens/result/VexloResultLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "model/records/CardRecords.h"
#include "model/records/SnapshotRecords.h"
#include "screens/result/PointsTable.h"
#include "table/sprites/CardSprite.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Fonts.h"

using namespace engine;

namespace {

// The index in `result.teams` of the player's own team, which is drawn in blue and named from the
// player's own record.
constexpr int kMyTeam = 0;
constexpr float kInsetMargin = 2.5f;
constexpr float kFrameLift = 70;
constexpr float kSmallCardScale = 0.8f;
/// From the middle of one line of text to that of the next, in heights of the first.
constexpr float kLineStep = 1.05f;

Label* boldText(std::string text, float size) {
    return Label::create(std::move(text), font::kBold, size);
}

std::string roundScore(const ResultTeamInfo& team) {
    return scoreText(team.roundpoints, team.roundzirn);
}

Label* totalLabel(const ResultTeamInfo& team) {
    return boldText("Total " + scoreText(team.totalpoints, team.totalzirn), 26);
}

CardSprite* earnedCard(const std::string& wireText) {
    return CardSprite::spriteWithCard(CardInfo(wireText).toCard());
}

const char* platePicture(int team) {
    return team == kMyTeam ? "Vexlo_result_blue_head.png" : "Vexlo_result_red_head.png";
}

} // namespace

// The pieces of one team's panel while it is being put together. makePanel attaches the inset to
// the plate, but leaves it to the caller to place the avatars and to add the plate to the layer or
// a frame.
struct VexloResultLayer::Panel {
    float avatarHeight() const { return avatar->getHeight(); }
    // Means something only after placeAvatars, as do the text bounds below, which start from the
    // avatar's position.
    float avatarY() const { return avatar->getPositionY(); }
    /// Where the texts beside the left and the right avatar begin.
    float textLeft() const { return avatar->getPositionX() + 0.55f * avatar->getWidth(); }
    // The mirror image of textLeft. On a plate 600 wide, with an avatar 100 wide at x 50, texts
    // run from 105 to 495, which makes textWidth 390.
    float textRight() const { return plate->getWidth() - textLeft(); }
    float textWidth() const { return textRight() - textLeft(); }
    /// For a label that hangs from the plate's top edge.
    float topLine(const Node* label) const { return plate->getHeight() - 0.55f * label->getHeight(); }
    const char* outcome() const { return info.isWinner ? "WON" : "LOST"; }

    void placeAvatars(float y) const {
        plate->add(avatar, {.at = {avatar->getWidth() / 2, y}});
        // Measured by the first avatar's width, as textRight is, so both sides stay symmetrical.
        plate->add(partnerAvatar, {.at = {plate->getWidth() - avatar->getWidth() / 2, y}});
    }

    /// Hangs `first` from the top edge and `second` under it, with their `side` at x.
    void addTwoLines(Node* first, Node* second, float x, Vec2 side) const {
        plate->add(first, {.at = {x, topLine(first)}, .anchor = side});
        plate->add(second, {.at = {x, topLine(first) - kLineStep * first->getHeight()}, .anchor = side});
    }

    int team;
    // Refers into `result.teams`, so a panel mustn't outlive that list or a change to it.
    const ResultTeamInfo& info;
    Node* avatar;
    /// Null at a table of two.
    Node* partnerAvatar;
    Node* plate;
    Node* inset;
};

auto VexloResultLayer::makePanel(int team, float cardRows, float avatarShare) const -> std::optional<Panel> {
    // Without a panel the callers return their y unchanged, so a missing team takes up no room.
    if (team < 0 || team >= std::ssize(result.teams))
        return std::nullopt;
    const ResultTeamInfo& info = result.teams[team];
    // Checked before the players are read by index below: two are needed with partners, otherwise
    // one.
    if (info.players.size() < (hasPartners() ? 2 : 1))
        return std::nullopt;

    Node* avatar = getPlayerAvatar(team, info.players[0].playerid);
    Node* partnerAvatar = hasPartners() ? getPlayerAvatar(team, info.players[1].playerid) : nullptr;
    // Uses `cardSize`, which has to be set before this is called.
    const Size cards(0.85f * getWidth() - 2 * kInsetMargin, cardRows * cardSize.height);
    // The plate is higher than the inset by a share of the avatar. With 1.5 rows of cards 80 high
    // and half of an avatar 100 high, the inset is 120 and the plate 170, and what is left over
    // lies along the top for avatars and texts.
    Node* plate =
        NineSlice::create(platePicture(team), {0.85f * getWidth(), cards.height + avatarShare * avatar->getHeight()});
    Node* inset =
        plate->add(NineSlice::create(team == kMyTeam ? "Vexlo_result_blue_bg.png" : "Vexlo_result_red_bg.png", cards),
                   {.at = {kInsetMargin, kInsetMargin}, .anchor = anchor::kBottomLeft});
    return Panel{team, info, avatar, partnerAvatar, plate, inset};
}

void VexloResultLayer::addEarnedStrip(const Panel& panel) const {
    auto* strip =
        panel.inset->add(ScrollView::create(panel.inset->getContentSize(), ScrollView::Direction::Horizontal));
    strip->setScrollBarEnabled(false);
    // The centre of the first card. With cards 40 wide the centres are 30, 80, 130, which leaves
    // 10 before the first card and between neighbours.
    float x = 0.75f * cardSize.width;
    for (const std::string& card : panel.info.earned) {
        strip->getContent()->add(earnedCard(card), {.at = {x, cardSize.height / 2 + kInsetMargin}});
        x += 1.25f * cardSize.width;
    }
    // Set after the loop, when x has passed the last card: three cards 40 wide make the content
    // 180 wide.
    strip->setInnerSize({x, strip->getHeight()});
}

Label* VexloResultLayer::makeName(const Panel& panel, float widthShare) {
    AppCore* app = AppCore::getDelegate();
    const bool mine = panel.team == kMyTeam;
    // The player's own name comes from their own record, another's is looked up by id.
    const std::string name = mine ? app->getMyPlayerInfo()->name : app->getPlayerName(panel.info.players[0].playerid);
    const float size = mine ? 28 : 26;
    // A blank keeps the label's height, by which the next line is placed.
    return boldText(
        name.empty() ? " "
                     : AppCore::getTrimmedStringToFitIn(name, widthShare * panel.plate->getWidth(), font::kBold, size),
        size);
}

float VexloResultLayer::createTeamScroll(float y, int team) {
    const std::optional<Panel> panel = makePanel(team, 1.5f, 0.5f);
    if (!panel)
        return y;
    Node* plate = panel->plate;
    // The avatars' centres lie a quarter of their height below the plate's top edge, so a quarter
    // of each stands out above it. The plate is lowered by as much, and the avatars' tops end up
    // at y.
    const float overhang = panel->avatarHeight() / 4;
    add(plate, {.at = {getWidth() / 2, y - overhang - plate->getHeight() / 2}});
    addEarnedStrip(*panel);
    // Comes before the texts, whose places and widths are taken from the avatars.
    panel->placeAvatars(plate->getHeight() - overhang);

    Label* points = Label::create("Points " + roundScore(panel->info), font::kRegular, 22);
    if (hasPartners()) {
        // Avatars stand at both ends here, so the points go between them and may fill no more than
        // that space.
        plate->add(shrunkToWidth(points, panel->textWidth()),
                   {.at = {plate->getWidth() / 2, plate->getHeight() - points->getHeight() / 2}});
    } else {
        // Shrunk first, because the next line places the label by the width it then has.
        shrunkToWidth(points, 0.235f * plate->getWidth());
        plate->add(points, {.at = {plate->getWidth() - points->getBoxWidth(), panel->avatarY()}});
        Label* name = makeName(*panel, 0.45f);
        plate->add(name, {.at = {panel->textLeft(), team == kMyTeam ? panel->avatarY() : panel->topLine(name)},
                          .anchor = anchor::kLeft});
    }
    // The lower edge of the plate less one more overhang, for the next panel to start from. With y
    // 900, a plate 170 high and an avatar 100 high, the plate spans 875 to 705 and the result is
    // 680.
    return y - plate->getHeight() - 2 * overhang;
}

float VexloResultLayer::createTeamScrollForWinLoss(float y, int team) {
    const std::optional<Panel> panel = makePanel(team, 1.8f, 0.7f);
    if (!panel)
        return y;
    Node* plate = panel->plate;
    addEarnedStrip(*panel);
    // Midway between the inset's top and the plate's top, so the avatars are centred on the strip
    // above the cards. The texts added next depend on this position.
    panel->placeAvatars((panel->inset->getBoundingBox().maxY() + plate->getHeight()) / 2);
    if (hasPartners()) {
        addPartnersOutcome(*panel);
        addPartnersPoints(*panel);
    } else {
        describeSinglePlayer(*panel);
    }

    // The outermost node, from whose lower edge the next panel is measured. For the own team that
    // is the frame, with the plate inside it.
    const Node* outer = plate;
    if (team == kMyTeam)
        outer = frameOwnTeam(*panel, y);
    else
        add(plate, {.at = {getWidth() / 2, y - 0.65f * (plate->getHeight() / 2 + panel->avatarHeight() / 7)}});
    return outer->getBoundingBox().minY() - 0.4f * panel->avatarHeight();
}

Node* VexloResultLayer::frameOwnTeam(const Panel& panel, float y) {
    // A tie is tested before this flag, both for the ribbon and for the verdict, so in a draw it
    // has no effect.
    const bool won = panel.info.isWinner;
    auto* ribbon = Sprite::create(result.tied ? "vexloo_result_draw.png"
                                  : won       ? "vexlo_result_win.png"
                                              : "vexlo_result_lose.png");
    // A plate 200 high gets a frame of 320. The plate stands 16 above the frame's bottom, which
    // leaves 104 over it for the ribbon's lower half and the verdict.
    Node* frame = NineSlice::create("vexlo_result_bg.png", {0.9f * getWidth(), 1.6f * panel.plate->getHeight()});
    add(frame, {.at = {getWidth() / 2, y - (frame->getHeight() / 2 + 0.7f * ribbon->getHeight()) + kFrameLift}});
    frame->add(panel.plate, {.at = frame->pointAt(0.5f, 0.05f), .anchor = anchor::kBottom});
    // Centred on the frame's top edge, so half of it stands out above.
    frame->add(ribbon, {.at = frame->pointAt(0.5f, 1)});

    Node* verdict = result.tied ? boldText("Match Tied", 30)
                    : won       ? getNodeForWinLoss(kMyTeam, 0, "You Won", 30, color::kGreen)
                                : getNodeForWinLoss(kMyTeam, 0, "You Lost", 30, color::kWhite);
    // A whole ribbon height below the top edge. The ribbon reaches down by half of that, so the
    // verdict's centre lies clear of it.
    frame->add(shrunkToWidth(verdict, panel.plate->getWidth()),
               {.at = {frame->getWidth() / 2, frame->getHeight() - ribbon->getHeight()}});
    return frame;
}

void VexloResultLayer::addPartnersOutcome(const Panel& panel) const {
    if (result.tied) {
        panel.plate->add(boldText("DRAW", 28), {.at = {panel.plate->getWidth() / 2, panel.avatarY()}});
        return;
    }
    const auto addChips = [&](int slot, float x, Vec2 side) {
        // A slot without chips gets neither line, not even "WON" or "LOST". At 48% of the text
        // width each, the two slots can't meet in the middle.
        if (Node* chips = getNodeForWinLoss(panel.team, slot, "", 22, color::kWhite))
            panel.addTwoLines(boldText(panel.outcome(), 26), shrunkToWidth(chips, 0.48f * panel.textWidth()), x, side);
    };
    addChips(0, panel.textLeft(), anchor::kLeft);
    addChips(1, panel.textRight(), anchor::kRight);
}

void VexloResultLayer::addPartnersPoints(const Panel& panel) const {
    Node* inset = panel.inset;
    Label* points = boldText("Points " + roundScore(panel.info), 26);
    if (!isBaazi) {
        // Outside Baazi there is no total to show, so the points take the middle alone.
        inset->add(points, {.at = {inset->getWidth() / 2, inset->getHeight() - points->getHeight()}});
        return;
    }
    // The points may reach from 10% to 49% of the inset and the total from 51% to 90%, so they
    // stay apart however long the texts are.
    const float room = 0.39f * inset->getWidth();
    const float y = inset->getHeight() - 1.2f * points->getHeight();
    inset->add(shrunkToWidth(points, room), {.at = {0.1f * inset->getWidth(), y}, .anchor = anchor::kLeft});
    inset->add(shrunkToWidth(totalLabel(panel.info), room),
               {.at = {0.9f * inset->getWidth(), y}, .anchor = anchor::kRight});
}

void VexloResultLayer::describeSinglePlayer(const Panel& panel) const {
    constexpr float kNameShare = 0.5f;
    const float width = panel.plate->getWidth();

    Label* points = shrunkToWidth(boldText(roundScore(panel.info), 28), 0.2f * width);
    // Both lines end at the same x, just over half the number's shrunken width from the plate's
    // edge, so a longer number moves them further in.
    panel.addTwoLines(points, boldText("points", 22), width - 0.55f * points->getBoxWidth(), anchor::kRight);
    if (isBaazi) {
        Label* total = totalLabel(panel.info);
        panel.inset->add(total, {.at = {panel.inset->getWidth() / 2, panel.inset->getHeight() - total->getHeight()}});
    }

    Label* name = makeName(panel, kNameShare);
    // The own team's outcome already stands in the frame around the plate, so the name is enough
    // here.
    if (panel.team == kMyTeam) {
        panel.plate->add(name, {.at = {panel.textLeft(), panel.avatarY()}, .anchor = anchor::kLeft});
        return;
    }
    Node* chips = result.tied ? nullptr : getNodeForWinLoss(panel.team, 0, panel.outcome(), 22, color::kWhite);
    panel.addTwoLines(name, chips ? shrunkToWidth(chips, kNameShare * width) : boldText("DRAW", 22), panel.textLeft(),
                      anchor::kLeft);
}

float VexloResultLayer::createTeamWithoutScroll(float y, int team) {
    // Must come before makePanel, which sizes the inset by it. This changes the member, so
    // whatever is laid out afterwards uses the small size too.
    cardSize = getCardSize(kSmallCardScale);
    const std::optional<Panel> panel = makePanel(team, 3, 0.5f);
    if (!panel)
        return y;
    Node* plate = panel->plate;
    const float overhang = panel->avatarHeight() / 4;
    // The label is only measured, not added. Taking the same text for either team gives both tabs
    // one size.
    const Size tab = Label::create("TEAM BLUE", font::kRegular, 22)->getContentSize() * 1.5f;
    // The middle of the plate's top edge. The tab's height is set aside even at a table of two,
    // where no tab is drawn.
    const Vec2 top(getWidth() / 2, y - overhang - tab.height);
    if (hasPartners())
        add(NineSlice::create(platePicture(team), tab), {.at = top, .anchor = anchor::kBottom});
    add(plate, {.at = top, .anchor = anchor::kTop});
    addEarnedRows(*panel);
    panel->placeAvatars(plate->getHeight() - overhang);

    const float avatarWidth = panel->avatar->getWidth();
    for (int slot = 0; slot < (hasPartners() ? 2 : 1); ++slot) {
        const ResultWinLossInfo* money = moneyOf(team, slot);
        Label* label = money ? getLableForWinLoss(money->moneywon, money->moneylose) : nullptr;
        // A slot with no money record, or with no label made from it, is left out, and the other
        // keeps its place.
        if (!label)
            continue;
        // With partners, the label's centre lies just inside the avatar, and slot 1 is mirrored
        // from the right. Alone, it is midway between the avatar and the plate's far edge: for
        // widths of 100 and 600, at 350.
        const float fromEdge =
            hasPartners() ? avatarWidth + 0.55f * label->getWidth() : (avatarWidth + plate->getWidth()) / 2;
        plate->add(label, {.at = {slot == 0 ? fromEdge : plate->getWidth() - fromEdge, panel->avatarY()}});
    }
    return top.y - plate->getHeight() - overhang;
}

void VexloResultLayer::addEarnedRows(const Panel& panel) const {
    constexpr int kFirstRowCards = 9;
    const int count = static_cast<int>(panel.info.earned.size());
    for (int index = 0; index < count; ++index) {
        const bool inFirstRow = index < kFirstRowCards;
        // Nine or more cards pack the first row into nine places; a shorter first row and the
        // second row use eight. In an inset 360 wide, ten cards stand 40 apart in the first row,
        // and the tenth starts a second row with steps of 45. Two full rows hold seventeen.
        const int places = inFirstRow && count >= kFirstRowCards ? kFirstRowCards : kFirstRowCards - 1;
        const float step = panel.inset->getWidth() / places;
        const int place = inFirstRow ? index : index - kFirstRowCards;
        // Each card's right edge lies at the end of its place, so a full row ends flush with the
        // inset. The first row is the lower one, at 0.75 of a card's height, and the second is at
        // 2. The scale must match the one that `cardSize` was computed with, or these places
        // wouldn't fit the cards.
        panel.inset->add(earnedCard(panel.info.earned[index]),
                         {.at = {(place + 1) * step - cardSize.width / 2, (inFirstRow ? 0.75f : 2) * cardSize.height},
                          .scale = kSmallCardScale});
    }
}
