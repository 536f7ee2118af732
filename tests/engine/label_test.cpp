/*
 * Checks how a label breaks, shrinks and cuts its text, and which visible mistakes are found on a
 * stage. Labels get a box of fixed size, and Lines() then tells how many lines came out, at what
 * font size and whether they fit. The last test instead builds several faulty nodes and compares
 * the whole list of reported faults.
 */
#include "engine/ui/label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "support/engine/inspection.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

using testing::HasSubstr;

TEST(Label, WrapsThenShrinksThenIsCut) {
  struct Case {
    std::string text;
    TextStyle style;
    int lines;
    bool shrunk;
    // True also for text that was cut: the ellipsis rows fit because of what was left out.
    bool fits;
  };
  const std::string sentence = "Twenty wandering creatures";
  // The same sentence shows the order of the remedies. Wrapping alone gives 3 lines, too many for
  // the box; an ellipsis cuts them to 2 at full size, and a minimum size shrinks the text until 2
  // lines hold it. A single long word is broken only if it may not shrink. The last row is invalid
  // UTF-8, which must still give one line.
  const Case cases[] = {
      {"Short", {.minSize = 10}, 1, false, true},
      {sentence, {}, 1, false, false},
      {sentence, {.minSize = 10}, 1, true, true},
      {sentence, {.minSize = 28, .ellipsis = true}, 1, true, true},
      {sentence, {.wrap = true}, 3, false, false},
      {sentence, {.wrap = true, .ellipsis = true}, 2, false, true},
      {sentence, {.wrap = true, .minSize = 10}, 2, true, true},
      {"Incomprehensibly", {.wrap = true}, 2, false, true},
      {"Incomprehensibly", {.wrap = true, .minSize = 10}, 1, true, true},
      {"one<br>two", {}, 2, false, true},
      {"one\r\ntwo", {}, 2, false, true},
      {"\xff\xc3", {.wrap = true}, 1, false, true},
  };
  Stage stage;
  for (const Case& expected : cases) {
    // The index of the row. It relies on the loop variable being a reference into the array.
    SCOPED_TRACE(&expected - cases);
    const TextLayout& lines = AddLabel(stage.Root(), "Text", expected.text, expected.style).Sized(200, 72).Lines();
    EXPECT_EQ(lines.LineCount(), expected.lines);
    EXPECT_EQ(lines.FontSize() < expected.style.size, expected.shrunk);
    EXPECT_EQ(lines.Fits(), expected.fits);
  }
}

TEST(Label, AShortLastWordWrapsWithTheWordBeforeIt) {
  Stage stage;
  // As wide as "Hammer Core" and no wider: left alone, the numeral would take a line of its own.
  for (const auto& [shown, coreBeginsALine] :
       {std::pair(std::string("Hammer Core I"), false), std::pair(KeepShortLastWord("Hammer Core I"), true),
        std::pair(KeepShortLastWord("Hammer Core III"), true),
        std::pair(KeepShortLastWord("Hammer Core Mighty"), false), std::pair(KeepShortLastWord("Hammer"), false)}) {
    const TextLayout& layout = AddLabel(stage.Root(), "Text", shown, {.wrap = true}).Sized(190, 200).Lines();
    // For "Hammer" the search finds nothing, but the line count is tested first, so OffsetOf is
    // not asked about a position outside the text.
    EXPECT_EQ(layout.LineCount() > 1 && layout.OffsetOf(shown.find("Core")) == 0, coreBeginsALine) << shown;
  }
}

TEST(Label, DrawsAPlayersTextLiterally) {
  Stage stage;
  // The same text takes two lines in the table above, where its tag is read as a break.
  EXPECT_EQ(AddLabel(stage.Root(), "Name").SetLiteralText("one<br>two").Lines().LineCount(), 1);
}

TEST(Screenshots, FindWhatIsWrongWithWhatIsShown) {
  Stage stage;
  AddPicture(stage.Root(), "Icon", "No/Such");
  AddPicture(stage.Root(), "Unseen", "No/Other").Hidden();
  AddLabel(stage.Root(), "Rare", "\U0010FFFD");
  AddLabel(stage.Root(), "Tight", "Far too long").Sized(40, 40);
  // Anchored by its right edge and moved 50 to the right, so half of its 100 lies outside the
  // root.
  AddButton(stage.Root(), "Lost").Anchor(Align::Right, {50, 0}, {100, 100});
  // The match is exact and ordered, so it also proves that the hidden picture with a missing path
  // is not reported.
  EXPECT_THAT(FindVisualFaults(),
              testing::ElementsAre(HasSubstr("No/Such"), HasSubstr("U+10FFFD"), HasSubstr("Tight"), HasSubstr("Lost")));
}

}  // namespace
}  // namespace wendle
