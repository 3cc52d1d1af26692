/*
 * Gives screens and pop-ups the means to dim what lies beneath and to take input before it gets
 * there. The free functions attach listeners to any node, while the layer's own methods lead the
 * back key and outside taps to backButton(), which the derived class supplies.
 */
#include "ui/kit/ModalLayer.h"

#include "engine/Engine.h"
#include "log/Log.h"

using namespace engine;

namespace {

constexpr Color kDimming{0, 0, 0, 180};

} // namespace

void logTouchBegan(const Node* node, const Touch& touch) {
    const Vec2 local = node->toLocal(touch.location);
    debugLog("sprite began... x = %f, y = %f", local.x, local.y);
}

bool touchBeganOn(const Node* node, const Touch& touch) {
    const bool inside = node->containsWorldPoint(touch.location);
    if (inside)
        logTouchBegan(node, touch);
    return inside;
}

ListenerId blockTouches(Node* node) {
    return node->addTouchListener({.began = [node](Touch& touch) {
        touchBeganOn(node, touch);
        // Claimed even when the touch missed the node: the test above only decides what is logged.
        return true;
    }});
}

ListenerId blockKeys(Node* node, const char* logLine, std::function<void()> back) {
    // The listener keeps the pointer and not the text, so `logLine` must outlive it, as a string
    // literal does.
    return node->addKeyListener([logLine, back = std::move(back)](KeyEvent& event) {
        ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, "ZIRN", "%s", logLine);
        // Stopped before `back` runs, because that callback may close the node that is listening.
        event.stopPropagation();
        if (event.key == Key::Back)
            back();
    });
}

Node* ModalLayer::addDimmer() {
    return add(ColorLayer::create(kDimming));
}

NineSlice* ModalLayer::addDimmedPanel(std::string_view picture, Size size) {
    addDimmer();
    return add(NineSlice::create(picture, size), {.at = getCenter()});
}

void ModalLayer::createCloseButton() {
    addBackKeyListener([this] { backButton(); });
}

void ModalLayer::acceptTouches(const Node* panel) {
    addTouchListener({.ended = [this, panel](Touch& touch) {
        // Without a panel there is no outside, so no tap closes the layer.
        if (panel && !panel->containsWorldPoint(touch.location))
            onTapOutside();
    }});
}
