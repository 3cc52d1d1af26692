// The result of a round or a game, laid over the table.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "model/records/ResultRecords.h"

/// The first team is the player's own, and is drawn in blue. A builder that takes `y` puts its block below that line,
/// and returns the line for the next block.
class VexloResultLayer : public engine::Layer {
public:
    static VexloResultLayer* createLayer(const VexloGameResultStruct& result, bool isBaazi, bool isPrivateTable);
    VexloResultLayer(VexloGameResultStruct result, bool isBaazi, bool isPrivateTable);

    bool init() override;
    void onEnter() override;
};
