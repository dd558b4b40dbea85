/*
 * Checks that markup becomes plain text with a style for each character, and that a typewriter
 * reveals a count of characters over time. The parser is judged by its text, styles and links
 * together, the typewriter by its visible count and its Finished signal.
 */
#include "platform/graphics/rich_text.h"
#include "platform/graphics/typewriter.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Styles are indexed by character with the tags removed, so s[3] belongs to the letter d: the bold
// has closed by then, while the colour around it still holds.
TEST(RichText, ReadsTagsIntoCharacterStyles) {
    RichText rich = RichText::Parse(
        "a<color=#FF0000>b<b>c</b><size=150%>d</size></color><size=40>e</size><link=\"PrivacyID\">f<wave>g</wave></"
        "link>"
        "<shake>h</shake><bounce>i</bounce>");
    ASSERT_EQ(EncodeUtf8(rich.text), "abcdefghi");
    const auto& s = rich.styles;
    EXPECT_FALSE(s[0].color);
    EXPECT_EQ(s[1].color, Color(1, 0, 0, 1));
    EXPECT_TRUE(s[2].bold);
    EXPECT_FALSE(s[3].bold);
    EXPECT_FLOAT_EQ(s[3].sizeScale, 1.5f);
    EXPECT_EQ(s[3].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(s[4].color);
    EXPECT_FLOAT_EQ(s[4].size, 40);
    ASSERT_EQ(rich.links.size(), 1u);
    EXPECT_EQ(rich.links[0], "PrivacyID");
    // A link is an index into rich.links, and -1 means none.
    EXPECT_EQ(s[5].link, 0);
    EXPECT_EQ(s[6].link, 0);
    EXPECT_EQ(s[6].effect, TextEffect::Wave);
    EXPECT_EQ(s[7].link, -1);
    EXPECT_EQ(s[7].effect, TextEffect::Shake);
    EXPECT_EQ(s[8].effect, TextEffect::Bounce);
}

TEST(RichText, UnknownOrBrokenTagsStayAsText) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    // A closing tag with nothing to close is dropped if its name is known, unlike the others,
    // which stay visible.
    for (const Case& c :
         {Case{"1 < 2 > 0", "1 < 2 > 0"}, Case{"<i>x</i>", "<i>x</i>"}, Case{"<color=nope>x", "<color=nope>x"},
          Case{"<size=-3>x", "<size=-3>x"}, Case{"open <b", "open <b"}, Case{"</color>ok", "ok"},
          Case{"<color=yellow>ñandú</color>", "ñandú"}}) {
        EXPECT_EQ(EncodeUtf8(RichText::Parse(c.markup).text), c.shown) << c.markup;
    }
    // Plain text mode shows every tag.
    EXPECT_EQ(EncodeUtf8(RichText::Parse("<b>x</b>", false).text), "<b>x</b>");
}

TEST(Typewriter, RevealsOverTimeAndCompletesAtOnce) {
    Typewriter typewriter;
    typewriter.charactersPerSecond = 10;
    int finished = 0;
    Connection connection = typewriter.Finished.Connect([&] { ++finished; });
    typewriter.Start(25);
    // Part characters round down: 0.35 s at 10 a second is 3.5, so 3 show, and 0.45 s gives 4.
    typewriter.Advance(0.35);
    EXPECT_EQ(typewriter.Visible(), 3u);
    EXPECT_TRUE(typewriter.IsTyping());
    typewriter.Advance(0.1);
    EXPECT_EQ(typewriter.Visible(), 4u);
    typewriter.Complete();
    EXPECT_EQ(typewriter.Visible(), 25u);
    EXPECT_FALSE(typewriter.IsTyping());
    // Neither call may signal again once the text is complete.
    typewriter.Advance(5);
    typewriter.Complete();
    EXPECT_EQ(finished, 1);
    typewriter.Start(3);
    // One second is enough for 10 characters, so the 3 run out and the signal comes without
    // Complete.
    typewriter.Advance(1);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace vashtel
