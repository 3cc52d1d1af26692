/*
 * Answers a request path with a help page, a small text file or an avatar picture, and with
 * nothing when the path is unknown. Help pages are templates in a table: the links and shared
 * texts are filled into a body first, and the result then goes into a frame that all pages share.
 * The text file with the keys is built anew from the settings on each request, while pictures are
 * read from the asset folder. Nothing is kept between calls.
 */
#include "server/web/Site.h"

#include "base/Files.h"
#include "base/Settings.h"
#include "xmpp/Encoding.h"

#include <fmt/format.h>

namespace server::site {
namespace {

// The body is a format string, so a literal brace in it has to be doubled, and a placeholder that
// render() doesn't supply makes the formatting throw.
struct Page {
    const char* path;
    const char* title;
    /// {mail} and {deletion} stand for those actions' links, {support_mail} for a mail with the support subject, and
    /// {closed} for what a game that ended so leaves behind.
    const char* body;
};

// The support page links to its neighbours by bare file name, relative to its own folder. Whoever
// changes the path constants for those pages has to change that text too.
constexpr Page kPages[] = {
    {kHowToPlay, "How to play", R"(
<p>Two players, or two pairs, capture cards from the floor. The deck holds 100 points: each spade is worth its value,
the other aces 1 each, and the ten of diamonds 6.</p>
<h2>The bid</h2>
<p>The bidder gets four cards and names the value of one of them, from 9 to king. The first move must capture with
that value, build a house of it, or throw that card.</p>
<h2>A move</h2>
<p>Play one card from your hand. Capture every pile and every set of loose cards of its value, by putting them together
and dropping them on your earned pile. Or build a house of 9 to 13 for a card that you hold. Or, when the card captures
nothing, throw it on the floor.</p>
<h2>Houses</h2>
<p>A house of one set can be broken: another player adds a card and raises its value. A house of two or more sets, or
of 13, is cemented and keeps its value.</p>
<h2>Zirn</h2>
<p>Clearing the floor is a zirn, worth 50 points: 25 on the first move and nothing on the last. What is left at the end
goes to whoever captured last.</p>
<h2>Winning</h2>
<p>A NORMAL game is one deal. A BAAZI game goes on until one side leads by 100 points.</p>)"},
    {kQuestions, "Questions", R"(
<h2>What does a game cost?</h2>
<p>Each loser pays the boot, and the chips per point for every point of the winners' lead, up to 200 points. Whoever
leaves a game pays for all 200.</p>
<h2>What if my time runs out?</h2>
<p>The table plays for you until you tap I am Back.</p>
<h2>What if the game or its server stops while I am playing?</h2>
<p>When the server stops, that game ends and nobody pays for it. The server that the game starts for itself stops
with it, so closing the game then ends the game too. When the game logs in again, the lobby tells you: "{closed}"</p>
<p>A server that goes on running, such as one that you share with friends, keeps your seat when the game stops: the
table plays for you until you come back, and its result counts. Leaving the table by the game's own way out is what
costs the most: all 200 points.</p>
<h2>What is FIX HOUSE (2)?</h2>
<p>At such a table the floor holds at most two houses at a time.</p>
<h2>How do I get more chips?</h2>
<p>Watch a video, accept a friend's gift, or visit the shop. No real money is involved on this server.</p>)"},
    {kPrivacy, "Privacy", R"(
<p>This server runs on your own computer and talks to no other.</p>
<p>It keeps your name, picture, chips, gifts and purchases, and a hash of your password, in its data folder. You can
have them deleted from the help and support page.</p>)"},
    {kTerms, "Terms and conditions", R"(
<p>Chips are for play. They have no value, and nothing in the shop costs real money.</p>
<p>Be kind to the other players.</p>)"},
    {kSupport, "Help and support", R"(
<p><a href="how-to-play.html">How to play</a></p>
<p><a href="faq.html">Questions and answers</a></p>
<p><a href="{support_mail}">Write to us</a></p>
<p><a href="{deletion}">Delete my account</a></p>)"},
    {kFeedback, "Tell us more", R"(
<p>We are sorry that you didn't enjoy the game.</p>
<p><a href="{mail}">Tell us what we could do better</a></p>)"},
};

constexpr std::string_view kPageFrame = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title></head>
<body>
<h1>{0}</h1>{1}
</body>
</html>
)";

// Served exactly as it stands, without the scrambling that the words of the keys file get.
constexpr const char* kEventsFile = "[Tracker]\nflurryparamsnum=0\nappsflyerparamsnum=0\nulmekanalyticsparamsnum=0\n"
                                    "[Event]\n";

/// Shifts each letter by the next letter of the key. The client undoes it word by word.
std::string scrambled(std::string word) {
    constexpr int kLetters = 26;
    const std::string key = base::Settings::text("keys.analytics_file_key");
    // Counts only the letters that were shifted, so the underscore in "flurry_key" uses up no
    // letter of the key. With the key "bd", "lo" becomes "mr", and a shift past z goes on from a:
    // y moved by c gives a. The key has to consist of letters, in either case; an empty one leaves
    // the word unchanged.
    std::size_t used = 0;
    for (char& letter : word)
        if (letter >= 'a' && letter <= 'z' && !key.empty())
            letter = static_cast<char>('a' + (letter - 'a' + std::tolower(key[used++ % key.size()]) - 'a') % kLetters);
    return word;
}

// Each word is scrambled by a call of its own and so starts at the key's first letter. Joining
// them into one call would change the output, since the count would run on from word to word.
std::string keysFile() {
    return fmt::format("[{}]\n{}={}\n", scrambled("android"), scrambled("flurry_key"), scrambled("local"));
}

/// "%20" for a blank, which every reader of a link's query takes for one; not all of them take "+" so.
std::string linkValue(std::string_view text) {
    // The blanks are replaced after the encoding, because the percent sign of a "%20" put in
    // earlier would itself be encoded.
    std::string encoded;
    for (const char c : talk_base::UrlEncodeString(text))
        encoded += c == '+' ? std::string("%20") : std::string(1, c);
    return encoded;
}

File render(const Page& page) {
    // The template is known only at run time, so a mistake in its placeholders shows up when the
    // page is requested, not when the code is built. Every page is offered all four values, and
    // fmt ignores those that a body doesn't use.
    const std::string body = fmt::format(
        fmt::runtime(page.body), fmt::arg("mail", actionLink("show_mail_composer")),
        fmt::arg("support_mail", actionLink("show_mail_composer", linkValue(kSupportMailSubject))),
        fmt::arg("deletion", actionLink("delete_account_request")), fmt::arg("closed", kGameEndedWithServer));
    // The finished body goes in as an argument, so fmt doesn't look for placeholders in it again.
    // Neither it nor the title is escaped, so both must already be valid HTML.
    return {"text/html; charset=utf-8", fmt::format(kPageFrame, page.title, body)};
}

} // namespace

std::optional<File> fetch(const std::filesystem::path& assetFolder, const std::string& path) {
    for (const Page& page : kPages)
        if (path == page.path)
            return render(page);
    if (path == kAnalyticsKeys || path == kAnalyticsEvents)
        return File{"text/plain", path == kAnalyticsKeys ? keysFile() : kEventsFile};
    // The path is matched against each known picture path instead of being parsed for a number, so
    // 0, 10 or 01 in it finds nothing. A picture that can't be read ends in the same empty result
    // as an unknown path, which the web server answers with 404.
    for (int number = 1; number <= kAvatarCount; ++number)
        if (path == avatarPath(number))
            if (auto picture = readAvatar(assetFolder, number))
                return File{"image/png", std::move(*picture)};
    return std::nullopt;
}

// fetch() compares requests with this same text, so the paths handed out and the paths accepted
// can't drift apart.
std::string avatarPath(int number) {
    return fmt::format("/pictures/avtar_{}.png", number);
}

std::optional<std::string> readAvatar(const std::filesystem::path& assetFolder, int number) {
    return base::readFile(assetFolder / "Avtar" / fmt::format("avtar_{}.png", number));
}

// Key and value are inserted as they are, so a value with blanks or other special characters must
// be encoded first, as render() does with linkValue(). Without a value the link ends as in
// "?delete_account_request=true".
std::string actionLink(std::string_view key, std::string_view value) {
    return fmt::format("ulmekvexlo://vexlo?{}={}", key, value);
}

} // namespace server::site
