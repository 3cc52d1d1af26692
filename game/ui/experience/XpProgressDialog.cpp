/*
 * Shows the result of a game as a panel that is rebuilt on each entry into the scene. onEnter()
 * creates the background first, because everything else is sized and placed by it. The parts then
 * build on one another from the heading down: the level icon gives the bar its place, the headline
 * gives the reward row its top, and the plus sign gives the bonus tag its left end. The dialog
 * holds its own constant copy of the result, so later changes to the caller's record don't show.
 */
#include "ui/experience/XpProgressDialog.h"

#include "app/AppCore.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "table/StringHelper.h"
#include "ui/kit/Fonts.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kBarShareOfPanel = 0.6f;
constexpr float kBarPercent = 50;
constexpr float kGap = 10;
constexpr float kCountdownStepSeconds = 1;
// The remaining time is in seconds, but the helper that formats it takes milliseconds.
constexpr double kMillisecondsPerSecond = 1000;

Label* boldLabel(std::string text, float size, Color color = color::kWhite) {
    return Label::create(std::move(text), font::kBold, size, color);
}

/// Keeps the label to one line of that width.
Label* boxed(Label* label, float width, Align align) {
    // Only the width is imposed; the height stays that of the text as created, and a longer text
    // shrinks to fit.
    label->setDimensions(width, label->getHeight());
    label->setAlignment(align, VAlign::Center);
    label->setShrinkToFit(true);
    return label;
}

std::string formatted(const std::string& number) {
    // Parsed as long long, so that amounts above 2147483647, the limit of a 32-bit int, can still
    // be shown.
    return ulmek::DeviceHelper::getInstance()->getNumberInFormat(base::numberOrZero<long long>(number));
}

/// The label keeps its text for the first second, and goes when the time is up.
void countDown(Label* label, int seconds) {
    // The end is fixed once as a point in time and each step measures against it, so late steps
    // don't add up to a drift.
    const double end = AppCore::GetUTCTimeIntervalSince1970InSeconds() + seconds;
    const auto step = [label, end] {
        const double remaining = AppCore::GetUTCTimeIntervalSinceCurrent(end);
        // The label goes once a second or less is left. From 90 seconds the first step shows about
        // 89; from 0 the first step already hides the label.
        if (remaining > 1)
            return label->setString(StringHelper::humanReadableTimeFromMillisecond(remaining * kMillisecondsPerSecond));
        label->stopAllActions();
        label->setVisible(false);
    };
    // The delay precedes the step, which is why the first text stands for a second. The action
    // belongs to the label it captures.
    label->runAction(act::forever(act::sequence(act::delay(kCountdownStepSeconds), step)));
}

} // namespace

XpProgressDialog* XpProgressDialog::createXpProgressDialog(const ResultWinLossInfo& result) {
    return make<XpProgressDialog>(result);
}

XpProgressDialog::XpProgressDialog(ResultWinLossInfo result) : _result(std::move(result)) {}

void XpProgressDialog::onEnter() {
    removeAllChildren(); // Those of an earlier entry.
    createBackground();
    createComponents();
    createCloseButton();
    acceptTouches();
}

void XpProgressDialog::backButton() {
    removeFromParent();
}

void XpProgressDialog::createBackground() {
    _background = addDimmedPanel("Popup_Base.png", visibleSize().scaled(0.9f, 0.4f));
}

void XpProgressDialog::createComponents() {
    // Both heading texts are placed at this point, one by its right edge and one by its left, so
    // they join here whatever their lengths.
    const Vec2 heading = _background->pointAt(0.5f, 0.82f);
    const Node* xp =
        _background->add(boldLabel("XP + ", 35, color::kYellow), {.at = heading, .anchor = anchor::kRight});
    _background->add(boldLabel(formatted(_result.gainedxp), 35, color::kGreen),
                     {.at = heading, .anchor = anchor::kLeft});

    Node* level = Sprite::create("Level_Icon.png");
    level->add(boldLabel(_result.xplevel, 28, color::kBlack), {.at = level->getCenter()});
    // The z of 1 keeps the icon above the bar, which starts underneath it. An icon 100 wide, drawn
    // at 0.8, reaches 40 from its centre, while the bar begins 100 / 5 = 20 from it.
    _background->add(level, {.at = {1.2f * level->getWidth(), heading.y - 2 * xp->getHeight()}, .scale = 0.8f, .z = 1});

    _background->add(createProgressbar(base::numberOrZero(_result.targetxp), base::numberOrZero(_result.progressxp)),
                     {.at = level->getPosition() + Vec2(level->getWidth() / 5, -5), .anchor = anchor::kLeft});

    // An empty oldxplevel selects the invitation to complete the level; any other value selects
    // the winning text.
    const std::string text = _result.oldxplevel.empty() ? "Complete Level " + _result.xplevel + " & earn" : "You Won!";
    const Node* headline =
        _background->add(boldLabel(text, 30, color::kYellow), {.at = _background->pointAt(0.5f, 0.43f)});
    addRewardRow(level->getPositionX(), headline->getPositionY() - headline->getHeight());
}

void XpProgressDialog::addRewardRow(float left, float top) {
    Node* chips =
        _background->add(Sprite::create("vexlo_mainscreen_buy.png"), {.anchor = anchor::kLeft, .scale = 0.5f});
    // The box is measured after scaling. Its height sets the text sizes of this row, so a
    // different picture resizes the row as well.
    const float height = chips->getBoxHeight();
    const float y = top - height / 1.2f;
    // The left value is the centre of the level icon. The chips are anchored at their left edge,
    // so going back by half their width centres them below it.
    chips->setPosition({left - chips->getBoxWidth() / 2, y});

    Label* reward = boldLabel(formatted(_result.targetreward), 0.6f * height, color::kYellow);
    _background->add(boxed(reward, 0.2f * _background->getWidth(), Align::Left),
                     {.at = {chips->getBoundingBox().maxX() + kGap, y}, .anchor = anchor::kLeft});

    Node* plus = boldLabel("+", 0.7f * height, color::kYellow);
    _background->add(plus, {.at = {(_background->getWidth() - plus->getWidth()) / 2, y}});
    addBonusTag(plus->getPosition() + Vec2(plus->getWidth() + 25, 0));
}

void XpProgressDialog::addBonusTag(Vec2 leftEnd) {
    Node* tag = Sprite::create(_result.showbonus ? "100_Bonus_Tag_Active.png" : "100_Bonus_Tag_Inactive.png");
    // The tag must be added and scaled before its box is read, because both texts take their size
    // and place from it.
    const Rect box = _background->add(tag, {.at = leftEnd, .anchor = anchor::kLeft, .scale = 0.6f})->getBoundingBox();
    const float textSize = 0.4f * box.size.height;

    Label* caption = boldLabel("Chips on every purchase", textSize);
    _background->add(caption, {.at = {box.center().x, box.minY() - caption->getHeight()}});
    // Without the bonus the tag keeps its inactive picture and the caption below it, but gets no
    // countdown.
    if (!_result.showbonus)
        return;
    Label* timeLeft = boldLabel("Time left", textSize);
    _background->add(timeLeft, {.at = {box.center().x, box.maxY() + timeLeft->getHeight()}});
    // showbonusText is read as the number of seconds left.
    countDown(timeLeft, base::numberOrZero(_result.showbonusText));
}

Node* XpProgressDialog::createProgressbar(int target, int progress) const {
    Node* bar = Node::create({kBarShareOfPanel * _background->getWidth(), 10});
    // The label here is made only to be measured and is never added. With a panel 900 wide the
    // bar's node is 540; numbers 70 wide and the gap of 10 leave 460 for the drawn bar.
    const float width = bar->getWidth() - boldLabel(fmt::format("{}/{}", progress, target), 20)->getWidth() - kGap;

    Node* base = bar->add(NineSlice::create("filler_base.png"), {.at = bar->pointAt(0, 0.5f), .anchor = anchor::kLeft});
    // Stretches the picture to the wanted width: 200 to 460 is a scale of 2.3. The height gets
    // 1.15 times that scale, so it grows with the width.
    const float scale = width / base->getWidth();
    base->setScale(scale, 1.15f * scale);
    auto* fill = base->add(ProgressTimer::createBar(NineSlice::create("filler.png")), {.at = base->getCenter()});
    fill->setPercentage(kBarPercent);

    // The fill is a child of the scaled base, so its width has to be multiplied by the scale to
    // give a position in the bar.
    bar->add(createCustomisedText(width, fmt::format("{}/", progress), std::to_string(target)),
             {.at = {scale * fill->getWidth(), bar->getHeight() / 2}});
    return bar;
}

Node* XpProgressDialog::createCustomisedText(float width, const std::string& left, const std::string& right) {
    // Each text gets half the width, aligned towards the other: at a width of 460 the first ends
    // and the second starts at 230.
    Label* first = boxed(boldLabel(left, 28), width / 2, Align::Right);
    Label* second = boxed(boldLabel(right, 28, color::kYellow), width / 2, Align::Left);
    Node* both = Node::create({width, first->getHeight()});
    both->setAnchorPoint(anchor::kRight);
    both->add(first, {.at = {0, 0}, .anchor = anchor::kBottomLeft});
    both->add(second, {.at = {width, 0}, .anchor = anchor::kBottomRight});
    return both;
}

void XpProgressDialog::createCloseButton() {
    // The class name is needed: without it this method would call itself without end.
    ModalLayer::createCloseButton();
    _background->add(Menu::create())
        ->add(MenuItem::create("Cross_Button.png", [this] { backButton(); }),
              {.at = _background->pointAt(0.98f, 0.97f), .scale = 0.5f});
}

void XpProgressDialog::acceptTouches() {
    // Reacts when the touch ends, not when it begins.
    addTouchListener({.ended = [this](Touch&) { backButton(); }});
}
