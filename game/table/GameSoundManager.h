// Sound effects and vibration, as far as the player's settings allow them.
#pragma once

class GameSoundManager {
public:
    static GameSoundManager* getInstance();
    void playButtonClickEffect();
    void stopAllEffect();
};
