// Offers the social login.
#pragma once

#include "ui/kit/ModalLayer.h"

/// Stays open while the login runs; the application closes it afterwards.
class FacebookPopupLayer : public ModalLayer {
public:
    static FacebookPopupLayer* createFbPopupLayer(const std::string& message);
    explicit FacebookPopupLayer(std::string message = {}) : _message(std::move(message)) {}

    /// Only counts before the pop-up is on screen.
    void setMessage(std::string message) { _message = std::move(message); }

    void onEnter() override;
    void onExit() override;
    void backButton() override { removeFromParent(); }

private:
    void createBackground();
    void showMessage();
    void showFbButton();
    static void fbButtonTapped();

    std::string _message;
    engine::Node* _panel = nullptr;
};
