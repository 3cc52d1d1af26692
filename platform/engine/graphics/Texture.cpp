/*
 * Turns picture files and sprite-sheet frames into shared Texture objects and keeps them in two
 * caches, one keyed by a file's full path and one by a frame's name. findTexture() asks the frames
 * first and then the files. The caches and the sprites hold the same Texture, so reload() can swap
 * the picture inside it and everyone who holds it sees the new one. Letting go of a cache entry
 * leaves the holders' textures intact.
 */
#include "engine/graphics/Texture.h"

#include "base/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/graphics/ImagePicture.h"
#include "engine/graphics/PictureDecoder.h"
#include "engine/graphics/SheetFile.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>

namespace engine {
namespace {

std::string fullPath(std::string_view file) {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

// The picture is looked for in the list's own folder, and all frames cut their box from that one
// ImagePicture. An empty result stands for an unreadable list, a missing picture or a sheet
// without frames alike.
std::vector<TexturePtr> readSheet(const std::filesystem::path& path) {
    const std::optional<SheetFile> sheet = parseSheetFile(FileUtils::getInstance()->getStringFromFile(path.string()));
    const ImagePicture::Ptr picture = sheet ? ImagePicture::ofFile(path.parent_path() / sheet->pictureFile) : nullptr;
    std::vector<TexturePtr> frames;
    if (picture)
        for (const auto& [name, box] : sheet->frames)
            frames.push_back(std::make_shared<Texture>(ImagePicture::ofFrame(picture, box), name));
    return frames;
}

} // namespace

TexturePtr Texture::create(const Image& image, std::string name) {
    return std::make_shared<Texture>(std::make_shared<ImagePicture>(image.getBitmap()), std::move(name));
}

TexturePtr Texture::decode(std::string_view bytes, std::string name) {
    const std::optional<Image> image = Image::decode(bytes);
    return image ? create(*image, std::move(name)) : nullptr;
}

Texture::Texture(std::shared_ptr<const ImagePicture> picture, std::string name)
    : _picture(std::move(picture)), _name(std::move(name)) {}

// A picture of 128 by 64 pixels measures 64 by 32 points.
Size Texture::getSize() const {
    return Size(_picture->width(), _picture->height()) / kContentScale;
}

PicturePtr Texture::getPicture() const {
    return _picture;
}

void Texture::prepare() const {
    ImagePicture::prepare(_picture);
}

// Two names that lead to the same path share one Texture, which keeps the name it was first loaded
// by. A cached one is returned without a look at the file; noticing a change is left to reload().
TexturePtr TextureCache::load(std::string_view file) {
    const std::string path = fullPath(file);
    if (const auto found = _textures.find(path); found != _textures.end())
        return found->second;
    ImagePicture::Ptr picture = path.empty() ? nullptr : ImagePicture::ofFile(path);
    if (!picture)
        return nullptr;
    return _textures[path] = std::make_shared<Texture>(std::move(picture), std::string(file));
}

ImagePicture::Ptr TextureCache::decodeOnce(std::string_view bytes, std::size_t hash) {
    // A table deletes its guests' pictures as it closes, and the next writes the same bytes again.
    constexpr std::size_t kRemembered = 8;
    if (const auto found = std::ranges::find(_decoded, hash, &Decoded::hash); found != _decoded.end()) {
        // Splicing relinks the node without copying it, so `found` stays valid for the next line.
        // The front is the most recently used, which makes the back the one to drop.
        _decoded.splice(_decoded.begin(), _decoded, found);
        return found->picture;
    }
    ImagePicture::Ptr picture = ImagePicture::decode(bytes);
    // A failed decode isn't remembered. The ninth picture pushes out the one unused for longest,
    // though textures that hold it keep it alive.
    if (picture) {
        _decoded.push_front({hash, picture});
        if (_decoded.size() > kRemembered)
            _decoded.pop_back();
    }
    return picture;
}

bool TextureCache::reload(std::string_view file) {
    const std::string path = fullPath(file);
    const std::optional<std::string> bytes = path.empty() ? std::nullopt : base::readFile(path);
    // An unreadable file gets the hash of no bytes, but the test for an unchanged file also asks
    // for `bytes`, so the two can't be confused. A texture that came from load() has no hash yet
    // and is decoded at its first reload.
    const std::size_t readBytes = std::hash<std::string>{}(bytes.value_or(""));
    const auto found = _textures.find(path);
    // A screen that is built anew, such as a table's seats, asks for its pictures again each time.
    if (found != _textures.end() && bytes && found->second->_readBytes == readBytes)
        return true;
    ImagePicture::Ptr picture = bytes ? decodeOnce(*bytes, readBytes) : nullptr;
    if (!picture) {
        // Sprites keep the old picture; the cache forgets it, so that a later load() looks at the
        // file again.
        if (found != _textures.end())
            _textures.erase(found);
        return false;
    }
    // An existing Texture must be kept, not replaced, or the sprites that hold it would go on
    // showing the old picture. A new one has a null picture just until the assignment below.
    const TexturePtr& texture = found != _textures.end()
                                    ? found->second
                                    : _textures[path] = std::make_shared<Texture>(nullptr, std::string(file));
    texture->_picture = std::move(picture);
    texture->_readBytes = readBytes;
    return true;
}

void TextureCache::remove(std::string_view file) {
    // A caller may pass a full path, which is the key itself and needs no lookup on disk. The
    // second erase serves asset names.
    _textures.erase(std::string(file)); // The file itself may be gone by now.
    _textures.erase(fullPath(file));
}

void TextureCache::removeUnused() {
    // A count of one means that the cache is the last holder.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAll() {
    // The pictures in `_decoded` stay, so reloading the same bytes afterwards needs no decoding.
    _textures.clear();
}

bool SpriteFrameCache::addSheet(std::string_view file) {
    const std::string path = fullPath(file);
    // This makes an entry even for a sheet that can't be read. It stays empty, and as emptiness is
    // what is tested, the next call tries again.
    std::vector<TexturePtr>& frames = _sheets[path];
    if (frames.empty())
        frames = readSheet(path);
    // Done also for a sheet read earlier, since removeAll() empties `_frames` but not `_sheets`.
    // When two sheets have a frame of the same name, the one added last wins.
    for (const TexturePtr& frame : frames)
        _frames[frame->getName()] = frame;
    if (frames.empty())
        debugLog("Can't load the sprite sheet %s", std::string(file).c_str());
    return !frames.empty();
}

TexturePtr SpriteFrameCache::find(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::prepareSheet(std::string_view file) const {
    // The frames share one picture, so preparing the first serves the whole sheet. A sheet that
    // wasn't added is left alone.
    if (const auto sheet = _sheets.find(fullPath(file)); sheet != _sheets.end() && !sheet->second.empty())
        sheet->second.front()->prepare();
}

void SpriteFrameCache::removeSheet(std::string_view file) {
    // Extracting keeps the frames alive while their names are erased, and yields an empty handle
    // for an unknown sheet.
    if (const auto sheet = _sheets.extract(fullPath(file)))
        for (const TexturePtr& frame : sheet.mapped())
            _frames.erase(frame->getName());
}

void SpriteFrameCache::removeAll() {
    _frames.clear();
}

TextureCache& textures() {
    return immortal<TextureCache>();
}

SpriteFrameCache& spriteFrames() {
    return immortal<SpriteFrameCache>();
}

TexturePtr findTexture(std::string_view name) {
    TexturePtr texture = spriteFrames().find(name);
    if (!texture)
        texture = textures().load(name);
    // emplace() succeeds just the first time, so each missing name is logged once.
    if (!texture && !name.empty() && !name.starts_with('/') && missingPictures().emplace(name).second)
        debugLog("There is no picture %s", std::string(name).c_str());
    return texture;
}

void preparePictures(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // A sheet must have been added before; this doesn't read it. Plain files, in contrast, are
        // loaded into the cache here.
        if (name.ends_with(".plist"))
            spriteFrames().prepareSheet(name);
        else if (const TexturePtr texture =
                     spriteFrames().find(name) ? spriteFrames().find(name) : textures().load(name))
            texture->prepare();
    }
}

bool arePicturesOnTheirWay() {
    pictureDecoder().adoptFinished();
    return pictureDecoder().hasPending();
}

std::set<std::string>& missingPictures() {
    // immortal() is chosen by type alone, so a local type keeps this set apart from other code's.
    struct Missing {
        std::set<std::string> names;
    };
    return immortal<Missing>().names;
}

} // namespace engine
