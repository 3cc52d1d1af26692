// Named pictures for sprites, and the caches of picture files and of sprite-sheet frames.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Picture.h"

#include <initializer_list>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ImagePicture;

/// Pixels to a point, for every texture.
inline constexpr float kContentScale = 2;

/// A whole picture file, or one frame of a sheet.
class Texture {
public:
    /// In no cache.
    static std::shared_ptr<Texture> create(const Image& image, std::string name = {});
    /// Null when the bytes are no picture.
    static std::shared_ptr<Texture> decode(std::string_view bytes, std::string name = {});
    Texture(std::shared_ptr<const ImagePicture> picture, std::string name);

    /// In points.
    Size getSize() const;
    /// The name that it was first asked for by.
    const std::string& getName() const { return _name; }
    PicturePtr getPicture() const;
    /// Starts decoding it, or its sheet, ahead of the frame that first draws it.
    void prepare() const;

private:
    friend class TextureCache;

    std::shared_ptr<const ImagePicture> _picture;
    std::string _name;
    /// Of the file's bytes when TextureCache::reload() last read it.
    std::optional<std::size_t> _readBytes;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that is dropped from a cache lives on in the sprites that show it.
class TextureCache {
public:
    /// Of an asset's name or a full path. Null when it is missing or no picture; the next call looks again.
    TexturePtr load(std::string_view file);
    /// Reads the file again, also for the sprites that show it, and decodes it if it has changed. False when it can't
    /// be loaded.
    bool reload(std::string_view file);
    void remove(std::string_view file);
    void removeUnused();
    void removeAll();

private:
    struct Decoded {
        std::size_t hash;
        std::shared_ptr<const ImagePicture> picture;
    };

    /// The picture of those bytes, decoded only if they aren't those of a recent reload.
    std::shared_ptr<const ImagePicture> decodeOnce(std::string_view bytes, std::size_t hash);

    /// By full path.
    std::map<std::string, TexturePtr> _textures;
    /// The most recent first.
    std::list<Decoded> _decoded;
};

class SpriteFrameCache {
public:
    /// Adds the frames of a property list such as "Cards.plist". Its picture is only decoded when a frame is drawn.
    bool addSheet(std::string_view file);
    /// Null when no loaded sheet has the frame.
    TexturePtr find(std::string_view name) const;
    /// Starts decoding the picture of a loaded sheet ahead of the frame that first draws one of its frames.
    void prepareSheet(std::string_view file) const;
    /// Forgets the sheet and its frames. Sprites keep showing theirs.
    void removeSheet(std::string_view file);
    void removeAll();

private:
    std::map<std::string, TexturePtr, std::less<>> _frames;
    /// Every sheet read so far, by full path, so that adding it again after removeAll() reads and decodes nothing.
    std::map<std::string, std::vector<TexturePtr>> _sheets;
};

TextureCache& textures();
SpriteFrameCache& spriteFrames();

/// The frame of that name, else the file. Null when there is neither.
TexturePtr findTexture(std::string_view name);
/// Starts decoding, on a thread of their own, the pictures that a screen about to come will draw: frames, files, or
/// sheets by their ".plist". Missing ones are left out. What that thread has finished is collected at the next call, or
/// by the frame that draws it.
void preparePictures(std::initializer_list<std::string_view> names);
/// Whether a picture that preparePictures() started is still being decoded. Collects those that are finished.
bool arePicturesOnTheirWay();
/// The asset names, not the full paths, that findTexture() has failed on.
std::set<std::string>& missingPictures();

} // namespace engine
