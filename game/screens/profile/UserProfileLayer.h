// A player's profile: the picture, the name and the chips, as they were when it was opened.
#pragma once

#include "model/records/SnapshotRecords.h"
#include "ui/kit/ModalLayer.h"

#include <optional>

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

class UserProfileLayer : public ModalLayer {
public:
    /// Copies `player`. Without one the card is empty.
    static UserProfileLayer* createUserProfileLayer(const PlayerInfo* player, bool editable);
    UserProfileLayer(const PlayerInfo* player, bool editable);

    void onEnter() override;
    void onExit() override;
    void backButton() override;
    void editButtonTapped();

    // A bar for the way to the next level, which the card doesn't show.

    engine::Node* createProgressbar(int progress, int target, engine::Size size);
    /// The bar's caption. The two texts give way to the local player's own numbers, which the bar then runs to.
    engine::Node* createCustomisedText(float width, const std::string& left, const std::string& right);

private:
    void createBackground();
    /// Returns the picture's lower edge.
    float createUserSprite();
    void createUserInfo(float top);

    std::optional<PlayerInfo> _player;
    bool _editable;
    engine::Node* _panel = nullptr;
    engine::Weak<engine::ProgressTimer> _levelBar;
};
