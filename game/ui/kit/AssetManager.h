// Loads sprite sheets, and makes sprites of their frames.
#pragma once

#include "engine/scene/Sprite.h"
#include "sdk/Singleton.h"

class AssetManager : public ulmek::Singleton<AssetManager> {
public:
    void loadAssets(std::string_view sheet) { engine::spriteFrames().addSheet(sheet); }
    /// The frames are the engine's: there is no list of our own to empty.
    void clearAssetVector() {}

    /// Null when there is no such frame.
    engine::Sprite* createFromSpriteSheetWithFrameName(std::string_view frame) { return engine::Sprite::create(frame); }
    engine::NineSlice* scale9CreateFromSpriteSheetWithFrameName(std::string_view frame) {
        return engine::NineSlice::create(frame);
    }
};
