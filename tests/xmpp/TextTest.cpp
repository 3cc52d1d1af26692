/*
 * Checks address parsing, Base64 and URL encoding with fixed inputs and results; the tests share
 * no state.
 */
#include "xmpp/Encoding.h"
#include "xmpp/Jid.h"

#include <gtest/gtest.h>

namespace {

using buzz::Jid;

// The first slash ends the domain, so a later @ or slash belongs to the resource. In the last case
// the slash comes before the @, which leaves no node. Comparing bare addresses also ignores a dot
// at the domain's end.
TEST(Jid, SplitsAndFoldsCaseExceptInTheResource) {
    const Jid jid("Asha@Guest.Vexlo.TEST/Phone@2/b");
    EXPECT_EQ(jid, Jid("asha", "guest.vexlo.test", "Phone@2/b"));
    EXPECT_EQ(jid.Str(), "asha@guest.vexlo.test/Phone@2/b");
    EXPECT_EQ(jid.bare().Str(), "asha@guest.vexlo.test");
    EXPECT_TRUE(jid.sameBare(Jid("asha@guest.vexlo.test./other")));
    EXPECT_EQ(Jid("game.vexlo.test/a@b").node(), "");
}

// One bad part empties the whole address, including a node of 1024 bytes.
TEST(Jid, WhateverIsNoAddressIsEmpty) {
    for (const std::string& text : std::vector<std::string>{"", "a@", "/r", "a b@c", "a@b@c", "a@b c", "a@b..c",
                                                            "<a>@b", "a@b/\n", std::string(1024, 'a') + "@b"})
        EXPECT_EQ(Jid(text), Jid()) << text;
}

TEST(Base64, RoundTripsEveryLengthOfPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\xfe\0", 4), "AP/+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(talk_base::encodeBase64(bytes), text);
        EXPECT_EQ(talk_base::decodeBase64Strict(text), bytes);
        EXPECT_EQ(talk_base::decodeBase64Lenient(text), bytes);
    }
}

TEST(Base64, OnlyTheLenientReadingForgives) {
    // Without padding and white space each text is Zm8: 18 bits, which give two bytes and two
    // spare bits.
    for (const char* text : {"Zm8", "Zm 8", "Z\nm8=", "Zm8=====", "=Zm8"}) {
        EXPECT_EQ(talk_base::decodeBase64Strict(text), std::nullopt) << text;
        EXPECT_EQ(talk_base::decodeBase64Lenient(text), "fo") << text;
    }
}

// A space becomes a plus, so a real plus must become %2B. Characters outside ASCII are escaped
// byte by byte.
TEST(UrlEncoding, IsFormEncoding) {
    EXPECT_EQ(talk_base::UrlEncodeString("aZ9-_.!~*'() &+=/\n\xc3\xa9"), "aZ9-_.!~*'()+%26%2B%3D%2F%0A%C3%A9");
}

} // namespace
