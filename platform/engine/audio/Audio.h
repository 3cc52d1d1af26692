// Sound effects.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

/// Main thread only. Without a sound device, and for a missing or damaged file, it is silent.
class Audio {
public:
    /// Names one playing of an effect. 0 names none.
    using EffectId = int;

    Audio();
    ~Audio();

    /// Finds the file along the search paths and decodes it by its content.
    EffectId playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Stops the effect and frees its samples.
    void unloadEffect(std::string_view file);

    /// Volumes are clamped to 0 to 1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }
    /// Only kept: nothing plays music.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }

    /// The window opens the device; headless runs leave it closed.
    bool openDevice();
    void closeDevice();

    /// Told of every effect asked for, and of stopAllEffects(), with or without a device.
    std::function<void(std::string_view file, bool loop)> onPlay;
    std::function<void()> onStopAll;

private:
    class Device;

    std::unique_ptr<Device> _device;
    float _effectsVolume = 1;
    float _musicVolume = 1;
};

Audio& audio();

} // namespace engine
