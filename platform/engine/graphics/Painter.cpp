/*
 * Paints a list of draw commands through SDL, repainting as little as the last list and the
 * renderer allow. Upright plain fills go straight to the output; other commands become patches,
 * rendered once with their masks applied and found again by a hash. A patch starts as
 * premultiplied pixels, which are blended by hand where a software renderer's surface can be
 * reached, and otherwise moves into a texture for good. Colour is applied while painting, so one
 * patch serves many tints.
 */
#include "engine/graphics/Painter.h"

#include "engine/graphics/Shapes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {
namespace {

/// What is kept of the patches that the last frame didn't show, for things that blink, pulse or come back.
constexpr std::size_t kSpareBytes = 10 << 20;
/// Charged to each patch beside its pixels, so that tiny ones can't pile up.
constexpr std::size_t kPatchOverheadBytes = 4 << 10;

constexpr Rect kUnitSquare{0, 0, 1, 1};

/// Four pixels, as their sixteen channels or as two channels to a lane, which the compiler turns into vector code.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Quad = std::uint32_t __attribute__((vector_size(16)));
constexpr int kQuadPixels = 4;

SDL_Rect toSdl(const PixelRect& box) {
    return {box.x, box.y, box.width, box.height};
}

const Picture& pictureOf(const DrawCommand& command) {
    return *(command.picture ? command.picture : solidPicture());
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, Target target) : _renderer(renderer) {
    SDL_RendererInfo info{};
    // Only a software renderer is relied on to still hold the last frame, which repainting just a
    // part needs.
    _keepsPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (_keepsPixels)
        _target = std::move(target);
}

bool Painter::paint(DrawList commands, Size visible) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const Viewport viewport(visible, width, height);
    const bool sameViewport = std::exchange(_viewport, viewport) == viewport;
    if (sameViewport && commands == _painted)
        return false;

    // Counted before painting, as each patch used is stamped with this number and evictPatches()
    // spares those that carry it.
    ++_frame;
    const PixelRect area = sameViewport && _keepsPixels ? changedArea(commands) : viewport.output;
    fill(area, color::kBlack);
    for (const DrawCommand& command : commands)
        paintCommand(command, area);
    _painted = std::move(commands);
    evictPatches();
    return true;
}

void Painter::dropTextures() {
    // Patches in textures have given up their pixels, so they can't be uploaded again and must be
    // made anew from their pictures.
    _patches.clear();
    invalidate();
}

Bitmap Painter::readPixels() const {
    Bitmap bitmap(_viewport.output.width, _viewport.output.height);
    SDL_RenderReadPixels(_renderer, nullptr, sdl::kPixelFormat, bitmap.row(0), sdl::pitchOf(bitmap));
    std::for_each(bitmap.row(0), bitmap.row(bitmap.height()),
                  [opaque = toPixel(color::kBlack)](Pixel& pixel) { pixel |= opaque; });
    return bitmap;
}

PixelRect Painter::changedArea(const DrawList& commands) const {
    PixelRect changed;
    const auto add = [&](const DrawCommand& command) {
        // A fill's edges are rounded one by one, so it can reach a pixel beyond its footprint.
        const PixelRect box = Footprint(command.placement, _viewport).box();
        changed = changed.united({box.x - 1, box.y - 1, box.width + 2, box.height + 2});
    };
    // Commands pair up from the end as long as they are equal, and from the start for the rest.
    std::size_t before = _painted.size();
    std::size_t now = commands.size();
    // From A B C to A X B C, C and B pair up from the end, which leaves before at 1 and now at 2.
    // The loop below then skips A and adds X alone, where pairing from the start only would have
    // added B and C as well.
    for (; before > 0 && now > 0 && _painted[before - 1] == commands[now - 1]; --before)
        --now;
    for (std::size_t i = 0; i < std::max(before, now); ++i) {
        if (i < before && i < now && _painted[i] == commands[i])
            continue;
        if (i < before)
            add(_painted[i]);
        if (i < now)
            add(commands[i]);
    }
    return changed.intersection(_viewport.area);
}

void Painter::paintCommand(const DrawCommand& command, const PixelRect& area) {
    const PixelRect clip = _viewport.toPixels(command.clip).intersection(area);
    const Footprint footprint(command.placement, _viewport);
    if (!command.picture && !command.mask && footprint.isUpright())
        return fill(_viewport.toPixels(command.placement.bounds(kUnitSquare)).intersection(clip), command.color);

    const PixelRect& box = footprint.box();
    const PixelRect shown = box.intersection(clip);
    const std::uint64_t key = patchKey(pictureOf(command), footprint, command.mask.get());
    auto found = _patches.find(key);
    if (found == _patches.end()) {
        if (shown.empty())
            return;
        found = _patches.emplace(key, makePatch(pictureOf(command), footprint, command.mask.get())).first;
    }
    Patch& patch = found->second;
    // Stamped even when nothing of it lies in the area: a partial repaint passes by commands that
    // are still on the screen, and their patches mustn't count as spare.
    patch.lastFrame = _frame;
    // No pixels but a texture is the normal state after makeTexture(); with neither, there is
    // nothing to show.
    const bool blank = patch.pixels.box().empty() && !patch.texture;
    if (shown.empty() || blank || copyOnTarget(patch, box, shown, command.color))
        return;
    if (!patch.texture)
        makeTexture(_renderer, patch);

    const Color color = command.color;
    SDL_Texture* texture = patch.texture.get();
    SDL_SetTextureBlendMode(texture, patch.opaque && color.a == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // The texture is as large as the box, so nothing is scaled: with the box at 100 and shown from
    // 120, the copy starts at 20.
    const SDL_Rect from{shown.x - box.x, shown.y - box.y, shown.width, shown.height};
    const SDL_Rect to = toSdl(shown);
    SDL_RenderCopy(_renderer, texture, &from, &to);
}

void Painter::fill(const PixelRect& box, Color color) {
    if (box.empty() || (color.a != kOpaque && blendOnTarget(box, color)))
        return;
    SDL_SetRenderDrawBlendMode(_renderer, color.a == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    const SDL_Rect rect = toSdl(box);
    SDL_RenderFillRect(_renderer, &rect);
}

SDL_Surface* Painter::reachableTarget() const {
    SDL_Surface* surface = _target ? _target() : nullptr;
    const SDL_PixelFormat* format = surface ? surface->format : nullptr;
    // The blending below works on 32-bit pixels with the channels in these places and without a
    // lock; anything else is left to SDL.
    if (!format || format->BytesPerPixel != sizeof(Pixel) || format->Rmask != 0xFF0000 || format->Gmask != 0xFF00 ||
        format->Bmask != 0xFF || SDL_MUSTLOCK(surface))
        return nullptr;
    // What SDL has queued comes first.
    SDL_RenderFlush(_renderer);
    return surface;
}

bool Painter::blendOnTarget(const PixelRect& box, Color color) {
    SDL_Surface* surface = reachableTarget();
    if (!surface)
        return false;
    const PixelRect area = box.intersection({0, 0, surface->w, surface->h});
    const Pixel shade = toPixel(color);
    // The share of the target that stays, of 255. The next step stretches it to 256, so that a
    // shift can divide: alpha 55 leaves 200, which becomes 201, and a channel of 100 turns into
    // 100 * 201 >> 8 = 78.
    const unsigned left = kOpaque - color.a;
    // As faded(), four pixels at a time, each channel in a lane of 16 bits.
    const std::uint16_t part = static_cast<std::uint16_t>(left + (left >> 7));
    const Quad shades{shade, shade, shade, shade};
    for (int y = area.y; y < area.y + area.height; ++y) {
        auto* row = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch) + area.x;
        int x = 0;
        for (; x + kQuadPixels <= area.width; x += kQuadPixels) {
            Lanes lanes;
            std::memcpy(&lanes, row + x, sizeof lanes);
            // At most 255 * 256, which still fits a lane.
            const Lanes low = (lanes & 0xFF) * part >> 8;
            const Lanes high = (lanes >> 8) * part >> 8;
            // A faded channel is at most left, so with a premultiplied shade no sum passes 255 and
            // carries into the next channel.
            const Quad blended = std::bit_cast<Quad>(Lanes(low | high << 8)) + shades;
            std::memcpy(row + x, &blended, sizeof blended);
        }
        for (; x < area.width; ++x)
            row[x] = shade + faded(row[x], left);
    }
    return true;
}

bool Painter::copyOnTarget(const Patch& patch, const PixelRect& box, const PixelRect& shown, Color color) {
    // Empty pixels mean that the patch has moved into its texture.
    SDL_Surface* surface = patch.pixels.box().empty() ? nullptr : reachableTarget();
    if (!surface)
        return false;
    const PixelRect area = shown.intersection({0, 0, surface->w, surface->h});
    const auto targetRow = [&](int y) {
        return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch) + area.x;
    };
    const auto sourceRow = [&](int y) { return patch.pixels.row(y - box.y) + (area.x - box.x); };
    if (patch.opaque && color == color::kWhite) {
        for (int y = area.y; y < area.y + area.height; ++y)
            std::copy_n(sourceRow(y), area.width, targetRow(y));
        return true;
    }

    // The tint, on premultiplied channels: each colour channel also takes the alpha's share. Parts run to 256, as in
    // faded(), and each lane holds one channel: blue and red in the even lanes, green and alpha in the odd ones.
    const auto part = [](unsigned share) { return static_cast<std::uint16_t>(share + (share >> 7)); };
    const unsigned alpha = color.a;
    // Pure red at alpha 128 gives 255 * 128 / 255 = 128 and so a part of 129, the same as the
    // opacity's; green and blue get 0.
    const std::uint16_t red = part(color.r * alpha / kOpaque);
    const std::uint16_t green = part(color.g * alpha / kOpaque);
    const std::uint16_t blue = part(color.b * alpha / kOpaque);
    const std::uint16_t opacity = part(alpha);
    // This order needs the low byte first in memory, so that a pixel's first lane holds blue and
    // green, and its second red and alpha.
    const Lanes evenParts{blue, red, blue, red, blue, red, blue, red};
    const Lanes oddParts{green, opacity, green, opacity, green, opacity, green, opacity};
    const bool tinted = color != color::kWhite;
    const auto over = [&](const Pixel* from, Pixel* to) {
        Lanes source;
        std::memcpy(&source, from, sizeof source);
        if (tinted)
            source = Lanes(((source & 0xFF) * evenParts >> 8) | ((source >> 8) * oddParts >> 8) << 8);
        // Taken after the tint, which lowers the alpha too.
        const Quad left = kOpaque - (std::bit_cast<Quad>(source) >> 24);
        // The factor copies the part into both lanes of its pixel: 201, which is 0xC9, becomes
        // 0x00C900C9.
        const Lanes parts = std::bit_cast<Lanes>(Quad((left + (left >> 7)) * 0x10001));
        Lanes target;
        std::memcpy(&target, to, sizeof target);
        const Lanes kept = ((target & 0xFF) * parts >> 8) | ((target >> 8) * parts >> 8) << 8;
        const Quad blended = std::bit_cast<Quad>(source) + std::bit_cast<Quad>(kept);
        std::memcpy(to, &blended, sizeof blended);
    };
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Pixel* from = sourceRow(y);
        Pixel* to = targetRow(y);
        int x = 0;
        for (; x + kQuadPixels <= area.width; x += kQuadPixels)
            over(from + x, to + x);
        if (const int rest = area.width - x; rest > 0) {
            // The last few, through four of their own so that nothing beyond the row is read.
            Pixel source[kQuadPixels]{};
            Pixel target[kQuadPixels]{};
            std::copy_n(from + x, rest, source);
            std::copy_n(to + x, rest, target);
            over(source, target);
            std::copy_n(target, rest, to + x);
        }
    }
    return true;
}

void Painter::makeTexture(SDL_Renderer* renderer, Patch& patch) {
    Bitmap& bitmap = patch.pixels;
    // SDL's blend mode multiplies by the alpha itself, so it wants straight channels. In an opaque
    // patch both are the same.
    if (!patch.opaque)
        bitmap.unpremultiply();
    patch.texture.reset(
        SDL_CreateTexture(renderer, sdl::kPixelFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height()));
    SDL_UpdateTexture(patch.texture.get(), nullptr, bitmap.row(0), sdl::pitchOf(bitmap));
    // From here on the patch lives in the texture alone, though patch.bytes still charges it as
    // before.
    bitmap = Bitmap();
}

// Whatever makePatch() reads has to go in here, or a patch made for something else would be found.
// The tint and the clip are left out, as they are applied later.
std::uint64_t Painter::patchKey(const Picture& picture, const Footprint& footprint, const StencilMask* mask) const {
    std::uint64_t key = combineHash(footprint.shapeHash(), picture.id());
    for (; mask; mask = mask->outer.get()) {
        key = combineHash(combineHash(key, mask->inverted), std::bit_cast<std::uint32_t>(mask->alphaThreshold));
        for (const DrawCommand& part : mask->stencil) {
            const Footprint stencil(part.placement, _viewport);
            key = combineHash(key, patchKey(pictureOf(part), stencil, nullptr));
            // Relative, so that a picture and its mask moving together keep their patch: 90 - 100
            // and 120 - 130 are both -10.
            key = combineHash(key, stencil.box().x - footprint.box().x);
            key = combineHash(key, stencil.box().y - footprint.box().y);
        }
    }
    return key;
}

Painter::Patch Painter::makePatch(const Picture& picture, const Footprint& footprint, const StencilMask* mask) const {
    Bitmap bitmap = footprint.render([&](int width, int height) { return picture.render(width, height); });
    // Works outwards, each mask applied to what the ones inside it left. Of a stencil's command
    // only the picture and the placement count, not its colour, clip or own mask.
    for (; mask; mask = mask->outer.get()) {
        Bitmap cover(bitmap.width(), bitmap.height());
        for (const DrawCommand& part : mask->stencil) {
            const Footprint stencil(part.placement, _viewport);
            const auto render = [&](int width, int height) {
                return pictureOf(part).renderStencil(width, height, mask->alphaThreshold);
            };
            if (!stencil.box().empty())
                cover.blend(stencil.render(render), stencil.box().x - footprint.box().x,
                            stencil.box().y - footprint.box().y);
        }
        bitmap.mask(cover, mask->inverted);
    }

    Patch patch;
    // Asked after the masks, which can cut holes into an opaque picture.
    patch.opaque = bitmap.isOpaque();
    patch.bytes = bitmap.byteCount() + kPatchOverheadBytes;
    patch.pixels = std::move(bitmap);
    if (!_keepsPixels || !reachableTarget())
        makeTexture(_renderer, patch);
    return patch;
}

void Painter::evictPatches() {
    std::size_t spareBytes = 0;
    for (const auto& [key, patch] : _patches)
        spareBytes += patch.lastFrame == _frame ? 0 : patch.bytes;
    if (spareBytes <= kSpareBytes)
        return;

    std::vector<decltype(_patches)::iterator> oldestFirst;
    for (auto entry = _patches.begin(); entry != _patches.end(); ++entry)
        oldestFirst.push_back(entry);
    std::ranges::sort(oldestFirst, {}, [](const auto& entry) { return entry->second.lastFrame; });
    // Going well below the limit makes this sorting rare.
    for (auto entry = oldestFirst.begin(); spareBytes > kSpareBytes * 3 / 4; ++entry) {
        // This can't run into a patch of the current frame: those sort last and weren't counted,
        // so the sum is down to 0 once the spare ones are gone.
        spareBytes -= (*entry)->second.bytes;
        _patches.erase(*entry);
    }
}

} // namespace engine
