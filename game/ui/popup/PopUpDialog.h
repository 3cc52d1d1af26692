// The message pop-up. It attaches itself to the screen on display; AppCore's slots open and close it.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/PopUpType.h"

class PopUpDialog : public engine::Layer {
public:
    explicit PopUpDialog(POPUP_TYPE kind);
    void setMessage(POPUP_TYPE kind, const std::string& text);
    void setPopUpType(POPUP_TYPE kind);
    POPUP_TYPE getPopUpType() const;
    void showPositiveNegativeButtons(std::function<void(bool)> answer, const std::string& positive,
                                     const std::string& negative);
    void showOneButtonPopup(std::function<void(bool)> answer, const std::string& buttonPicture);
    void editGuestNameDialog(POPUP_TYPE kind);
    void dismissDialogIn(int seconds);
    void removeDialogWithAnimation();
};
