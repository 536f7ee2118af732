/*
 * Tests small reusable controls, from the index arithmetic beneath them to the presses that reach
 * their handlers. The arithmetic is checked without a stage; the other tests build a control under
 * the stage's root, operate it and read back its texts, colours and visibility. Picked stands in
 * for the controller that owns the handlers and records what they did. The last test puts the
 * controls on one plate and takes screenshots in place of expectations.
 */
#include "widget_stage.h"
#include "widgets/controls/cost_row.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/controls/favourite_star.h"
#include "widgets/controls/quantity_stepper.h"

namespace wendle {
namespace {

using Controls = WidgetTest;

// An index outside the list is clamped first and stepped afterwards: 7 of 3 becomes 2, whose next
// is 0 and whose previous is 1, and -4 becomes 0, with 1 and 2. An empty list answers 0
// throughout, so callers must still check the count before they use the index.
TEST(CyclicIndex, WrapsAtBothEndsAndSurvivesAShrunkOrEmptyList) {
  struct Case {
    int index, count, next, prev, clamped;
  };
  for (const Case& c : {Case{0, 3, 1, 2, 0}, Case{2, 3, 0, 1, 2}, Case{1, 3, 2, 0, 1}, Case{0, 1, 0, 0, 0},
                        Case{7, 3, 0, 1, 2}, Case{-4, 3, 1, 2, 0}, Case{0, 0, 0, 0, 0}, Case{5, 0, 0, 0, 0}}) {
    // Names the case in a failure, which the line number alone would not tell inside the loop.
    SCOPED_TRACE(testing::Message() << "index " << c.index << " of " << c.count);
    EXPECT_EQ(NextCyclicIndex(c.index, c.count), c.next);
    EXPECT_EQ(PrevCyclicIndex(c.index, c.count), c.prev);
    EXPECT_EQ(ClampIndex(c.index, c.count), c.clamped);
  }
}

TEST(CyclicIndex, StepsRoundAClosedRangeOfValues) {
  EXPECT_EQ(NextInRange(10, 1, 10), 1);
  EXPECT_EQ(PrevInRange(1, 1, 10), 10);
  EXPECT_EQ(PrevInRange(0, 1, 10), 10);  // below the range counts as its start
  EXPECT_EQ(NextInRange(4, 1, 10), 5);
  EXPECT_EQ(PrevInRange(0, 0, 6), 6);
  EXPECT_EQ(NextInRange(3, 5, 4), 5);  // an empty range holds its start
}

// Wraps over three entries, so a single Prev from the initial 0 already shows whether the wrap
// works.
struct Picked : Tracked {
  int index = 0;
  std::vector<int> changes;
  void Prev() { index = PrevCyclicIndex(index, 3); }
  void Next() { index = NextCyclicIndex(index, 3); }
};

TEST_F(Controls, TheArrowsOfACyclicStepperReachItsController) {
  Picked picked;
  const CyclicStepper stepper =
      AddCyclicStepper(stage.Root(), "ClassFilter", HANDLER(picked, Prev), HANDLER(picked, Next));
  stepper.root->Anchor(Align::Center);
  stage.Settle();
  // The index goes from 0 back to 2, then on to 0 and 1, so swapped handlers would not pass.
  stage.Press("ClassFilter/Button_Prev");
  EXPECT_EQ(picked.index, 2);
  stage.Press("ClassFilter/Button_Next");
  stage.Press("ClassFilter/Button_Next");
  EXPECT_EQ(picked.index, 1);
  stepper.SetArrowsShown(false);
  EXPECT_FALSE(stage.IsShown("ClassFilter/Button_Next"));
  EXPECT_FALSE(stage.IsShown("ClassFilter/Button_Prev"));
}

TEST_F(Controls, AQuantityStepperStopsAtItsEndsAndFollowsANarrowedRange) {
  Picked picked;
  QuantityStepper& stepper = AddQuantityStepper(stage.Root(), "Amount");
  stepper.GetNode().Anchor(Align::Center);
  // Set before the range, so a report made by SetRange itself would show up in the recorded
  // changes.
  stepper.onChange = {&picked, [&picked](int value) { picked.changes.push_back(value); }};
  stepper.SetRange(1, 3);
  stage.Settle();
  EXPECT_EQ(stepper.Value(), 1);
  EXPECT_FALSE(stage.CanPress("Amount/Button_Minus"));
  for (int press = 0; press < 2; ++press) stage.Press("Amount/Button_Plus");
  EXPECT_FALSE(stage.CanPress("Amount/Button_Plus"));
  // Called past the disabled button, to show that the stepper itself stops at 3. The changes hold
  // just 2 and 3: neither the range set at the start nor this refused step is reported.
  stepper.Increase();
  EXPECT_EQ(picked.changes, (std::vector<int>{2, 3}));
  EXPECT_EQ(stage.TextOf("Amount/Text_Quantity"), "3");

  // The value 3 no longer fits and is pulled down to 2. In the next range the end lies below the
  // start, so the value holds the start, 4, and both buttons are locked.
  stepper.SetRange(1, 2);
  EXPECT_EQ(stepper.Value(), 2);
  stepper.SetRange(4, 0);
  EXPECT_EQ(stepper.Value(), 4);
  EXPECT_FALSE(stage.CanPress("Amount/Button_Minus"));
  EXPECT_FALSE(stage.CanPress("Amount/Button_Plus"));
}

TEST_F(Controls, ACostRowTurnsRedWhenThePlayerIsShort) {
  const CostRow cost = AddCostRow(stage.Root(), "Cost", "Item/Shard");
  cost.SetCost(999, 1000);
  EXPECT_EQ(cost.text->Text(), "999/1,000");
  EXPECT_TRUE(cost.IsShort());
  EXPECT_EQ(cost.text->GetColor(), Palette::RED);
  // Three thousand million does not fit in 32 bits, so the amount owned has to stay 64 bits wide
  // all the way to the text. This also checks that the colour turns back from red.
  cost.SetCost(3'000'000'000LL, 1000);
  EXPECT_EQ(cost.text->Text(), "3,000,000,000/1,000");
  EXPECT_FALSE(cost.IsShort());
  EXPECT_EQ(cost.text->GetColor(), Palette::TEXT);
}

// The first argument of Refresh shows or hides the whole button, and the second picks the face.
// The faces exclude each other, so each refresh has to hide one as it shows the other.
TEST_F(Controls, AFavouriteStarShowsOneOfItsTwoFacesAndNamesTheCap) {
  Picked picked;
  const FavouriteStar star = AddFavouriteStar(stage.Root(), "Button_Favourite", {});
  star.Refresh(true, true);
  EXPECT_TRUE(stage.IsShown("Button_Favourite/StarOn"));
  EXPECT_FALSE(stage.IsShown("Button_Favourite/StarOff"));
  star.Refresh(true, false);
  EXPECT_TRUE(stage.IsShown("Button_Favourite/StarOff"));
  star.Refresh(false, false);
  EXPECT_FALSE(stage.IsShown("Button_Favourite"));
  EXPECT_EQ(FavouriteLimitText("mana runes"), "You can only favourite up to 20 mana runes.");
}

TEST_F(Controls, TheControlsLookRightTogether) {
  Picked picked;
  Node& column = AddPlate(stage.Root(), "Sample", Plate::Window)
                     .AsColumn({.spacing = Measure::GAP, .padding = 40, .align = Align::Center})
                     .Anchor(Align::Center, {}, {700, 520});
  AddCyclicStepper(column, "ClassFilter", HANDLER(picked, Prev), HANDLER(picked, Next)).SetText("Class: Guardian");
  AddQuantityStepper(column, "Amount").SetRange(1, 99);
  AddCostRow(column, "Cost", "Item/Shard").SetCost(1200, 4000);
  AddFavouriteStar(column, "Button_Favourite", {}).Refresh(true, true);
  stage.Settle();
  stage.Screenshot("controls");
  stage.Screenshot("controls-small", {1280, 720});
}

}  // namespace
}  // namespace wendle
