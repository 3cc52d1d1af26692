/*
 * Lets the player pick one to five stars and passes the choice to the app. Entering builds the
 * panel first, since the stars and the submit button hang from it. A tap on a star records the
 * choice, relights the row and reveals the submit button; submitting reports the number and then
 * closes the layer the way the back key does.
 */
#include "screens/rating/RateUsLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array kVerdicts{"OK", "Fair", "Good", "Very Good", "Excellent"};
constexpr int kStarCount = kVerdicts.size();
constexpr int kFilledStarTag = 1;
constexpr float kStarScale = 0.65f;
constexpr Color kTextColor{104, 92, 18};

} // namespace

void RateUsLayer::onEnter() {
    _panel = addDimmedPanel("vexlo_mainscreen_ratepop.png", visibleSize().scaled(0.94f, 0.4f));
    auto* title = Label::create("Please Rate us", font::kBold, 40, kTextColor);
    _panel->add(title, {.at = _panel->pointAt(0.5f, 1) - title->pointAt(0, 1)});
    createStars();
    createSubmitButton();
    // Otherwise the back key would reach the lobby, which quits the game.
    createCloseButton();
    acceptTouches(_panel);
}

void RateUsLayer::onExit() {
    LayerManger::getInstance()->markRateUsLayerdestryed();
}

void RateUsLayer::backButton() {
    LayerManger::getInstance()->removeRateUsLayer();
}

void RateUsLayer::createStars() {
    auto* strip =
        _panel->add(NineSlice::create("vexlo_mainscreen_rateBG.png", _panel->getContentSize().scaled(0.96f, 0.4f)),
                    {.at = _panel->pointAt(0.5f, 0.55f)});
    for (int index = 0; index < kStarCount; ++index) {
        auto* star = Button::create("vexlo_mainscreen_ratedisabled.png", [this, index] { rateUsButtonPressed(index); });
        // The button's own picture is the unlit star. The lit one lies over it as a tagged child,
        // and showing or hiding that child is all that changes.
        star->add(Sprite::create("vexlo_mainscreen_ratestar2.png"), {.at = star->getCenter(), .tag = kFilledStarTag});
        const float width = kStarScale * star->getWidth();
        // Equal gaps between the stars and at both ends. In a strip 500 wide with stars 60 wide,
        // the gap is 200 / 6 = 33.3, and the centres run from 63.3 to 436.7.
        const float gap = (strip->getWidth() - kStarCount * width) / (kStarCount + 1);
        const float x = gap * (index + 1) + width * (index + 0.5f);
        // Stored before hideStar, which looks the star up by its index.
        _stars.push_back(strip->add(star, {.at = {x, strip->getHeight() / 2}, .scale = kStarScale}));
        hideStar(index);

        Label* verdict = getLabelForRateUs(kVerdicts[index]);
        // The verdict belongs to the panel, not the strip, so the strip's origin is added to bring
        // x into the panel's coordinates. The negative y puts it below the strip.
        _panel->add(verdict, {.at = strip->getBoundingBox().origin + Vec2(x, -1.5f * verdict->getHeight())});
    }
}

Label* RateUsLayer::getLabelForRateUs(const std::string& text) {
    return Label::create(text, font::kBold, 20, kTextColor);
}

void RateUsLayer::createSubmitButton() {
    auto* button = Button::create("vexlo_mainscreen_ratesubmit.png", [this] { submittButtonPressed(); });
    button->setSliced(true);
    // The title is set first, because the button takes its size from the title's label.
    button->setContentSize(button->setTitle("Submit", font::kBold, 30)->getContentSize().scaled(1.5f, 2));
    _submit = _panel->add(button, {.at = {_panel->getWidth() / 2, 0.7f * button->getHeight()}});
    hideSubmittButton();
}

void RateUsLayer::showStar(int star) {
    _stars.at(star)->getChildByTag(kFilledStarTag)->setVisible(true);
}

void RateUsLayer::hideStar(int star) {
    _stars.at(star)->getChildByTag(kFilledStarTag)->setVisible(false);
}

void RateUsLayer::rateUsButtonPressed(int star) {
    clearButtonStateExcept(star);
    // The whole row is redone, so a lower choice also puts out stars: after five, a tap on index 2
    // leaves 0 to 2 lit.
    for (int index = 0; index < kStarCount; ++index) {
        if (index <= star)
            showStar(index);
        else
            hideStar(index);
    }
    showSubmittButton();
}

void RateUsLayer::submittButtonPressed() {
    // Stars count from 0 here and from 1 in the report, so index 4 is sent as 5. Without a choice
    // the layer just closes.
    if (_chosenStar)
        AppCore::getDelegate()->showRatingUrl(*_chosenStar + 1);
    backButton();
}
