/*
 * Owns the twin and shows it through a layer that is made when the scene enters the screen.
 * Network events go to the twin first and then refresh the layer from it. Replacing the twin, or
 * restoring its floor, points the layer at the current twin again.
 */
#include "table/VexloGameScene.h"

#include "app/ScreenEvents.h"
#include "screens/result/VexloResultLayer.h"
#include "table/TableServices.h"
#include "table/layer/GamePlayLayer.h"

using namespace tableServices;

VexloGameScene* VexloGameScene::initWithGame(VexloGameData* game) {
    return engine::make<VexloGameScene>(*game);
}

VexloGameScene::VexloGameScene(const VexloGameData& game) {
    SetVexloGame(std::make_unique<VexloGameUiData>(game));
}

VexloGameScene::~VexloGameScene() {
    removeLayerAndData();
}

void VexloGameScene::onEnter() {
    // A scene that enters again keeps the layer that it has.
    if (_twin && !_layer)
        _layer = add(GamePlayLayer::initWithGame(_twin.get()));
    _result = nullptr;
    engine::events().dispatch(kTableShownEvent);
}

void VexloGameScene::updateUIOnNetworkEvent(VexloAnimation item) {
    if (_twin)
        _twin->updateUIOnNetworkEvent(std::move(item));
    // In the background only the twin takes the event in, and the layer isn't updated for it.
    if (_layer && !core().IsApplicationRunningInBackground())
        _layer->update();
}

void VexloGameScene::SetVexloGame(std::unique_ptr<VexloGameUiData> twin) {
    // The layer's sprites still point at the old one until they are rebuilt.
    const auto previous = std::exchange(_twin, std::move(twin));
    // The twin must not be null. From the constructor the rebuild does nothing, as there is no
    // layer yet.
    _twin->onFloorRestored = [this] { rebuildLayer(); };
    rebuildLayer();
}

void VexloGameScene::rebuildLayer() {
    if (_layer)
        _layer->setGame(_twin.get());
}

void VexloGameScene::createAndShowResult(const VexloGameResultStruct& result) {
    if (_twin)
        _result = add(VexloResultLayer::createLayer(result, _twin->isBaazi, _twin->isPrivate));
}

void VexloGameScene::hideMoveButtons() {
    if (_layer)
        _layer->hideMoveButtons();
}

void VexloGameScene::removeLayerAndData() {
    // In this order: the layer uses the twin as it leaves the screen.
    if (GamePlayLayer* layer = std::exchange(_layer, nullptr))
        layer->removeFromParent();
    _twin.reset();
}
