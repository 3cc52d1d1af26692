/*
 * Checks the XML element tree and the incremental stream parser. Element tests build or parse a
 * tree, print it and compare. Stream tests feed a header and stanzas in chosen pieces, and
 * parseInPieces merges the batches so that different splits of the same bytes can be compared. The
 * size and depth limits are tested through the same path.
 */
#include "xmpp/Constants.h"
#include "xmpp/XmlStreamParser.h"

#include <gmock/gmock.h>

namespace buzz {
namespace {

using testing::ElementsAre;

// The stream element stays open, and its default namespace applies to the stanzas that follow.
const std::string kHeader = "<s:stream xmlns='jabber:client' xmlns:s='http://etherx.jabber.org/streams' id='7'>";

XmlStreamParser::Batch parseInPieces(const std::vector<std::string_view>& pieces, XmlLimits limits = {}) {
    XmlStreamParser parser(limits);
    XmlStreamParser::Batch all;
    for (const std::string_view piece : pieces) {
        XmlStreamParser::Batch batch = parser.feed(piece);
        if (batch.header)
            all.header = batch.header;
        all.stanzas.insert(all.stanzas.end(), batch.stanzas.begin(), batch.stanzas.end());
        all.ended |= batch.ended;
        // Unlike the other fields, the error is replaced by each batch, so an early refusal shows
        // in the result only if the parser repeats it on later feeds.
        all.error = batch.error;
    }
    return all;
}

TEST(Xml, PrintsAttributesInOrderAndNamespacesWhereTheyChange) {
    XmlElement iq(QN_IQ);
    // Setting type again changes its value but keeps its first place, ahead of id.
    iq.setAttr(QN_TYPE, "get").setAttr(QN_ID, "1").setAttr(QN_TYPE, "set");
    XmlElement& query = iq.add({"game", "query"});
    query.add({"game", "card"}, "7");
    // This forces a declaration that again would otherwise inherit, as card does. The nick has no
    // namespace and needs an empty one printed to leave game.
    query.add({"game", "again"}).declareNamespace();
    query.add({"", "nick"});

    EXPECT_EQ(iq.Str(), R"(<iq type="set" id="1"><query xmlns="game"><card>7</card><again xmlns="game"/>)"
                        R"(<nick xmlns=""/></query></iq>)");
    EXPECT_EQ(XmlElement::parse(iq.Str()), iq);
}

TEST(Xml, AnyTextSurvivesPrintingAndParsing) {
    // An XML parser turns a raw carriage return into a line feed, and raw tabs and line breaks in
    // attributes into spaces, so these must be printed as character references to survive.
    const std::string text = "</body><a b=\"'&amp;\"> ]]> \t\r\n \xe2\x99\xa0";
    XmlElement message(QN_MESSAGE, text);
    message.setAttr("plain", text).setAttr({NS_XML, "lang"}, "en").setAttr(QName("other", "x"), text);

    EXPECT_EQ(XmlElement::parse(message.Str()), message);
    // XML 1.0 allows neither the zero byte nor the escape character, so printing drops both. The
    // literal is split because \x1b would otherwise take the b as another hex digit.
    EXPECT_EQ(XmlElement(QN_BODY, std::string_view("a\0\x1b"
                                                   "b",
                                                   4))
                  .Str(),
              "<body>ab</body>");
}

TEST(Xml, FindsDirectChildrenByNamespaceHoweverItWasDeclared) {
    // Card 0 is in another namespace and card 2 is a grandchild, so neither is found. Card 3
    // matches because its prefix stands for the same namespace.
    constexpr QName kCard{"game", "card"};
    const auto query = XmlElement::parse("<query xmlns='game' xmlns:g='game'><card xmlns='other'>0</card><card>1</card>"
                                         "<house><card>2</card></house><g:card>3</g:card></query>");
    std::vector<std::string> cards;
    for (const XmlElement& card : query.children(kCard))
        cards.push_back(card.text());

    EXPECT_THAT(cards, ElementsAre("1", "3"));
    EXPECT_EQ(query.childText(kCard), "1");
    EXPECT_EQ(query.child({"game", "missing"}), nullptr);
}

// In the last text the prefix is declared on b, so it is unknown to the sibling after it.
TEST(Xml, ParseTakesExactlyOneWellFormedElement) {
    for (const char* text : {"", "<a>", "<a/><b/>", "<a></b>", "<p:a/>", "<a p:b='1'/>", "<a>&e;</a>", "<a>\xff</a>",
                             "<a><b xmlns:p='x'/><p:c/></a>"})
        EXPECT_THROW(XmlElement::parse(text), XmlError) << text;
}

TEST(XmlStream, StanzasSplitAtEveryByteParseTheSame) {
    const std::string stream = "<?xml version='1.0'?>" + kHeader +
                               "<iq id='a&amp;b'><q xmlns='game'><c>1&lt;\xe2\x99\xa0</c><![CDATA[<x>]]></q></iq> \n"
                               "<s:error/><presence from='someone@with.a.rather.long.domain/and-a-resource'/>";
    const auto whole = parseInPieces({stream});
    ASSERT_TRUE(whole.header);
    EXPECT_TRUE(whole.header->is(QN_STREAM_STREAM));
    EXPECT_EQ(whole.header->attr(QN_XMLNS), NS_CLIENT);
    ASSERT_EQ(whole.stanzas.size(), 3u);
    EXPECT_TRUE(whole.stanzas[1].is(QN_STREAM_ERROR));

    const std::string_view bytes = stream;
    std::vector<std::string_view> singleBytes;
    // Splits fall inside tags, entities, the CDATA section and the three-byte character. At 0 the
    // first piece is empty.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto split = parseInPieces({bytes.substr(0, at), bytes.substr(at)});
        EXPECT_EQ(split.header, whole.header) << at;
        EXPECT_EQ(split.stanzas, whole.stanzas) << at;
        singleBytes.push_back(bytes.substr(at, 1));
    }
    // No byte follows the last stanza, so a parser that waits for more input before it looks again would lose it.
    EXPECT_EQ(parseInPieces(singleBytes).stanzas, whole.stanzas);
}

TEST(XmlStream, RefusesHostileInputButKeepsTheStanzasBeforeIt) {
    // The filler alone uses up the 200 bytes, so any markup around it goes over, whether or not
    // the stanza ends. The good stanza is exactly three deep, not counting the stream element; the
    // bad one has a fourth level.
    const XmlLimits limits{.stanzaBytes = 200, .depth = 3};
    const std::string filler(200, 'x');
    for (const std::string& bad : {"<a>" + filler + "</a>", "<a>" + filler, "<a b='" + filler, "<!--" + filler,
                                   std::string("<a><b><c><d/></c></b></a>"), std::string("<a></b>")}) {
        const auto batch = parseInPieces({kHeader + "<a><b><c/></b></a>" + bad, "<late/>"}, limits);
        EXPECT_NE(batch.error, "") << bad;
        EXPECT_EQ(batch.stanzas.size(), 1u) << bad;
    }
    const auto withDtd = parseInPieces({"<!DOCTYPE s [<!ENTITY e 'x'>]>" + kHeader});
    EXPECT_NE(withDtd.error, "");
    EXPECT_FALSE(withDtd.header);
}

TEST(XmlStream, TheSizeLimitCountsEachStanzaAlone) {
    std::vector<std::string_view> pieces{kHeader};
    // Each stanza is 16 bytes, so the hundred make 1600 against a limit of 100, and the 300 spaces
    // would pass it too if they added up. What follows the closing stream tag is ignored without
    // an error.
    pieces.insert(pieces.end(), 100, "<a>123456789</a>");
    pieces.insert(pieces.end(), 300, " ");
    pieces.push_back("<a/></s:stream>junk<");

    const auto batch = parseInPieces(pieces, {.stanzaBytes = 100});
    EXPECT_EQ(batch.error, "");
    EXPECT_EQ(batch.stanzas.size(), 101u);
    EXPECT_TRUE(batch.ended);
}

TEST(XmlStream, CountsWhatItHoldsOfAStanzaThatHasntEnded) {
    XmlStreamParser parser;
    // That is 5006 bytes, and 5007 after the y. Once the stanza closes, just the two bytes of the
    // next tag's start are held.
    const std::string start = "<a><b>" + std::string(5000, 'x');
    const std::pair<std::string, std::size_t> feeds[] = {
        {std::string(kHeader), 0},
        {start, start.size()},
        {"y", start.size() + 1},
        // White space between stanzas is nobody's.
        {"</b></a> <c", std::string_view("<c").size()},
        {"/>", 0},
    };
    for (const auto& [bytes, unfinished] : feeds) {
        parser.feed(bytes);
        EXPECT_EQ(parser.unfinishedBytes(), unfinished) << bytes.substr(0, 20);
    }
}

} // namespace
} // namespace buzz
