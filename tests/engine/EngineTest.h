// A stage with a running screen, a fresh asset folder and a fresh writable folder.
#pragma once

#include "base/Files.h"
#include "common/TempDir.h"
#include "engine/graphics/Bitmap.h"
#include "stage/Stage.h"

#include <gmock/gmock.h>

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
inline void PrintTo(Color color, std::ostream* out) {
    *out << +color.r << ',' << +color.g << ',' << +color.b << ',' << +color.a;
}

MATCHER_P2(IsAt, x, y, "") {
    return arg.distance({x, y}) < 0.05f;
}

/// Blending rounds.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) <= 4 && std::abs(arg.g - color.g) <= 4 && std::abs(arg.b - color.b) <= 4;
}

/// Of that many points, each pixel coloured by `paint` from its place as fractions, y up.
inline Image imageOf(Size size, const std::function<Color(Vec2)>& paint) {
    Bitmap bitmap(static_cast<int>(size.width * kContentScale), static_cast<int>(size.height * kContentScale));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.row(y)[x] = toPixel(paint({(x + 0.5) / bitmap.width(), 1 - (y + 0.5) / bitmap.height()}));
    return Image(std::move(bitmap));
}

inline Image imageOf(Size size, Color color) {
    return imageOf(size, [color](Vec2) { return color; });
}

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        FileUtils::getInstance()->setAssetRoot(assets.path());
        base::setWritablePath(profile.path());
    }

    ~EngineTest() override {
        FileUtils::getInstance()->clearSearchPaths();
        spriteFrames().removeAll();
        textures().removeAll();
        base::setWritablePath({});
    }

    /// Makes an asset, and returns its name.
    std::string picture(const std::string& name, const Image& image) {
        EXPECT_TRUE(image.saveToFile(assets / name));
        return name;
    }

    /// A function that adds `entry` to the log.
    std::function<void()> note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    test::TempDir assets;
    test::TempDir profile;
    test::Stage stage;
    Layer* screen = stage.show(Layer::create());
};

} // namespace engine
