/*
 * Shows a pile as a fan with a badge for the sum of its values. Each added card lays the whole fan
 * out again, as it changes which card stands upright.
 */
#include "tutorial/demo/HelpHouseSprite.h"

#include "table/UIImagePaths.h"
#include "table/sprites/CardSprite.h"

#include <algorithm>

using namespace engine;

namespace {

// Serves as the badge's depth too. Cards use their index for both, so indexes up to 9 stay clear
// of it.
constexpr int kBadgeTag = 10;
constexpr int kHighestBadge = 10;
constexpr float kCardScale = 0.9f;
constexpr float kFanDegrees = 17;

} // namespace

HelpHouseSprite* HelpHouseSprite::spriteWithHouse() {
    auto* house = make<HelpHouseSprite>();
    return house->initWithFile() ? house : nullptr;
}

bool HelpHouseSprite::initWithFile() {
    setContentSize(CardSprite::cardSize());
    return true;
}

void HelpHouseSprite::addCard(CardSprite* card) {
    _cards.push_back(card);
    redraw();
}

void HelpHouseSprite::redraw() {
    // The cards before the upright one lean left, and the one after it right.
    const int upright = std::max(static_cast<int>(_cards.size()) - 2, 1);
    int index = 0;
    for (CardSprite* card : _cards) {
        add(card, {.at = pointAt(0.5f, 0.1f) + Vec2(index + 2, 0),
                   .anchor = anchor::kBottom,
                   .scale = kCardScale,
                   .z = index,
                   .tag = index});
        // Of four cards the third is upright, so they turn by -17, -17, 0 and 17 degrees.
        card->setRotation(kFanDegrees * static_cast<float>(std::clamp(index++ - upright, -1, 1)));
    }
    showValue();
}

void HelpHouseSprite::showValue() {
    int sum = 0;
    for (const CardSprite* card : _cards)
        sum += card->card().value;
    if (sum == 0)
        return;
    removeChildByTag(kBadgeTag);
    // A merged pile can exceed ten; 9 + 5 = 14 still gets the badge for ten.
    add(Sprite::create(UIImagePaths::HOUSE_VAL_IMAGE_FOR_VALUE(std::min(sum, kHighestBadge))),
        {.at = pointAt(0.5f, 0.2f), .z = kBadgeTag, .tag = kBadgeTag});
}
