/*
 * Reads a sprite sheet's picture name and frame rectangles from a property list in XML. Expat
 * calls the Reader for each tag and run of text; the Reader tracks where it is by a stack of keys,
 * one for each open dictionary, and stores a string only when that path matches. Malformed XML
 * gives no sheet at all, while a frame that can't be parsed is just left out.
 */
#include "engine/graphics/SheetFile.h"

#include "base/Text.h"

#include <expat.h>

namespace engine {
namespace {

std::optional<PixelRect> parseFrame(std::string text) {
    // Without braces, "{{2,3},{40,50}}" splits into 2, 3, 40 and 50. A piece that isn't an
    // unsigned 16-bit number counts as 0, but still counts towards the four.
    std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
    std::vector<int> numbers;
    for (const std::string_view piece : base::split(text, ','))
        numbers.push_back(base::parseNumber<std::uint16_t>(base::trim(piece)).value_or(0));
    if (numbers.size() != 4)
        return std::nullopt;
    return PixelRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

struct Reader {
    SheetFile sheet;
    /// The latest key of each open dictionary.
    std::vector<std::string> keys;
    std::string text;

    void open(std::string_view element) {
        // Drops the white space between elements, which expat reports as text too.
        text.clear();
        if (element == "dict")
            keys.emplace_back();
    }

    void close(std::string_view element) {
        if (element == "dict")
            keys.pop_back();
        else if (element == "key" && !keys.empty())
            keys.back() = text;
        else if (element == "string")
            takeValue();
    }

    void takeValue() {
        // A frame's path reads "frames", its name, "frame", so the middle key names the rectangle.
        // A repeated name overwrites the earlier one.
        if (keys.size() == 2 && keys[0] == "metadata" && keys[1] == "textureFileName")
            sheet.pictureFile = text;
        else if (keys.size() == 3 && keys[0] == "frames" && keys[2] == "frame")
            if (const std::optional<PixelRect> frame = parseFrame(text))
                sheet.frames[keys[1]] = *frame;
    }
};

} // namespace

std::optional<SheetFile> parseSheetFile(std::string_view xml) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    Reader reader;
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(
        parser.get(), [](void* self, const char* name, const char**) { static_cast<Reader*>(self)->open(name); },
        [](void* self, const char* name) { static_cast<Reader*>(self)->close(name); });
    // Expat may deliver one element's text in several pieces, so they are appended.
    XML_SetCharacterDataHandler(parser.get(), [](void* self, const char* text, int length) {
        static_cast<Reader*>(self)->text.append(text, length);
    });
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) != XML_STATUS_OK)
        return std::nullopt;
    return std::move(reader.sheet);
}

} // namespace engine
