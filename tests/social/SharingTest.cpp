// The texts and links with which a player invites others.
#include "SocialTest.h"

#include "base/Text.h"

namespace test {
namespace {

// The trailing blanks make the link the last word of the text, which the private-table test relies
// on when it splits the text at spaces to get the link back.
const std::string kInvitation = "Hi, I am playing Zirn. Please come and join to play with me!  ";
const std::string kLink = "https://links.vexlo.test/vexlo/vexlo.php";

class Sharing : public SocialTest {
protected:
    /// Closes the share box too.
    std::string sharedText() {
        EXPECT_TRUE(game.waitForText("Copied to the clipboard"));
        game.tapText("Done");
        return engine::getClipboardText();
    }

    void waitForTable() {
        // ASSERT_TRUE needs a function that returns void, so the table can't be returned here and
        // the tests ask the hooks for it.
        ASSERT_TRUE(game.runUntil([this] { return game.app().getGamePlayLayer() != nullptr; })) << game.describe();
    }
};

TEST_F(Sharing, APrivateTablesLinkSeatsWhoeverStartsTheGameWithIt) {
    game.app().sendCreatePrivate(false, "10", 4);
    waitForTable();
    const server::TableView table = game.hooks().table(game.me()).value();
    logIn(kBen).ask(domains.game, "zirn:iq:joinprivatetable", "<invite_code>" + table.inviteCode + "</invite_code>");
    game.run(10); // The teams are announced first.
    game.tapPicture("vexlo_ingame_share.png");
    const std::string text = sharedText();
    EXPECT_EQ(text, kInvitation + kLink + "?play_private=" + table.inviteCode);

    // Ben keeps the table open while this device comes back as a newcomer.
    game.app().LeaveTable(true, table.jid);
    game.waitForLobby();
    game.loginSocially("Zoë O'Brien");
    game.restart();
    // The link goes to the device only after restart(), which replaces the phone and its device.
    game.device().openDeepLink(std::string(base::split(text, ' ').back()));
    waitForTable();
    EXPECT_EQ(game.hooks().table(game.me()).value().jid, table.jid);
}

TEST_F(Sharing, TheShareSheetTakesStoredTextsOverItsOwn) {
    game.app().shareViaWhatsApp();
    // Without a query the link still ends in the bare question mark.
    EXPECT_EQ(sharedText(), kInvitation + kLink + "?");
    game.app().callShareVia("source_party", "?code=1");
    EXPECT_EQ(sharedText(), "Zirn\n" + kLink + "?code=1");

    engine::UserDefault::getInstance()->setStringForKey("sharevia_home_text", "Come along");
    engine::UserDefault::getInstance()->setStringForKey("sharevia_url", "https://short.test");
    game.app().onShareError(ErrorCode::PermissionDenied, "");
    EXPECT_EQ(sharedText(), "Come along\nhttps://short.test");
    // The stored home text doesn't apply to this source, so "Zirn" stays, while the stored link
    // replaces both the default link and "?code=1".
    game.app().shareViaImage("source_party", "?code=1", "avtar_1.png");
    EXPECT_EQ(sharedText(), "Zirn\nhttps://short.test");
}

TEST_F(Sharing, AMissingAppIsReported) {
    game.app().onShareError(ErrorCode::MailNotConfigured, "the bridge's text");
    EXPECT_TRUE(game.waitForText("Mail is not properly configured"));
    game.waitForLobby();

    game.app().onShareError(ErrorCode::AppMissing, "");
    game.app().sendCreatePrivate(false, "10", 2);
    EXPECT_TRUE(game.waitForText("Whatsapp is not installed."));
}

TEST_F(Sharing, InvitationsGoOutFiftyAtATime) {
    game.loginSocially();
    // The 120 recipients share the id "7", and 50 + 50 + 20 shows that equal ids are not merged.
    game.app().inviteFriends("Join me", {}, AppCore::Texts(120, "7"));
    for (const char* recipients : {"To 50 friends", "To 50 friends", "To 20 friends"}) {
        ASSERT_TRUE(game.waitForText(recipients));
        game.tapText("Send");
        // The first two boxes read the same, so a frame passes after the tap before the next one
        // is looked for.
        game.step();
    }
    // One second without another box shows that the third was the last.
    EXPECT_FALSE(game.waitForText("Send a request", 1));
}

} // namespace
} // namespace test
