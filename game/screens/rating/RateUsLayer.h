// The five-star rating.
#pragma once

#include "ui/kit/ModalLayer.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
}

class RateUsLayer : public ModalLayer {
public:
    static RateUsLayer* createRateUsLayer() { return engine::make<RateUsLayer>(); }

    void onEnter() override;
    void onExit() override;
    void backButton() override;

    /// Stars count from 0.
    void rateUsButtonPressed(int star);
    void submittButtonPressed();

private:
    void createStars();
    void createSubmitButton();
    static engine::Label* getLabelForRateUs(const std::string& text);

    void showStar(int star);
    void hideStar(int star);
    // Needs createSubmitButton to have run, as do hideSubmittButton and a tap on a star.
    void showSubmittButton() { _submit->setVisible(true); }
    void hideSubmittButton() { _submit->setVisible(false); }
    /// Makes that star the only chosen one.
    void clearButtonStateExcept(int star) { _chosenStar = star; }

    // Null until onEnter, which sets it before the stars and the submit button are added to it.
    engine::Node* _panel = nullptr;
    engine::Node* _submit = nullptr;
    // In order from left to right, so that a star's index is also its place here.
    std::vector<engine::Node*> _stars;
    // Empty until the first tap, which tells "no choice yet" from the first star, index 0.
    std::optional<int> _chosenStar;
};
