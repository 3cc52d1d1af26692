/*
 * Turns a finished download into a sprite, giving null at the first check that fails: response,
 * status, body, then decoding.
 */
#include "ui/kit/DownloadedSprite.h"

#include "sdk/web/URequest.h"

using namespace engine;

Sprite* downloadedSprite(const ulmek::UResponse* response) {
    if (!response || response->statusCode != ulmek::UResponse::kStatusOk || !response->body)
        return nullptr;
    const TexturePtr picture = Texture::decode(ulmek::asText(*response->body));
    if (!picture)
        return nullptr;
    // Reached only with a decoded picture, so a failed download leaves the textures alone.
    textures().removeUnused();
    return Sprite::create(picture);
}
