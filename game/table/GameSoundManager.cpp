/*
 * Puts the player's two stored settings between the table and the audio engine or the device. They
 * are read anew at each call, so a change takes effect from the next sound or vibration on.
 */
#include "table/GameSoundManager.h"

#include "app/DefaultsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/storage/UserDefault.h"
#include "sdk/device/GameHelper.h"

GameSoundManager* GameSoundManager::getInstance() {
    static GameSoundManager instance;
    return &instance;
}

bool GameSoundManager::isSoundEnable() const {
    return engine::UserDefault::getInstance()->getBoolForKey(keys::kSound);
}

bool GameSoundManager::isVibrationEnable() const {
    return engine::UserDefault::getInstance()->getBoolForKey(keys::kVibration);
}

void GameSoundManager::playEffect(std::string_view file) {
    if (isSoundEnable())
        engine::audio().playEffect(file);
}

void GameSoundManager::playEffectForever(std::string_view file) {
    if (isSoundEnable())
        engine::audio().playEffect(file, true);
}

void GameSoundManager::stopAllEffect() {
    // Not gated by isSoundEnable(): a loop that began while sound was on must still end after it
    // is switched off.
    engine::audio().stopAllEffects();
}

void GameSoundManager::playVibration() {
    if (isVibrationEnable())
        GameHelper::playVibration();
}
