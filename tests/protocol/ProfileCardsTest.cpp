// Fetching and storing profile cards, and the picture files that they leave.
#include "Conversation.h"

#include "base/Files.h"
#include "common/TempDir.h"
#include "protocol/platform/VCardTasks.h"

namespace test {
namespace {

using namespace buzz;

// Sends profile card requests and feeds back replies whose pictures land in a temporary folder,
// then compares the card's image path with the files on disk. A card goes in with the folder as
// its path and comes out with the full file path only if a picture was written. Fetched cards and
// stored cards take the file name from different places, so each has its own helper.
class ProfileCards : public Conversation {
protected:
    std::shared_ptr<VCardInfoStrt> cardOf(const std::string& id) const {
        auto card = std::make_shared<VCardInfoStrt>();
        card->id = id;
        card->imagePath = folder;
        return card;
    }

    // The record delivered is the very card passed in, filled from the reply, so the caller's
    // pointer sees the changes.
    std::shared_ptr<VCardInfoStrt> fetch(std::shared_ptr<VCardInfoStrt> card, std::string_view fields) {
        return accept(Request(&GetVcardInfoTask::SendGetVcard, std::move(card), Jid(kService)), "ulmek:game:vcards",
                      fields);
    }

    // The card's id is always "me", so a file name that follows `to` shows that the name is taken
    // from the reply's address.
    std::shared_ptr<VCardInfoStrt> store(std::string_view to, std::string_view photo) {
        const std::string fields = fmt::format("<url>u</url><vcard><PHOTO>{}</PHOTO></vcard>", photo);
        return answer(Request(&GetVcardInfoTask::SendSetVcard, cardOf("me"), Jid(kService)),
                      fmt::format("<iq type='result' to='{}'>{}</iq>", to, query("ulmek:game:vcards", fields)));
    }

    TempDir dir;
    // Must stay below dir, because members are initialised in the order of declaration. The
    // closing slash lets a file name be appended directly.
    const std::string folder = dir.path().string() + "/";
};

TEST_F(ProfileCards, Requests) {
    const auto card = cardOf("ann@guest");
    // Builds a new request at each call from the shared card, so fields set between calls show up
    // in the next stanza.
    const auto expect = [&](auto build, const char* attributes, const char* fields) {
        Request(build, card, Jid(kService)).Start();
        session.expectSent(fmt::format("<iq {} id='*'>{}</iq>", attributes, query("ulmek:game:vcards", fields)));
    };
    card->photoBase64 = "AAAA";
    expect(&GetVcardInfoTask::SendGetVcard, "type='get' to='game.vexlo.test'", "<id>ann@guest</id>");
    expect(&GetVcardInfoTask::SendSetVcard, "type='set' to='game.vexlo.test'",
           "<id>ann@guest</id><vcard><PHOTO><TYPE>png</TYPE><BINVAL>AAAA</BINVAL></PHOTO></vcard>");

    // Each field belongs to one kind of request: domain and jid change only the get, which now
    // goes to the table, and the nickname appears only in the set. The raw bytes win over the
    // base64 text still in the card, so "pic" goes out as "cGlj" and "AAAA" doesn't.
    card->domain = "guest";
    card->jid = kTable;
    card->nickname = "Ann";
    card->photoBytes = "pic";
    expect(&GetVcardInfoTask::SendGetVcard, "type='get' to='t1@game.vexlo.test'",
           "<domain>guest</domain><id>ann@guest</id>");
    expect(&GetVcardInfoTask::SendSetVcard, "type='set' to='game.vexlo.test'",
           "<id>ann@guest</id><vcard><PHOTO><TYPE>png</TYPE><BINVAL>cGlj</BINVAL></PHOTO><NICKNAME>Ann</NICKNAME></"
           "vcard>");
}

TEST_F(ProfileCards, AFetchedPictureIsSavedUnderTheUserName) {
    // The name is the part before the "@" with ".jpg" added, unless it has an extension already,
    // as "bob.png" has.
    for (const auto& [id, file] : {std::pair{"ann@guest.vexlo.test", "ann.jpg"}, {"bob.png", "bob.png"}}) {
        const auto card = cardOf(id);
        EXPECT_EQ(fetch(card, "<vcard>cGlj</vcard><NICKNAME>n</NICKNAME><url>u</url>"), card);
        EXPECT_EQ(row(card->nickname, card->url, card->imagePath), row("n", "u", folder + file));
        EXPECT_EQ(base::readFile(dir / file), "pic");
    }
}

TEST_F(ProfileCards, AStoredPictureIsSavedUnderMyNameWithItsType) {
    // The resource and the old extension are dropped and the type becomes the new one, so
    // "me.jpg@…/phone" with png gives "me.png".
    const auto card = store("me.jpg@guest.vexlo.test/phone", "<TYPE>png</TYPE><BINVAL>cGlj</BINVAL>");
    EXPECT_EQ(row(card->url, card->imagePath), row("u", folder + "me.png"));
    EXPECT_EQ(base::readFile(dir / "me.png"), "pic");
}

TEST_F(ProfileCards, ThePathStaysUnlessAPictureWasWritten) {
    EXPECT_EQ(fetch(cardOf("ann"), "<vcard/>")->imagePath, folder);
    EXPECT_EQ(fetch(cardOf("ann"), "<vcard>not base64</vcard>")->imagePath, folder);
    // A slash in the name stops the write, here and in the stored card below, and so does a type
    // of "key" or "..", or none at all.
    EXPECT_EQ(fetch(cardOf("./ann"), "<vcard>cGlj</vcard>")->imagePath, folder);
    EXPECT_EQ(store("credentials@guest", "<TYPE>key</TYPE><BINVAL>cGlj</BINVAL>")->imagePath, folder);
    EXPECT_EQ(store("./me@guest", "<TYPE>png</TYPE><BINVAL>cGlj</BINVAL>")->imagePath, folder);
    EXPECT_EQ(store("me@guest", "<TYPE>..</TYPE><BINVAL>cGlj</BINVAL>")->imagePath, folder);
    EXPECT_EQ(store("me@guest", "<BINVAL>cGlj</BINVAL>")->imagePath, folder);
    // An unchanged path alone wouldn't prove that nothing was written. This has to come before the
    // directory below is made.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    // A directory that already has the picture's name makes the write fail, and the path must then
    // stay as it was.
    std::filesystem::create_directory(dir / "ann.jpg");
    EXPECT_EQ(fetch(cardOf("ann"), "<vcard>cGlj</vcard>")->imagePath, folder);
}

TEST_F(ProfileCards, TheStandardCard) {
    VCardInfoStrt mine;
    mine.nickname = "Ann";
    start(&VCardTask::SendSet, mine)->SignalVCardSet.connect(hear("set"));
    session.expectSent("<iq type='set' id='*'><vCard xmlns='vcard-temp'><NICKNAME>Ann</NICKNAME></vCard></iq>");
    session.reply(iq("result", ""));

    // The request goes to the bare address, without "/c". With no answer for 30 seconds the error
    // signal comes, while the set above was answered and is heard just once.
    start(&VCardTask::SendGet, Jid("a@b/c"), "tag")->SignalVCardError.connect(hear("error"));
    session.expectSent("<iq type='get' to='a@b' id='*'><vCard xmlns='vcard-temp'/></iq>");
    wait(30);
    EXPECT_EQ(takeHeard(), "[set][error||false]");
}

} // namespace
} // namespace test
