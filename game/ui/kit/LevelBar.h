// What the bars for a player's way to the next level have in common.
#pragma once

#include "engine/Engine.h"

namespace levelBar {

/// Runs a bar to the whole per cent of `target` that `progress` is; without a target, to none.
inline engine::Action fillTo(int progress, int target) {
    constexpr float kFillSeconds = 0.5f;
    const long long wholePercent = target == 0 ? 0 : progress * 100LL / target;
    return engine::act::progressTo(kFillSeconds, static_cast<float>(wholePercent));
}

/// An invisible container that is placed by its centre.
inline engine::Node* centredBox(engine::Size size) {
    engine::Node* box = engine::Node::create(size);
    box->setAnchorPoint(engine::anchor::kCenter);
    return box;
}

} // namespace levelBar
