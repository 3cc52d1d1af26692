/*
 * Plays sound effects through SDL_mixer. Audio holds the volumes and the hooks and works without
 * sound; its Device, which exists only between openDevice() and closeDevice(), owns the decoded
 * samples and knows what each channel played. A request goes to the hook first, then to the
 * device, which decodes a file at its first playing and keeps the samples under the file's name.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sdl.h"
#include "engine/storage/FileUtils.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// At this rate, one buffer lasts about 23 milliseconds.
constexpr int kBufferSamples = 1024;
// Also the size of the table of playings, so a channel number from the mixer is a valid index.
// When all are busy, a further effect isn't played and gets the id 0.
constexpr int kChannels = 24;
/// To the mixer, this is both "every channel" and "any free channel".
constexpr int kAnyChannel = -1;
constexpr int kEndlessLoops = -1;

Mix_Chunk* decode(std::string_view file) {
    // Left to close the stream itself, the mixer leaks it for a very short file.
    const sdl::Handle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromFile(FileUtils::getInstance()->fullPathForFilename(file).c_str(), "rb"));
    return stream ? Mix_LoadWAV_RW(stream.get(), SDL_FALSE) : nullptr;
}

} // namespace

class Audio::Device {
public:
    ~Device() {
        // The order matters: playing stops before its samples go, and the samples must be freed
        // while the mixer is still open.
        Mix_HaltChannel(kAnyChannel);
        _samples.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    EffectId play(std::string_view file, bool loop) {
        auto& samples = _samples[std::string(file)];
        // A file that failed to decode leaves an empty entry, so the next request tries again.
        if (!samples)
            samples.reset(decode(file));
        const int channel = samples ? Mix_PlayChannel(kAnyChannel, samples.get(), loop ? kEndlessLoops : 0) : -1;
        if (channel < 0) {
            debugLog("Can't play %s: %s", std::string(file).c_str(), Mix_GetError());
            return 0;
        }
        // Overwrites the id of the channel's previous effect, which stop() then no longer finds. A
        // late stop of an effect that has ended can't cut off its successor.
        return _playing[channel] = ++_lastId;
    }

    void stop(EffectId id) {
        if (const auto found = std::ranges::find(_playing, id); found != _playing.end())
            Mix_HaltChannel(static_cast<int>(found - _playing.begin()));
    }

    // Freeing a chunk makes the mixer halt the channels that still play it.
    void unload(std::string_view file) { _samples.erase(std::string(file)); }

private:
    std::map<std::string, sdl::Handle<Mix_Chunk, Mix_FreeChunk>> _samples;
    /// What each channel played last.
    std::array<EffectId, kChannels> _playing{};
    EffectId _lastId = 0;
};

Audio& audio() {
    return immortal<Audio>();
}

Audio::Audio() = default;

Audio::~Audio() = default;

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
    // Comes before the check for a device, so headless runs hear of the effect too.
    if (onPlay)
        onPlay(file, loop);
    return _device ? _device->play(file, loop) : 0;
}

void Audio::stopEffect(EffectId id) {
    // Channels that have played nothing hold 0, so searching for 0 would match one of them.
    if (_device && id != 0)
        _device->stop(id);
}

void Audio::stopAllEffects() {
    if (onStopAll)
        onStopAll();
    if (_device)
        Mix_HaltChannel(kAnyChannel);
}

void Audio::pauseAllEffects() {
    if (_device)
        Mix_Pause(kAnyChannel);
}

void Audio::resumeAllEffects() {
    if (_device)
        Mix_Resume(kAnyChannel);
}

void Audio::unloadEffect(std::string_view file) {
    if (_device)
        _device->unload(file);
}

void Audio::setEffectsVolume(float volume) {
    // Kept even while the device is closed; openDevice() applies it later.
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // The mixer counts in whole steps up to 128, and fractions are cut off: 0.5 becomes 64.
    if (_device)
        Mix_Volume(kAnyChannel, static_cast<int>(_effectsVolume * MIX_MAX_VOLUME));
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
}

bool Audio::openDevice() {
    if (_device)
        return true;
    // Without any sound system, ALSA's search for one would fill the terminal with complaints.
    const bool mayHaveSound = std::filesystem::exists("/dev/snd") || std::getenv("SDL_AUDIODRIVER") ||
                              std::getenv("PULSE_SERVER") || std::getenv("XDG_RUNTIME_DIR");
    if (!mayHaveSound || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
        debugLog("No sound: %s", Mix_GetError());
        // Undoes the successful initialisation above, so a later attempt starts from the
        // beginning.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Must precede setting the volume, which reaches only the channels that exist.
    Mix_AllocateChannels(kChannels);
    _device = std::make_unique<Device>();
    // Needs _device to be set already, or the volume would be stored without reaching the mixer.
    setEffectsVolume(_effectsVolume);
    return true;
}

void Audio::closeDevice() {
    _device.reset();
}

} // namespace engine
