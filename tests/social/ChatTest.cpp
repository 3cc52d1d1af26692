// The chat window at a table, and the emoticon picker.
#include "SocialTest.h"

#include "protocol/records/GamePdms.h"
#include "screens/prompts/LeaveLayer.h"
#include "social/chat/ChatEmotionsLayer.h"
#include "social/chat/ChatLayer.h"

namespace test {
namespace {

/// The player sits at the bottom of a private table of two, and Ben at the top.
class Chat : public SocialTest {
protected:
    Chat() {
        // The table has to exist before its view can be read, and Ben can't join without the
        // invite code in that view.
        game.app().sendCreatePrivate(false, "10", 2);
        game.runUntil([this] { return game.app().getGamePlayLayer() != nullptr; });
        const server::TableView view = game.hooks().table(game.me()).value();
        table = view.jid;
        ben.ask(domains.game, "zirn:iq:joinprivatetable", "<invite_code>" + view.inviteCode + "</invite_code>");
        game.run(10);
    }

    ChatLayer* open() {
        game.tapPicture("zirn_chat_icon_bg.png");
        return game.app().getChatLayer();
    }

    /// Each as "sender: text".
    std::vector<std::string> heardByBen() {
        // Empties the inbox, so each call returns only what has arrived since the one before. The
        // sender's name is the resource part of the address, as the address itself is the table's.
        ben.receive();
        std::vector<std::string> heard;
        for (const buzz::XmlElement& stanza : std::exchange(ben.inbox, {}))
            if (stanza.attr("type") == "chat")
                heard.push_back(buzz::Jid(stanza.attr("from")).resource() + ": " + stanza.children().front().text());
        return heard;
    }

    /// As a share of the screen's height; -1 without such a bubble.
    float heightOfBubble(std::string_view text) {
        // Heights count from the bottom: the player's own seat is near 0.2 and Ben's near 0.8.
        const engine::Label* label = game.findText(text);
        return label ? game.centerOf(label).y / engine::visibleSize().height : -1;
    }

    // Initialized before the constructor's body runs, which already sends Ben's request to join.
    Client& ben = logIn(kBen);
    std::string table;
};

TEST_F(Chat, AMessageShowsAtItsSendersSeatAndClosingLeavesTheBackKeyToTheTable) {
    const std::function<void()> ways[] = {[&] { game.tapPicture("zirn_close_btn.png"); }, [&] { game.pressBack(); },
                                          [&] { game.tap(engine::Vec2(320, 800)); }};
    for (const auto& close : ways) {
        ASSERT_TRUE(open());
        close();
        EXPECT_FALSE(game.app().getChatLayer());
    }
    // One of the three ways was the back key. Had the window let it through, the table would now
    // ask whether to leave.
    EXPECT_FALSE(game.find<LeaveLayer>());

    open();
    game.snapshot("chat-window");
    game.tapText("Good luck!");
    game.run(0.2);
    game.snapshot("chat-mine");
    EXPECT_FALSE(game.app().getChatLayer());
    // Allows 0 to 0.4, the lower part of the screen. A missing bubble gives -1 and fails as well.
    EXPECT_NEAR(heightOfBubble("Good luck!"), 0.2, 0.2);
    EXPECT_THAT(heardByBen(), ElementsAre(game.app().getMyId() + ": Good luck!"));

    ben.send(fmt::format("<message type='chat' to='{}'><body>Thanks!</body></message>", table));
    game.run(0.2);
    game.snapshot("chat-other");
    EXPECT_NEAR(heightOfBubble("Thanks!"), 0.8, 0.2);

    // With the window closed, the same key must reach the table again.
    game.pressBack();
    game.run(0.5);
    EXPECT_TRUE(game.find<LeaveLayer>()) << game.describe();
}

TEST_F(Chat, TheListScrollsAndSendsItsTextsUnchanged) {
    // Angle brackets, the ampersand and quotes have a meaning in XML, so the text arrives
    // unchanged only if it is escaped on the way out and read back properly.
    const std::string last = "<बहुत बढ़िया> & \"more\"";
    // Twelve copies of a long text push the last row out of sight, so it can be tapped only after
    // scrolling.
    GamePdmsStruct canned{AppCore::Texts(12, "A rather long message that needs more than one line of its row, or two")};
    canned.pdms.push_back(last);
    game.app().OnGetPdmsSuccess(canned);
    open();
    game.drag({320, 100}, {320, 900});
    game.run(1);
    game.snapshot("chat-long");
    // The finger went down on the list, but a drag must not send the row under it.
    EXPECT_THAT(heardByBen(), IsEmpty());
    game.tapText(last);
    EXPECT_THAT(heardByBen(), ElementsAre(testing::EndsWith(last)));
}

TEST_F(Chat, ATypedMessageIsTrimmedSentAndKept) {
    ChatLayer* window = open();
    // The text of the box under this tag is what `sendChatButtonPressed()` sends, so the test can
    // set it without typing.
    auto* box = window->getChildren().front()->add(engine::EditBox::create({200, 40}), {.tag = ChatLayer::kEditBoxTag});
    for (const char* text : {"  hi there ", "   "}) {
        box->setText(text);
        window->sendChatButtonPressed();
        game.step();
    }
    // Spaces alone trim to nothing: they are neither sent nor added to the messages, and the box
    // isn't cleared.
    EXPECT_EQ(box->getText(), "   ");
    EXPECT_THAT(heardByBen(), ElementsAre(testing::EndsWith(": hi there")));
    ASSERT_THAT(window->messages(), SizeIs(1));
    EXPECT_THAT(window->messages()[0].messageText, testing::EndsWith(" says: hi there"));

    GameMsgStruct incoming;
    // A message without a sender is turned down; with one it is taken, even if it has no text.
    EXPECT_FALSE(window->updateNewMessageInChatTable(incoming));
    incoming.fromJid = table;
    EXPECT_TRUE(window->updateNewMessageInChatTable(incoming));
}

class Emoticons : public SocialTest {};

TEST_F(Emoticons, ATapPicksOneAndATouchOutsideHidesTheStrip) {
    int keysBehind = 0;
    // Counts the presses of the back key that get past the picker. The high z puts the layer in
    // front of the lobby.
    engine::Node* behind = engine::scenes().getScreen<engine::Node>()->add(engine::Layer::create(), {.z = 2000});
    behind->addBackKeyListener([&] { ++keysBehind; });
    auto* picker = behind->add(ChatEmotionsLayer::create());
    std::vector<int> picked;
    picker->setNotifierCallback([&](ChatEmotionsLayer*, int emoticon) { picked.push_back(emoticon); });
    game.snapshot("emoticons");
    EXPECT_FLOAT_EQ(game.centerOf(game.findPicture("vexlo_emoji_punch1.png")).x, 128 + 45 + 2.5 * 96);

    game.tapPicture("vexlo_emoji_cry1.png");
    game.tap(picker->getCenter());
    game.pressBack();
    game.tapPicture("vexlo_emoji_rage1.png");
    // Of the four inputs above, only two report an emoticon, and the back key isn't one of them.
    EXPECT_THAT(picked, ElementsAre(2, 4));

    // Only the first hiding keeps the choice.
    for (const int kept : {4, 0}) {
        // Nothing is picked between the two rounds, so the second hiding finds no choice and the
        // value falls from 4 to 0.
        picker->animateToShow(true);
        game.tap(engine::Vec2(5, 700));
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(game.app().GetEmoticonUsedValue(), kept);
    }
    // The press while the picker was showing went no further than the picker. Once it is hidden,
    // the next press reaches the layer behind.
    EXPECT_EQ(keysBehind, 0);
    game.pressBack();
    EXPECT_EQ(keysBehind, 1);
}

} // namespace
} // namespace test
