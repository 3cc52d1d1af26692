// Tells of chips that have arrived, or that are lacking.
#pragma once

#include "ui/kit/ModalLayer.h"

class MoneyUpdateLayer : public ModalLayer {
public:
    /// Without `win` it offers the shop.
    static MoneyUpdateLayer* createMoneyUpdateLayer(const std::string& message, bool win);
    MoneyUpdateLayer(std::string message, bool win) : _message(std::move(message)), _win(win) {}

    void onEnter() override;
    void onExit() override;
    void backButton() override;

private:
    void createBackground();
    void createMessage();
    void buyChipsButtonPressed();

    std::string _message;
    bool _win;
    engine::Node* _panel = nullptr;
};
