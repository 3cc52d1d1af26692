// Sound effects and vibration, as far as the player's settings allow them.
#pragma once

#include <string_view>

class GameSoundManager {
public:
    static GameSoundManager* getInstance();

    bool isSoundEnable() const;
    bool isVibrationEnable() const;

    void playEffect(std::string_view file);
    /// Loops until stopAllEffect().
    void playEffectForever(std::string_view file);
    /// Whatever the setting says.
    void stopAllEffect();
    void playVibration();

    void playButtonClickEffect() { playEffect("button_click.mp3"); }
    void playCardComingEffect() { playEffect("card_coming.mp3"); }
    void playCardMoveEffect() { playEffect("card_move.mp3"); }
    void playPotChipsMovedEffect() { playEffect("pot_chips_move.mp3"); }
    void playSwooEffect() { playEffect("Swoosh.mp3"); }
    void playTickTick() { playEffectForever("timer.mp3"); }
    void playTurnEffect() { playEffect("turn_sound.mp3"); }
};
