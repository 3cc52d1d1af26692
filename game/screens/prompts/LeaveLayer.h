// Asks whether the player really wants to leave the table.
#pragma once

#include "ui/kit/ModalLayer.h"

class LeaveLayer : public ModalLayer {
public:
    /// With `clearDeepLink`, cancelling also forgets the link that led to the question.
    static LeaveLayer* createLeaveLayer(const std::string& tableId, const std::string& message, bool clearDeepLink);
    LeaveLayer(std::string tableId, std::string message, bool clearDeepLink);

    void onEnter() override;
    void onExit() override;

    /// Closes without an answer: the link stays.
    void backButton() override;

private:
    void createMessage();
    void okButtonPressed();
    void cancelButtonPressed();
    void onTapOutside() override { cancelButtonPressed(); }

    std::string _tableId;
    std::string _message;
    bool _clearDeepLink;
    engine::Node* _panel = nullptr;
};
