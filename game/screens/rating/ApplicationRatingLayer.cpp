/*
 * Asks the player through the app's two-button dialog whether to rate now or later, with a layer
 * on the current screen as the carrier. The static entry fills the layer before adding it, because
 * entering reads the message and the link. Agreeing marks the version as rated before the link is
 * opened.
 */
#include "screens/rating/ApplicationRatingLayer.h"

#include "app/AppCore.h"
#include "engine/host/Services.h"
#include "engine/scene/Scene.h"
#include "screens/rating/ApplicationRatingManager.h"

bool ApplicationRatingLayer::showApplicationRatingLayer(const std::string& title, const std::string& message,
                                                        const std::string& link) {
    engine::Node* screen = engine::scenes().getScreen();
    if (!screen)
        return false;
    ApplicationRatingLayer* layer = create();
    layer->setRateAndReviewInformation(title, message, link);
    screen->addChild(layer);
    return true;
}

void ApplicationRatingLayer::setRateAndReviewInformation(const std::string& title, const std::string& message,
                                                         const std::string& link) {
    _title = title;
    _message = message;
    _link = link;
}

void ApplicationRatingLayer::onEnter() {
    // Holds its own copy of the link, so the answer still works if this layer has gone by then.
    const auto answer = [link = _link](bool rateNow) {
        if (rateNow) {
            ApplicationRatingManager::userAgreeToRate();
            engine::openUrl(link);
        }
        AppCore::getDelegate()->removeInputDialog(POPUP_MESSAGE);
    };
    AppCore::getDelegate()->showMessageDialogWithPositiveNegativeButtons(POPUP_RATE_US, _message, answer, "Rate Now",
                                                                         "Rate Later");
    addBackKeyListener([this] { removeFromParent(); });
}
