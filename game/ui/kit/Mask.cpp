/*
 * Builds clipping nodes that show pictures as discs, either from a drawn circle or from a stencil
 * picture. The avatar helper measures its frame, has the picture cut to suit, and hangs the result
 * in the frame's middle.
 */
#include "ui/kit/Mask.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kAlphaThreshold = 0.5f;
constexpr float kAvatarShareOfFrame = 0.9f;

} // namespace

auto ::Mask::getCircularMask(int radius) -> ClippingNode* {
    auto* circle = ShapeNode::create();
    // Drawn about the mask's origin, so a child placed at {0, 0} shows its position in the disc's
    // middle.
    circle->addCircle({}, static_cast<float>(radius), color::kWhite);
    auto* mask = ClippingNode::create(circle);
    mask->setAnchorPoint(anchor::kCenter);
    mask->setPosition(visibleSize().center());
    return mask;
}

ClippingNode* roundPicture(Node* picture, float diameter) {
    auto* stencil = Sprite::create("innerOpaqueClipper.png");
    if (stencil)
        stencil->scaleToWidth(diameter);
    if (picture)
        picture->scaleToWidth(diameter);
    auto* mask = ClippingNode::create(stencil, kAlphaThreshold);
    mask->add(picture, {.at = {0, 0}});
    return mask;
}

// The disc is narrower than the frame so that the ring stays visible: a frame 100 wide gets a disc
// of 90, leaving 5 at each side.
ClippingNode* addRoundAvatar(Node* frame, Node* picture, int z) {
    return frame->add(roundPicture(picture, kAvatarShareOfFrame * frame->getWidth()),
                      {.at = frame->getCenter(), .z = z});
}
