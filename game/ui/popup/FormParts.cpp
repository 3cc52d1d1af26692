/*
 * Widens a sliced picture while keeping its height, and resets a stored flag, flushing at once so
 * that the reset doesn't wait for a later save.
 */
#include "ui/popup/FormParts.h"

#include "engine/storage/UserDefault.h"

using namespace engine;

NineSlice* stretchedTo(float width, std::string_view picture) {
    NineSlice* slice = NineSlice::create(picture);
    slice->setContentSize({width, slice->getHeight()});
    return slice;
}

void clearClickedFlag(const char* key) {
    UserDefault::getInstance()->setBoolForKey(key, false);
    UserDefault::getInstance()->flush();
}
