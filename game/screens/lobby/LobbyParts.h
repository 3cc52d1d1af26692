// What the lobby's sources share.
#pragma once

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "screens/lobby/MainScene.h"
#include "sdk/device/DeviceHelper.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"

namespace lobby {

constexpr const char* kNoNetworkText = "Network Not Available";
/// Of the screen's height.
constexpr float kTitleHeight = 0.13f;

inline AppCore& core() {
    return *AppCore::getDelegate();
}

inline bool isOnline() {
    return ulmek::DeviceHelper::getInstance()->IsNetworkAvailable();
}

inline std::string grouped(long long number) {
    return ulmek::DeviceHelper::getInstance()->getNumberInFormat(number);
}

/// A line of text along a button's lower edge.
inline void addCaption(engine::Node* button, const std::string& text, float size) {
    auto* label = engine::Label::create(text, font::kBold, size);
    button->add(label, {.at = {button->getWidth() / 2, label->getHeight()}});
}

} // namespace lobby
