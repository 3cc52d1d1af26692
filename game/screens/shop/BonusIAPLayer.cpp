/*
 * Restyles the regular shop for a sale by overriding two of its hooks. The base class still
 * supplies the product list, the cells and the buying. Here each card gets its old amount struck
 * through beside the new one, and the list gives up height to a banner and a timer.
 */
#include "screens/shop/BonusIAPLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "table/StringHelper.h"
#include "ui/kit/Fonts.h"

using namespace engine;

namespace {

constexpr int kRowsPerList = 5;
/// Counted from each opening of the shop.
constexpr double kOfferSeconds = 50'124;
constexpr float kStrikeThickness = 4;
constexpr float kStrikeDegrees = 15;

// The end is fixed once, 13 h 55 min 24 s ahead, and each tick measures what is left until then,
// so late ticks don't add up to an error.
void countDown(Label* label) {
    const double end = AppCore::GetUTCTimeIntervalSince1970InSeconds() + kOfferSeconds;
    label->runAction(act::forever(act::sequence(act::delay(1), [label, end] {
        if (const double remaining = AppCore::GetUTCTimeIntervalSinceCurrent(end); remaining > 1) {
            label->setString(StringHelper::humanReadableTimeFromMillisecond(remaining * 1000));
        } else {
            label->stopAllActions();
            label->setVisible(false);
        }
    })));
}

} // namespace

BonusIAPLayer::BonusIAPLayer() {
    // Replaces the base's fixed row height. The gap that tableCellSizeForIndex adds comes on top
    // of this fifth.
    _rowSize.height = _tableSize.height / kRowsPerList;
}

Node* BonusIAPLayer::tableCellSprite(int index) {
    Node* card = InAppLayer::tableCellSprite(index);
    auto* before = card->getChildByTag<Label>(kChipCountTag);
    auto* now = Label::create(before->getString(), font::kBold, kCardTextSize);

    // Until here the base's label holds the new amount, so the copy above must come first. The
    // strike comes after, as it measures the old amount's width.
    before->setString(chipCount(index, &CustomProductInfoStruct::oldvalue));
    before
        ->add(ColorLayer::create(color::kRed, {before->getWidth(), kStrikeThickness}),
              {.at = before->getCenter(), .anchor = anchor::kCenter})
        ->setRotation(kStrikeDegrees);
    card->add(now, {.at = before->getPosition() + Vec2(before->getWidth() + 0.1f * now->getWidth(), 0),
                    .anchor = anchor::kLeft});
    return card;
}

void BonusIAPLayer::createTableView(float top) {
    Node* area = createListArea(top);
    auto* banner =
        area->add(Sprite::create("100%_Bonus_Banner.png"), {.at = area->pointAt(0.5f, 1), .anchor = anchor::kTop});
    banner->scaleToWidth(0.9f * area->getWidth());
    auto* timer =
        banner->add(Sprite::create("Timer_Base.png"), {.at = banner->pointAt(0.5f, 0), .anchor = anchor::kTop});
    countDown(timer->add(Label::create("", font::kBold, 0.6f * timer->getHeight()), {.at = timer->getCenter()}));

    area->add(
        TableView::create(this, {area->getWidth(), area->getHeight() - banner->getBoxHeight() - timer->getHeight()}));
}
