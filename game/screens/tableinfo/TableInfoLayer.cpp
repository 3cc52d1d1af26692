/*
 * Builds a side panel that shows three facts about a table and toggles the stored sound setting.
 * The values come in through the constructor. Entering the scene sizes the layer and then lays out
 * rows by that size, so the background must come before the rows. Closing runs a slide to the
 * right, and its end asks LayerManger to remove the layer; on exit the layer reports to
 * LayerManger that it is gone.
 */
#include "screens/tableinfo/TableInfoLayer.h"

#include "app/DefaultsKeys.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Fonts.h"

using namespace engine;

namespace {

constexpr const char* kSeparator = "vexlo_ingame_slider_seprater.png";
constexpr int kRows = 4;
constexpr float kContentShare = 0.9f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideEasing = 0.25f;

const char* soundPicture(bool on) {
    return on ? "vexlo_ingame_slider_unmute.png" : "vexlo_ingame_slider_mute.png";
}

} // namespace

TableInfoLayer* TableInfoLayer::createTableInfoLayer(bool baazi, const std::string& pot,
                                                     const std::string& chipsPerPoint) {
    return make<TableInfoLayer>(baazi, pot, chipsPerPoint);
}

TableInfoLayer::TableInfoLayer(bool baazi, std::string pot, std::string chipsPerPoint)
    : _baazi(baazi), _pot(std::move(pot)), _chipsPerPoint(std::move(chipsPerPoint)) {}

void TableInfoLayer::onEnter() {
    createBackground();
    createInfo();
    acceptTouches(_panel);
}

void TableInfoLayer::onExit() {
    LayerManger::getInstance()->markTableInfoLayerDestroyed();
}

void TableInfoLayer::createBackground() {
    setContentSize(visibleSize().scaled(0.4f, 0.45f));
    setPosition(visibleSize().at(1.4f, 0.55f));
    _panel = add(NineSlice::create("vexlo_ingame_sliderbg.png", getContentSize()), {.at = getCenter()});

    auto* arrow = Button::create("vexlo_ingame_slider_btn.png", [this] { backButton(); });
    arrow->setRotation(180);
    // The negative x makes the arrow stick out past the panel's left edge.
    _panel->add(arrow, {.at = {-0.45f * arrow->getWidth(), getHeight() - 0.7f * arrow->getHeight()}});
}

void TableInfoLayer::createInfo() {
    const Size separator(kContentShare * getWidth(), NineSlice::create(kSeparator)->getHeight());
    // Four rows and the three separators between them fill the height exactly: with a height of
    // 400 and separators of 4, a row gets (400 - 12) / 4 = 97.
    _rowSize = {getWidth(), (getHeight() - (kRows - 1) * separator.height) / kRows};

    const std::pair<const char*, std::string> rows[] = {
        {"GAME MODE", _baazi ? "Baazi" : "Normal"},
        {"CHIPS PER POINT", _chipsPerPoint},
        {"POT BALANCE", ulmek::DeviceHelper::getInstance()->getCurrencyInFormat(_pot)},
    };
    // Rows are stacked from the bottom up, so the game mode is lowest and the sound switch, which
    // has no separator above it, is at the top.
    float y = 0;
    for (const auto& [caption, value] : rows) {
        fillInfo(y, caption, value);
        y += _rowSize.height;
        _panel->add(NineSlice::create(kSeparator, separator), {.at = {getWidth() / 2, y}, .anchor = anchor::kBottom});
        y += separator.height;
    }

    addCaption(y, "GAME SOUND");
    _soundButton =
        _panel->add(Button::create(soundPicture(isSoundSetInUserDefault()), [this] { soundButtonPressed(); }),
                    {.at = Vec2(0, y) + _rowSize.at(0.5f, 0.3f)});
}

void TableInfoLayer::addCaption(float rowBottom, const std::string& caption) {
    _panel->add(Label::create(caption, font::kBold, 18), {.at = Vec2(0, rowBottom) + _rowSize.at(0.5f, 0.7f)});
}

void TableInfoLayer::fillInfo(float rowBottom, const std::string& caption, const std::string& value) {
    addCaption(rowBottom, caption);
    // A long value is shrunk to 0.9 of the panel's width, so that it stays inside the panel.
    _panel->add(shrunkToWidth(Label::create(value, font::kBold, 40, color::kYellow), kContentShare * getWidth()),
                {.at = Vec2(0, rowBottom) + _rowSize.at(0.5f, 0.4f)});
}

bool TableInfoLayer::isSoundSetInUserDefault() {
    return UserDefault::getInstance()->getBoolForKey(keys::kSound);
}

void TableInfoLayer::soundButtonPressed() {
    // The stored value is read afresh at each press, so the toggle starts from the current setting
    // even if it was changed elsewhere.
    const bool on = !isSoundSetInUserDefault();
    _soundButton->setPictures(soundPicture(on));
    UserDefault::getInstance()->setBoolForKey(keys::kSound, on);
    UserDefault::getInstance()->flush();
}

void TableInfoLayer::backButton() {
    // This is the starting place again: with a layer of 0.4 by 0.45 of the screen, x is 1 + 0.4 =
    // 1.4 widths and y is 1 - 0.45 = 0.55 heights.
    const Vec2 outOfSight(visibleSize().width + getWidth(), visibleSize().height - getHeight());
    runAction(act::sequence(act::moveTo(kSlideSeconds, outOfSight).eased(ease::in(kSlideEasing)),
                            [] { LayerManger::getInstance()->removeTableInfoLayer(); }));
}
