/*
 * Copies the game into a VexloGameUiData of its own and, on entering, gives the tutorial layer a
 * plain pointer to it, so the copy has to outlive the layer.
 */
#include "tutorial/VexloTutorialScene.h"

#include "mirror/VexloGameUiData.h"
#include "tutorial/VexloTutorialLayer.h"

#include <utility>

VexloTutorialScene* VexloTutorialScene::initWithGame(VexloGameData* game) {
    return engine::make<VexloTutorialScene>(*game);
}

VexloTutorialScene::VexloTutorialScene(const VexloGameData& game) : _twin(std::make_unique<VexloGameUiData>(game)) {}

VexloTutorialScene::~VexloTutorialScene() {
    removeLayerAndData();
}

void VexloTutorialScene::onEnter() {
    // After removeLayerAndData() the twin is gone, so entering again adds no layer.
    if (_twin && !_layer)
        _layer = add(VexloTutorialLayer::initWithGame(_twin.get()));
}

void VexloTutorialScene::removeLayerAndData() {
    removeChild(std::exchange(_layer, nullptr)); // First, since it uses the twin as it leaves.
    _twin.reset();
}
