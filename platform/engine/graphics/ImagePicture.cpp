#include "engine/graphics/ImagePicture.h"

#include "base/Files.h"
#include "engine/graphics/BitmapCache.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/PictureDecoder.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/FileUtils.h"

#include <array>
#include <fstream>
#include <list>
#include <vector>

namespace engine {
namespace {

/// Assets don't change under a running game, unlike what it has downloaded.
bool isAsset(const std::string& path) {
    const std::filesystem::path root = FileUtils::getInstance()->getAssetRoot();
    return !root.empty() && path.starts_with((root / "").string());
}

std::optional<PixelRect> sizeOfPngFile(const std::string& path) {
    std::string header(kPngHeaderBytes, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
    return pngSize(header);
}

class NineSlicePicture : public Picture {
public:
    NineSlicePicture(ImagePicture::Ptr source, Insets insets, Size size)
        : _source(std::move(source)), _insets(insets), _size(size) {}

    Bitmap render(int width, int height) const override {
        // A stretch of a picture that is kept for a screen to come is as sure to be drawn again.
        if (bitmapCache().isPinned(_source->id()))
            bitmapCache().pin(id());
        // Kept, since a screen built anew, a table say, stretches the same pictures to the same sizes again.
        return *bitmapCache().get(id(), std::uint64_t(width) << 32 | std::uint32_t(height),
                                  [&] { return stretched(width, height); });
    }

    bool isFor(const ImagePicture& source, Insets insets, Size size) const {
        return _source.get() == &source && _insets == insets && _size == size;
    }

private:
    static constexpr int kSlices = 3;
    using Edges = std::array<int, kSlices + 1>;
    struct Cuts {
        Edges source;
        Edges result;
    };

    Bitmap stretched(int width, int height) const {
        const BitmapPtr source = _source->pixels();
        const Cuts across = cut(source->width(), _insets.left, _insets.right, _size.width, width);
        const Cuts down = cut(source->height(), _insets.top, _insets.bottom, _size.height, height);
        Bitmap result(width, height);
        for (int row = 0; row < kSlices; ++row) {
            for (int column = 0; column < kSlices; ++column) {
                const PixelRect from = slice(across.source, column, down.source, row);
                const PixelRect to = slice(across.result, column, down.result, row);
                // The slices tile the result, so each is copied rather than laid over it.
                const Bitmap part = source->resized(from, to.width, to.height);
                for (int y = 0; y < part.height(); ++y)
                    std::copy_n(part.row(y), part.width(), result.row(to.y + y) + to.x);
            }
        }
        return result;
    }

    static PixelRect slice(const Edges& across, int column, const Edges& down, int row) {
        return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
    }

    /// Along one axis, for a picture `points` long that is rendered `length` pixels long.
    Cuts cut(int sourceLength, float startInset, float endInset, float points, int length) const {
        const bool thirds = _insets == Insets{};
        const int most = std::max(sourceLength - 1, 0); // The middle keeps a pixel to stretch.
        const auto pixels = [&](float inset) {
            return thirds ? sourceLength / kSlices : static_cast<int>(inset * kContentScale);
        };
        const int start = std::clamp(pixels(startInset), 0, most);
        const int end = std::clamp(pixels(endInset), 0, most - start);
        // Borders that don't fit shrink together.
        const double scale = length / std::max<double>({points * kContentScale, 1.0 * start + end, 1.0});
        const int middleStart = static_cast<int>(std::lround(start * scale));
        const int middleEnd = std::max(middleStart, length - static_cast<int>(std::lround(end * scale)));
        return {{0, start, sourceLength - end, sourceLength}, {0, middleStart, middleEnd, length}};
    }

    ImagePicture::Ptr _source;
    Insets _insets;
    Size _size;
};

} // namespace

ImagePicture::Ptr ImagePicture::ofFile(const std::string& path) {
    if (const std::optional<PixelRect> size = isAsset(path) ? sizeOfPngFile(path) : std::nullopt) {
        auto picture = std::make_shared<ImagePicture>(size->width, size->height,
                                                      [path] { return decodeFile(path).value_or(Bitmap()); });
        picture->_file = path;
        return picture;
    }
    return decode(base::readFile(path).value_or(""));
}

ImagePicture::Ptr ImagePicture::decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = decodeBitmap(bytes);
    return bitmap ? std::make_shared<ImagePicture>(std::make_shared<Bitmap>(std::move(*bitmap))) : nullptr;
}

ImagePicture::Ptr ImagePicture::ofFrame(Ptr sheet, const PixelRect& frame) {
    // With a copy of its own, a frame in use doesn't keep the whole sheet in memory.
    auto picture = std::make_shared<ImagePicture>(frame.width, frame.height, [sheet, frame] {
        return sheet->pixels()->resized(frame, frame.width, frame.height);
    });
    picture->_sheet = std::move(sheet);
    return picture;
}

void ImagePicture::prepare(const Ptr& picture) {
    if (picture->_sheet)
        return prepare(picture->_sheet);
    if (picture->_file.empty())
        return;
    pictureDecoder().adoptFinished();
    bitmapCache().pin(picture->id());
    if (!bitmapCache().keep(picture->id(), 0))
        pictureDecoder().start(picture, picture->_file);
}

ImagePicture::ImagePicture(BitmapPtr bitmap)
    : _width(bitmap->width()), _height(bitmap->height()), _bitmap(std::move(bitmap)) {}

ImagePicture::ImagePicture(int width, int height, std::function<Bitmap()> load)
    : _width(width), _height(height), _load(std::move(load)) {}

BitmapPtr ImagePicture::pixels() const {
    if (_bitmap)
        return _bitmap;
    return bitmapCache().get(id(), 0, [this] {
        std::optional<Bitmap> prepared = pictureDecoder().take(id());
        return prepared ? std::move(*prepared) : _load();
    });
}

PicturePtr nineSlicePicture(ImagePicture::Ptr source, Insets insets, Size size) {
    // The same stretch of the same picture is the same picture, and so finds what was painted of it before: the most
    // recent are kept, and any other as long as something holds it.
    constexpr std::size_t kKept = 64;
    static std::list<std::shared_ptr<const NineSlicePicture>> recent;
    static std::vector<std::weak_ptr<const NineSlicePicture>> held;
    const auto same = [&](const auto& picture) { return picture->isFor(*source, insets, size); };
    if (const auto found = std::ranges::find_if(recent, same); found != recent.end()) {
        recent.splice(recent.begin(), recent, found);
        return recent.front();
    }
    std::erase_if(held, [](const auto& picture) { return picture.expired(); });
    std::shared_ptr<const NineSlicePicture> picture;
    for (const auto& weak : held)
        if (auto live = weak.lock(); live && same(live))
            picture = std::move(live);
    if (!picture) {
        picture = std::make_shared<NineSlicePicture>(std::move(source), insets, size);
        held.push_back(picture);
    }
    recent.push_front(picture);
    if (recent.size() > kKept)
        recent.pop_back();
    return picture;
}

} // namespace engine
