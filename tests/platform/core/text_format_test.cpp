#include "platform/core/text_format.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

struct Case {
    const char* culture;
    const char* pattern;
    FormatArg arg;
    const char* expected;
};

TEST(TextFormat, FormatsNumbersInEachCulture) {
    const Case cases[] = {
        {"en", "{0:F2}", 3.14159, "3.14"},
        {"es", "{0:F2}", 3.14159, "3,14"},
        {"fr", "{0:F2}", 3.14159, "3,14"},
        {"en", "{0:F0}", 2.5, "2"},       // the nearest even, as the exact binary value is a tie
        {"en", "{0:F2}", 1.005, "1.00"},  // 1.005 is 1.00499... in binary
        {"en", "{0:F2}", -0.001, "0.00"},
        {"en", "{0:F1}", 7, "7.0"},
        {"en", "{0:N0}", 1234567, "1,234,567"},
        {"es", "{0:N0}", 1234567, "1.234.567"},
        {"fr", "{0:N0}", 1234567, "1\u00A0234\u00A0567"},
        {"en", "{0:N0}", -988, "-988"},
        {"en", "{0:N0}", -1000, "-1,000"},
        {"es", "{0:N2}", 1234.5, "1.234,50"},
        {"en", "{0:N}", 1234, "1,234.00"},
        {"en", "{0:N0}", 999.5, "1,000"},
        {"en", "{0:D3}", 7, "007"},
        {"en", "{0:D2}", -5, "-05"},
        {"en", "{0}", 1.5, "1.5"},
        {"es", "{0}", 1.5, "1,5"},
        {"en", "{0}", 2.0, "2"},
        {"en", "{0}", 0.2f * 100, "20"},
        {"en", "{0}", 0.1f, "0.1"},
        {"en", "{0}", 0.1, "0.1"},
        {"en", "{0}", -12, "-12"},
        {"en", "{0}", true, "True"},
        {"en", "{0:F2}", "text", "text"},
        {"xx", "{0:N1}", 1234.56, "1,234.6"},  // an unknown culture writes as the invariant one
        {"es-ES", "{0:N0}", 1000, "1.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(Culture::Named(c.culture), c.pattern, c.arg), c.expected) << c.culture << " " << c.pattern;
}

TEST(TextFormat, FillsItemsInAnyOrderWithBracesAndWidths) {
    EXPECT_EQ(FormatText("[INIT] Splash.Continue inicio: {0:F2}s", 1.23456), "[INIT] Splash.Continue inicio: 1.23s");
    EXPECT_EQ(FormatText("{1} / {0} / {1}", 3, "x"), "x / 3 / x");
    EXPECT_EQ(FormatText("L{0}T{1}", 3, 0), "L3T0");
    EXPECT_EQ(FormatText("{{{0}}}", 5), "{5}");
    EXPECT_EQ(FormatText("[{0,4}|{1,-3}]", 7, "a"), "[   7|a  ]");
    EXPECT_EQ(FormatText("no items"), "no items");
}

TEST(TextFormat, RejectsBrokenPatterns) {
    for (const char* pattern : {"{1}", "{0", "0}", "{x}", "{}", "{0:Q}", "{0:F2x}"})
        EXPECT_THROW(FormatText(pattern, 1.0), FormatError) << pattern;
    EXPECT_THROW(FormatText("{0:D2}", 1.5), FormatError);
}

TEST(CompareText, OrdersAsAReaderDoes) {
    // Each text sorts before the next.
    const char* sorted[] = {"_x", "1", "10",   "2",    "a",         "A",        "ab",
                            "Ab", "b", "L3T1", "L3T2", "weapon_01", "weapon01", "Zed"};
    for (std::size_t i = 0; i + 1 < std::size(sorted); ++i) {
        EXPECT_LT(CompareText(sorted[i], sorted[i + 1]), 0) << sorted[i] << " " << sorted[i + 1];
        EXPECT_GT(CompareText(sorted[i + 1], sorted[i]), 0) << sorted[i + 1] << " " << sorted[i];
    }
    EXPECT_EQ(CompareText("Same", "Same"), 0);
    EXPECT_EQ(CompareText("", ""), 0);
}

TEST(ToLower, LowersTheLettersAToZAndLeavesEveryOtherByte) {
    EXPECT_EQ(ToLower("Goblin_02 \u00C9Z"), "goblin_02 \u00C9z");
    EXPECT_EQ(ToLower(""), "");
}

}  // namespace
}  // namespace vashtel
