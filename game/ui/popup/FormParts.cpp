#include "ui/popup/FormParts.h"

#include "engine/storage/UserDefault.h"
#include "sdk/web/URequest.h"

#include <algorithm>

using namespace engine;

NineSlice* stretchedTo(float width, std::string_view picture) {
    NineSlice* slice = NineSlice::create(picture);
    slice->setContentSize({width, slice->getHeight()});
    return slice;
}

Sprite* downloadedSprite(const ulmek::UResponse* response) {
    if (!response || response->statusCode != ulmek::UResponse::kStatusOk || !response->body)
        return nullptr;
    const TexturePtr picture = Texture::decode(ulmek::asText(*response->body));
    if (!picture)
        return nullptr;
    textures().removeUnused();
    return Sprite::create(picture);
}

Node* fittedInto(float side, Node* node) {
    node->setScale(side / std::max(node->getWidth(), node->getHeight()));
    return node;
}

void clearClickedFlag(const char* key) {
    UserDefault::getInstance()->setBoolForKey(key, false);
    UserDefault::getInstance()->flush();
}
