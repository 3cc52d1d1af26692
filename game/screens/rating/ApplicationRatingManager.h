// Decides when the player is asked for a rating.
#pragma once

#include "sdk/Singleton.h"

#include <string>

class ApplicationRatingManager : public ulmek::Singleton<ApplicationRatingManager> {
public:
    /// Asks at once, and keeps the texts for later prompts.
    void userTapOnRateButton(const std::string& message, const std::string& extra);
    void openRatingDialog();
    void openRatingDialogForSpecialEvent() { openRatingDialog(); }

    // The rule for asking unbidden: every five days or ten launches, until this version is rated. The game leaves
    // the asking to the server, and doesn't report its launches.

    void applicationLaunched();
    void performCalculations();
    /// Counts a prompt.
    static void incrementAndUpdateValues();
    static bool canRate();
    static bool canRateOnTheBasisOfTime();
    static bool canRateOnTheBasisOfNumberOfLaunches();
    static bool userAlreadyRatedCurrentVersion();
    static void userAgreeToRate();

private:
    std::string _message;
    std::string _extra;
};
