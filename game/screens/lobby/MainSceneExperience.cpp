// A bar for the player's way to the next level.
#include "base/Text.h"
#include "model/records/SnapshotRecords.h"
#include "screens/lobby/LobbyParts.h"
#include "ui/kit/LevelBar.h"

using namespace engine;
using namespace levelBar;
using namespace lobby;

namespace {

constexpr float kBaseLeft = -10;
constexpr float kBaseHeightScale = 0.35f;

// Each label is half as wide as the whole text. With the first aligned right and the second left,
// they meet in the middle whatever their lengths.
Label* halfOfText(const std::string& text, float width, Color color, Align align) {
    return Label::create(text, {.font = font::kBold,
                                .size = 20,
                                .color = color,
                                .width = width / 2,
                                .align = align,
                                .valign = VAlign::Center});
}

} // namespace

// The caller has to add the returned box to a node. _experience refers to the bar only weakly, so
// the box's parent decides how long it lives.
Node* MainScene::createProgressbar(int current, int target, Size size) {
    Node* box = centredBox(size);
    auto* base = box->add(NineSlice::create("filler_base.png"),
                          {.at = {kBaseLeft, 0.1f * size.height}, .anchor = anchor::kLeft});
    // Width and height scale apart: a base 200 wide in a box of 300 gets 1.5 across and 0.35
    // upwards. The bar is a child of the base and is stretched with it.
    base->setScale(size.width / base->getWidth(), kBaseHeightScale);

    _experience.bar = base->add(ProgressTimer::createBar(NineSlice::create("filler.png")), {.at = base->getCenter()});
    _experience.bar->runAction(fillTo(current, target));

    box->add(createCustomisedText(size.width, grouped(current) + "/", grouped(target)),
             {.at = size.at(0.4f, 0.15f) + Vec2(0, _experience.bar->getPositionY())});
    return box;
}

Node* MainScene::createCustomisedText(float width, const std::string& first, const std::string& second) {
    // Only one pair of labels is kept current, so an earlier pair that still exists is taken off
    // its box before the new one replaces it. A pair that is already gone reads as null and is
    // skipped.
    for (Label* old : {_experience.current.get(), _experience.target.get()})
        if (old)
            old->removeFromParent();
    _experience.current = halfOfText(first, width, color::kWhite, Align::Right);
    _experience.target = halfOfText(second, width, color::kYellow, Align::Left);

    // The box takes its height from the first label, so the labels are made before it.
    Node* box = centredBox({width, _experience.current->getHeight()});
    box->add(_experience.current.get(), {.at = {0, 0}, .anchor = anchor::kBottomLeft});
    box->add(_experience.target.get(), {.at = {width, 0}, .anchor = anchor::kBottomRight});
    return box;
}

void MainScene::updateExperience() {
    // The weak reference is empty if no bar was made or if it has been destroyed. That makes the
    // call harmless from updateMoney(), which makes it each time.
    if (!_experience.bar)
        return;
    const PlayerInfo* me = core().getMyPlayerInfo();
    const int current = base::numberOrZero(me->progressxp);
    const int target = base::numberOrZero(me->targetxp);
    _experience.bar->runAction(fillTo(current, target));
    // The labels are tested apart from the bar, because createCustomisedText() can also be used
    // without one and each reference can empty by itself.
    if (_experience.current && _experience.target) {
        _experience.current->setString(grouped(current) + "/");
        _experience.target->setString(grouped(target));
    }
}
