// The question "Rate Now" or "Rate Later".
#pragma once

#include "engine/scene/Layer.h"

#include <string>

/// Invisible itself: it opens the two-button pop-up, and stays until the next back key that reaches it.
class ApplicationRatingLayer : public engine::ColorLayer {
public:
    /// False when no screen is on display.
    static bool showApplicationRatingLayer(const std::string& title, const std::string& message,
                                           const std::string& link);
    static ApplicationRatingLayer* create() { return engine::make<ApplicationRatingLayer>(); }

    /// The title isn't shown.
    void setRateAndReviewInformation(const std::string& title, const std::string& message, const std::string& link);
    void animateToShow(bool show) { setVisible(show); }
    void onEnter() override;

private:
    std::string _title;
    std::string _message;
    std::string _link;
};
