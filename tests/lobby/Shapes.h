// Running a test at each shape of screen, and checking that what it shows fits.
#pragma once

#include "game/Game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace test {

// The test parameter is the frame size, and the game is built with it before the test body runs.
class AtEveryShape : public testing::TestWithParam<engine::Size> {
protected:
    // Puts the size in front, as in "640x960-offer-start", so that the shapes do not share one
    // snapshot name.
    void snapshot(std::string_view name) {
        game.snapshot(fmt::format("{}x{}-{}", GetParam().width, GetParam().height, name));
    }

    Game game{{.frameSize = GetParam()}};
};

inline auto screenShapes() {
    return testing::Values(engine::Size{640, 960}, engine::Size{540, 1170}, engine::Size{768, 1024});
}

// Tests two opposite corners, each moved half a unit inwards. In a frame ending at 100, a box
// ending at 100.4 passes and one ending at 100.6 fails.
inline bool liesWithin(const engine::Node* inner, const engine::Node* outer) {
    constexpr engine::Vec2 kRounding{0.5, 0.5};
    const engine::Rect box = inner->getWorldBox();
    const engine::Rect frame = outer->getWorldBox();
    return frame.contains(box.origin + kRounding) && frame.contains(box.origin + box.size.at(1, 1) - kRounding);
}

inline bool overlap(const engine::Node* one, const engine::Node* other) {
    return !one->getWorldBox().intersection(other->getWorldBox()).size.empty();
}

} // namespace test
