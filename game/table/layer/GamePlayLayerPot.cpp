// The pot's tab, and the chips that fly from the seats to the floor and from there into it.
#include "table/layer/GamePlayLayer.h"

#include "base/Text.h"
#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"

#include <fmt/format.h>

using namespace engine;
using namespace tableServices;

namespace {

// Finds the amount's label inside the tab, so that landing chips can rewrite it.
constexpr int kAmountTag = 1;
constexpr float kFontSize = 30;
/// The tab's centre, in its own widths from the screen's left edge.
constexpr float kTuckedIn = -0.18f;
// Half a width puts the tab's left edge exactly on the screen's edge. The chips' landing place in
// animateCreatePotButton depends on this.
constexpr float kPulledOut = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kEntrySeconds = 0.2f;
constexpr float kLookSeconds = 1;

// Also the number in the last chip's picture name, since the chips are counted from 1.
constexpr int kChipCount = 4;
constexpr float kChipFlightSeconds = 0.5f;
constexpr float kChipHopScale = 1.6f;
constexpr float kBetStagger = 0.1f;
constexpr float kPotStagger = 0.2f;
constexpr float kAmountFlightSeconds = 0.1f;

Sprite* chipSprite(int number) {
    return Sprite::create(fmt::format("chips_{}.png", number));
}

// Moves the tab's centre to a place given in tab widths; y is passed in so that a slide can also
// change the height.
Action slide(const Node& tab, float seconds, float widths, float y) {
    return act::moveTo(seconds, {widths * tab.getWidth(), y});
}

Vec2 chipPlaceOn(const Node& tab, const Node& chip) {
    return {0.55f * chip.getWidth(), tab.getHeight() / 2};
}

} // namespace

// Builds the tucked-in tab under the settings button, which must already exist, and replaces any
// earlier tab. The amount may be empty when chips are to fill it in.
Node* GamePlayLayer::addPotButton(const std::string& amount) {
    auto* tab = Button::create("vexlo_pot.png", [this](Node* sender) { potButtonPressed(sender); });
    tab->add(Label::create("POT", font::kBold, kFontSize), {.at = tab->pointAt(5.0f / 6, 0.5f)});
    tab->add(Label::create(amount, font::kBold, kFontSize, color::kYellow),
             {.at = tab->pointAt(0.38f, 0.5f), .tag = kAmountTag});
    tab->setPosition(
        {kTuckedIn * tab->getWidth(), _settingsButton->getPositionY() - 1.1f * _settingsButton->getHeight()});
    _potButtonReady = true; // The old tab may have been out.
    return replaceChild(tab, tableZ::kEdgeTab, tableTag::kPotButton);
}

// Puts up the finished tab without any flight, with the same chip on it that the animation leaves
// there.
void GamePlayLayer::createPotButton() {
    Node* tab = addPotButton(chipsText(base::numberOrZero<long long>(_twin->potInfo.potmoney)));
    Sprite* chip = tab->add(chipSprite(kChipCount));
    chip->setPosition(chipPlaceOn(*tab, *chip));
}

void GamePlayLayer::potButtonPressed(Node* button) {
    // Taps during the trip out and back, two seconds in all, are ignored; otherwise two slides
    // would pull at the same tab.
    if (!std::exchange(_potButtonReady, false))
        return;
    sounds().playButtonClickEffect();
    const float y = button->getPositionY();
    button->runAction(act::sequence(slide(*button, kSlideSeconds, kPulledOut, y), act::delay(kLookSeconds),
                                    slide(*button, kSlideSeconds, kTuckedIn, y), [this] { _potButtonReady = true; }));
}

void GamePlayLayer::removePotButton() {
    removeChildByTag(tableTag::kPotButton);
}

// Sends four chips and the boot amount from each seat to the floor, then lets
// animateCreatePotButton carry the pot on to the tab. The idle flag goes down here and comes up at
// the end of that second part, so the pump takes no event in between.
void GamePlayLayer::animateInitialBet() {
    _twin->animationIdle = false;
    const Vec2 target = _floor->getPosition();
    const auto boot = base::numberOrZero<long long>(_twin->potInfo.bootvalue);
    std::vector<Ref<Node>> flown;
    float delay = 0;
    for (const auto& [position, seat] : _seats) {
        // My seat's start is its holder, whose position must be converted from the seat's
        // coordinates to the layer's.
        const Vec2 start =
            seat == _mySeat ? toLocal(seat->toWorld(seat->getHolder()->getPosition())) : seat->getPosition();
        sounds().playPotChipsMovedEffect();
        // Restarting at zero makes the seats bet together. In each, the chips leave at 0, 0.2, 0.3
        // and 0.4 seconds, and the amount at 0.1.
        delay = 0;
        for (int number = 1; number <= kChipCount; ++number) {
            animateChips(flown.emplace_back(addChip(number, start)), target, delay, {});
            delay += kBetStagger;
            if (number == 1) {
                flown.emplace_back(getLableAndAnimate(start, target, delay, position, boot));
                delay += kBetStagger;
            }
        }
    }
    // With seats present the delay ends at 0.5, so this runs after 1.5 seconds, when the last chip
    // has been down since 0.9. The copied references keep the nodes alive until then.
    runAfter(delay + kLookSeconds, [this, flown] {
        for (Node* node : flown)
            node->removeFromParent();
        animateCreatePotButton(kEntrySeconds);
    });
}

// The chip starts hidden and animateChips shows it as its flight begins, so waiting chips do not
// lie about at the start.
Node* GamePlayLayer::addChip(int number, Vec2 position) {
    Sprite* chip = add(chipSprite(number), {.at = position, .z = tableZ::kChips});
    chip->setVisible(false);
    return chip;
}

// Growing and shrinking take half the flight each, so the chip lands at its first size. A given
// landed callback runs after that.
void GamePlayLayer::animateChips(Node* chip, Vec2 target, float delay, Done landed) {
    const float scale = chip->getScale();
    const Action hop = act::sequence(act::scaleTo(kChipFlightSeconds / 2, kChipHopScale * scale),
                                     act::scaleTo(kChipFlightSeconds / 2, scale));
    const Action flight =
        act::sequence(act::delay(delay), act::show(), act::spawn(hop, act::moveTo(kChipFlightSeconds, target)));
    chip->runAction(landed ? act::sequence(flight, std::move(landed)) : flight);
}

// Flies the amount to a spot beside the target, shifted towards the seat's side so that the chips
// do not cover it.
Label* GamePlayLayer::getLableAndAnimate(Vec2 from, Vec2 to, float delay, SeatPosition seat, long long amount) {
    struct Side {
        Vec2 direction;
        float degrees;
    };
    constexpr Side kSideBySeat[] = {{{0, -1}, 0}, {{0, 1}, 0}, {{-1, 0}, 90}, {{1, 0}, -270}};
    // The table is indexed by the seat's enum value and has four rows; their order must follow
    // SeatPosition.
    const Side& side = kSideBySeat[static_cast<int>(seat)];
    const Size chip = chipSprite(1)->getContentSize();

    auto* label = add(Label::create(chipsText(amount), font::kBold, kFontSize), {.at = from, .z = tableZ::kChips});
    label->setRotation(side.degrees);
    const Vec2 end = to + side.direction * (0.8f * std::max(chip.width, chip.height));
    label->runAction(act::sequence(act::delay(delay), act::moveTo(kAmountFlightSeconds, end)));
    return label;
}

// Brings in an empty tab from beyond the left edge, flies four chips onto it while the amount
// counts up, and tucks it away.
void GamePlayLayer::animateCreatePotButton(float seconds) {
    const Ref<Node> tab = addPotButton("");
    const float y = tab->getPositionY();
    tab->setPosition({-kPulledOut * tab->getWidth(), y - 2 * safeArea()});
    tab->runAction(slide(*tab, seconds, kPulledOut, y));
    sounds().playPotChipsMovedEffect();

    const auto pot = base::numberOrZero<long long>(_twin->potInfo.potmoney);
    std::vector<Ref<Node>> spent;
    float delay = 0;
    for (int number = 1; number <= kChipCount; ++number) {
        Node* chip = addChip(number, _floor->getPosition());
        const Vec2 place = chipPlaceOn(*tab, *chip);
        const bool isLast = number == kChipCount;
        // A pulled-out tab begins at x 0, so the chip's x within the tab is also its x on the
        // layer, and y is the tab's middle.
        animateChips(chip, {place.x, y}, delay, [=] {
            // The last chip writes the pot itself because the division drops a remainder: a pot of
            // 10 reads 2, 4, 6 and then 10.
            tab->getChildByTag<Label>(kAmountTag)->setString(chipsText(isLast ? pot : number * (pot / kChipCount)));
            if (isLast)
                tab->add(chip, {.at = place});
        });
        // The last chip moves onto the tab and slides away with it, so it must not be removed with
        // the others.
        if (!isLast)
            spent.emplace_back(chip);
        delay += kPotStagger;
    }
    runAfter(delay + kLookSeconds, [=, this] {
        for (Node* chip : spent)
            chip->removeFromParent();
        tab->runAction(slide(*tab, seconds, kTuckedIn, y));
        // Lets the pump go on. This comes 1.8 seconds after the tab's entry began, with the last
        // chip down at 1.1.
        _twin->animationIdle = true;
    });
}
