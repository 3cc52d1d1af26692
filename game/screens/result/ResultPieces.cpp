// What the teams' panels are made of: avatars, lines of chips and the cards' measure.
#include "screens/result/VexloResultLayer.h"

#include "app/AppCore.h"
#include "sdk/device/DeviceHelper.h"
#include "table/layer/GamePlayLayer.h"
#include "table/sprites/CardSprite.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Mask.h"

using namespace engine;

namespace {

/// What was won or lost, with its currency; empty when the entry says neither, or both.
std::string amountText(const std::string& won, const std::string& lost) {
    // The test is on the text, so anything but exactly "0" counts as an amount. "0" with "0" gives
    // nothing, and so do "50" with "20" and two empty strings.
    if ((won == "0") == (lost == "0"))
        return {};
    return ulmek::DeviceHelper::getInstance()->getCurrencyInFormat(won == "0" ? lost : won);
}

} // namespace

Size VexloResultLayer::getCardSize(float scale) {
    return CardSprite::cardSize() * scale;
}

// Team 0 gets the blue frame, every other index the red one. With no table on screen the picture
// is asked for with an empty URL.
Sprite* VexloResultLayer::getPlayerAvatar(int team, const std::string& playerId) {
    AppCore* app = AppCore::getDelegate();
    const GamePlayLayer* table = app->getGamePlayLayer();
    auto* frame = Sprite::create(team == 0 ? "Vexlo_result_player_blue.png" : "Vexlo_result_player_red.png");
    addRoundAvatar(frame, app->getSpriteForId(playerId, table ? table->getImageUrlForId(playerId) : ""));
    return frame;
}

const ResultWinLossInfo* VexloResultLayer::moneyOf(int team, int slot) const {
    // The order matters: teams[team] is read for the slot's bound only after the team itself has
    // passed.
    if (team < 0 || team >= std::ssize(result.teams) || slot < 0 || slot >= std::ssize(result.teams[team].players))
        return nullptr;
    const auto found = result.players.find(result.teams[team].players[slot].playerid);
    return found == result.players.end() ? nullptr : &found->second;
}

// Lays the parts out from left to right: append() puts each at x and moves x on by its width and a
// gap, while partsWidth sums the widths alone for the final size. With a coin 40 wide the gap is
// 12; a text of 100, the coin and an amount of 60 then start at 0, 112 and 164, and the width is
// 200 + 36 = 236.
Node* VexloResultLayer::getNodeForWinLoss(int team, int slot, const std::string& text, float fontSize,
                                          Color color) const {
    const ResultWinLossInfo* money = moneyOf(team, slot);
    if (!money)
        return nullptr;
    const std::string amount = amountText(money->moneywon, money->moneylose);

    auto* line = Node::create();
    auto* coin = Sprite::create("coins.png");
    const float gap = 0.3f * coin->getWidth();
    float x = 0;
    float partsWidth = 0;
    const auto append = [&](Node* part) {
        line->add(part, {.at = {x, 0}, .anchor = anchor::kLeft});
        x += part->getWidth() + gap;
        partsWidth += part->getWidth();
    };
    if (!text.empty())
        append(Label::create(text, font::kBold, fontSize, color));
    append(coin);
    if (!amount.empty())
        append(Label::create(amount, font::kBold, fontSize, color));

    // The width counts gaps only with an amount: three beside a text, one without; a text and its coin alone have none.
    const int gaps = amount.empty() ? 0 : text.empty() ? 1 : 3;
    line->setContentSize({partsWidth + static_cast<float>(gaps) * gap, 0});
    line->setAnchorPoint(anchor::kCenter);
    return line;
}

Label* VexloResultLayer::getLableForWinLoss(const std::string& moneyWon, const std::string& moneyLost) {
    const std::string amount = amountText(moneyWon, moneyLost);
    if (amount.empty())
        return nullptr;
    // Exactly one of the two is "0" here, so a won of "0" means a loss: "0" and "50" give "Lost :
    // " and the formatted 50.
    return Label::create((moneyWon == "0" ? "Lost : " : "Won : ") + amount, font::kBold, 22);
}
