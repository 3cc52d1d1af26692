// The picture of one card. In my hand, it reports its touches to my seat.
#pragma once

#include "engine/scene/Sprite.h"
#include "model/Card.h"

class CardSprite : public engine::Sprite {
public:
    /// Never null: a card without a picture shows its back.
    static CardSprite* spriteWithCard(const Card& card);
    /// Before any scaling.
    static engine::Size cardSize();
    explicit CardSprite(const Card& card);

    void onEnter() override { touchOptions(); }

    const Card& card() const { return _card; }
    void showCardFace();
    void hideCardFace();
    void setDisplayFrameFromCard(const Card& card);

    // Flipping to another card, which lies hidden on top of this one.
    void setNewCard(const Card& card);
    bool canFlip() const;
    void hideValue();
    void showValue();
    void flipToHideValue();
    void flipToShowValue();

private:
    void touchOptions();
    void showPictureOfCard();

    Card _card;
    std::optional<Card> _nextCard;
};

namespace CardUtils {

/// Whether a point of the parent's space lies in the sprite's turned rectangle.
bool hasLocation(engine::Vec2 point, const engine::Node& sprite);

} // namespace CardUtils
