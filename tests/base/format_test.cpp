/*
 * Pins how numbers turn into text and back. FormatNumber is checked against a table of patterns
 * and the other writers against exact texts, while the last two tests hold the conversions and
 * parsers to their edges. Rounding differs between them: formatting sends halves away from zero,
 * the integer conversions send them to even.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/numbers.h"

namespace wendle {
namespace {

// Rounding follows a float's short decimal form, not its exact binary value: 0.145f lies just
// below 0.145 and still gives 15%. A value that rounds to zero loses its sign, so -0.001f takes
// the third section.
TEST(Format, NumbersFollowTheirPatterns) {
  const struct {
    FormatValue number;
    const char* pattern;
    const char* text;
  } cases[] = {
      {3.0f, "", "3"},
      {0.1f, "", "0.1"},
      {-0.0f, "", "0"},
      {1500.25f, "", "1500.25"},
      {0.0001f, "", "0.0001"},
      {0.145f, "0%", "15%"},
      {0.34999999f, "0%", "35%"},
      {-0.125f, "0%", "-13%"},
      {0.9996f, "0.#%", "100%"},
      {0.0255f, "0.#%", "2.6%"},
      {-0.0004f, "0%", "0%"},
      {0.005f, "0%", "1%"},
      {0.0f, "#%", "%"},
      {2, "0%", "200%"},
      {0.5f, "0.00", "0.50"},
      {9.995, "0.00", "10.00"},
      {1.5f, "0.##", "1.5"},
      {7, "00", "07"},
      {-1234567, "N0", "-1,234,567"},
      {100000, "#,##0", "100,000"},
      {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {0.2f, "+0%;-0%;0%", "+20%"},
      {-0.2f, "+0%;-0%;0%", "-20%"},
      {-0.001f, "+0%;-0%;0%", "0%"},
      {std::numeric_limits<float>::quiet_NaN(), "0%", "NaN"},
      {1.0f / 3, "", "0.33333334"},
      {1.0f / 3, "G7", "0.3333333"},
      {300.0f, "G7", "300"},
      {12.5f, "G7", "12.5"},
      {1234.5678f, "G7", "1234.568"},
      {9999999.5, "G7", "10000000"},
      {123456789, "G7", "123456800"},
      {-0.00012345678f, "G7", "-0.0001234568"},
      {0.0f, "G7", "0"},
      {1234.5678f, "#,##@######", "1,234.568"},
      {123456789, "#,##@######", "123,456,800"},
      {-9999999.5, "#,##@######", "-10,000,000"},
      {1.0f / 3, "#,##@######", "0.3333333"},
      {999.0f, "#,##@######", "999"},
      {0.0f, "#,##@######", "0"},
      {0.5f, "@#%", "50%"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number, c.pattern), c.text) << c.pattern;
}

// Every screen writes its counts, its held-against-needed pairs and its items' levels alike.
TEST(Format, CountsPairsAndGradesReadOneWay) {
  EXPECT_EQ(FormatCount(11914), "11,914");
  EXPECT_EQ(FormatCount(999), "999");
  EXPECT_EQ(FormatCount(-8806), "-8,806");
  EXPECT_EQ(FormatCountOf(5592680, 8000000), "5,592,680/8,000,000");
  EXPECT_EQ(FormatCountOf(0, 21), "0/21");
  EXPECT_EQ(FormatGrade(15), "+15");
  EXPECT_EQ(FormatGrade(0), "");
  EXPECT_EQ(FormatGrade(-2), "");
}

TEST(Format, FillsPlaceholdersAndSurvivesBrokenOnes) {
  EXPECT_EQ(Format("{1} for {0:0%}, {1} again", 0.5f, "heal"), "heal for 50%, heal again");
  // Doubled braces are no escape: only {0} is replaced, and the {1} it brings in is not scanned
  // again.
  EXPECT_EQ(Format("{{{0}}}", "{1}"), "{{1}}");
  // An index without an argument, a name, a negative index and an unclosed brace stay as written.
  EXPECT_EQ(Format("{2} {x} {-1} {0", 1), "{2} {x} {-1} {0");
}

TEST(Numbers, ConversionsRoundHalvesToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  // C++ leaves an out-of-range cast from float to int undefined, so the conversions clamp to the
  // int range and turn NaN into 0.
  EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncateToInt(-std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Numbers, ParsingIsStrict) {
  EXPECT_EQ(ParseInt(" +42 "), 42);
  EXPECT_EQ(ParseFloat("-1.1"), -1.1f);
  // 2147483648 is one past the int maximum and is refused, not clamped.
  for (const char* text : {"", "+", "+-1", "1.0", "12a", "0x10", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"1,1", "NaN", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace wendle
