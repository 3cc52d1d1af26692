/*
 * Finds the faces for a font name and splits a line of text into runs of one face and one script,
 * which are measured and drawn one after the other. FontLibrary keeps the faces by path and the
 * fonts by asset root and name, and a Font holds plain pointers to those faces. widthOf() and
 * render() both take their runs from runsOf(), so drawing advances by the widths that were
 * measured.
 */
#include "engine/text/Font.h"

#include "engine/core/Immortal.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Face.h"
#include "engine/text/Utf8.h"

#include <map>
#include <set>

namespace engine {
namespace {

constexpr std::string_view kFontFolder = "fonts";
constexpr std::string_view kFallbackFolder = "fallback";
constexpr std::string_view kDefaultFont = "helvetica.ttf";
constexpr std::string_view kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// For laying out on a machine without any font.
constexpr float kGuessedAscent = 0.9f;
constexpr float kGuessedLineHeight = 1.2f;

/// Characters that belong to the run before them: a space, the joiners, and combining accents.
bool staysInRun(char32_t character) {
    // A space counts as Latin in Script::of(), so without this it would cut a Hebrew phrase at the
    // end of each word.
    return character == ' ' || character == 0x200C || character == 0x200D || (character >= 0x300 && character < 0x370);
}

// Its maps only grow, and std::map never moves its elements. The face pointers and the font
// references that it hands out rely on both.
class FontLibrary {
public:
    const Font& named(std::string_view name) {
        const std::filesystem::path root = FileUtils::getInstance()->getAssetRoot();
        std::pair key(root.string(), std::string(name));
        if (const auto found = _fonts.find(key); found != _fonts.end())
            return found->second;
        return _fonts.emplace(std::move(key), Font(facesFor(name, root / kFontFolder))).first->second;
    }

private:
    // The order is the order of preference: the name as it stands, the name in the font folder,
    // the default, the fallbacks, the system's font.
    std::vector<Face*> facesFor(std::string_view name, const std::filesystem::path& folder) {
        std::vector<Face*> faces;
        const auto add = [&](const std::filesystem::path& file) {
            const std::string path = FileUtils::getInstance()->fullPathForFilename(file.string());
            // Finds the face if another font has already added the same path, so the file is
            // opened once for all of them.
            Face* face = path.empty() ? nullptr : &_faces.try_emplace(path, path).first->second;
            // The first gives the line its height. The others stay closed until a character needs them.
            if (face && (!faces.empty() || face->isUsable()))
                faces.push_back(face);
        };
        add(name);
        if (faces.empty())
            add(folder / name);
        add(folder / kDefaultFont);
        std::error_code error;
        const std::filesystem::directory_iterator fallbacks(folder / kFallbackFolder, error);
        // A directory is listed in no particular order. The set sorts it, so the same fallback
        // wins each time. A missing folder gives an empty set.
        for (const auto& file : std::set<std::filesystem::path>(begin(fallbacks), end(fallbacks)))
            add(file);
        add(kSystemFont);
        return faces;
    }

    std::map<std::string, Face> _faces;
    /// By asset root and name.
    std::map<std::pair<std::string, std::string>, Font> _fonts;
};

} // namespace

/// A stretch of one face and one script.
struct Font::Run {
    Face* face;
    const Script* script;
    std::string_view text;
};

const Font& Font::named(std::string_view name) {
    return immortal<FontLibrary>().named(name);
}

float Font::ascent() const {
    return _faces.empty() ? kGuessedAscent : _faces.front()->ascent();
}

float Font::lineHeight() const {
    return _faces.empty() ? kGuessedLineHeight : _faces.front()->lineHeight();
}

float Font::widthOf(std::string_view line) const {
    float width = 0;
    for (const Run& run : runsOf(line))
        width += run.face->widthOf(run.text, *run.script);
    return width;
}

void Font::render(Bitmap& target, std::string_view line, float size, float left, float baseline) const {
    for (const Run& run : runsOf(line)) {
        run.face->render(target, run.text, *run.script, size, left, baseline);
        // Ems to pixels: a run of 1.5 em at size 20 moves the next one by 30.
        left += run.face->widthOf(run.text, *run.script) * size;
    }
}

// The runs are views into the line and must not outlive it. Without faces there are none, so the
// width is 0 and nothing is drawn.
std::vector<Font::Run> Font::runsOf(std::string_view line) const {
    std::vector<Run> runs;
    for (std::size_t end = 0; end < line.size() && !_faces.empty();) {
        const std::size_t start = end;
        const char32_t character = utf8::next(line, end);
        const Run own{faceFor(character), &Script::of(character), line.substr(start, end - start)};
        Run* last = runs.empty() ? nullptr : &runs.back();
        // Two Hebrew words with a space between them stay one run if their face has a space; a
        // Latin letter after them starts another. Runs lie end to end in the line, so lengthening
        // the last view is enough to take in the character.
        if (last && ((last->face == own.face && last->script == own.script) ||
                     (staysInRun(character) && last->face->has(character))))
            last->text = {last->text.data(), last->text.size() + own.text.size()};
        else
            runs.push_back(own);
    }
    return runs;
}

// Needs at least one face, which runsOf() makes sure of. A character that no face has goes to the
// first.
Face* Font::faceFor(char32_t character) const {
    for (Face* face : _faces)
        if (face->has(character))
            return face;
    return _faces.front();
}

} // namespace engine
