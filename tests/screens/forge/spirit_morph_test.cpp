/*
 * Tests the two halves of the spirit morph panel: putting a scroll's part onto a creature, and
 * extracting a morph to get its scroll back. Open leads to a creature that has used one morph of
 * its allowance of two, on its eyes, and the tests then choose a part and read the button
 * captions, which say whether the action is possible or what prevents it. Both actions ask for
 * confirmation before anything is sent. A morph updates the cached account, while an extraction
 * also reloads the whole account, even when it is refused. Tests that edit cached records must
 * select a part or refresh the card before they read the screen.
 */
#include <string>
#include <vector>

#include "screens/forge/morph/morph_extraction_controller.h"
#include "screens/forge/morph/spirit_morph_controller.h"
#include "station_test.h"

namespace wendle {
namespace {

// The parts stand in this order on every creature.
constexpr int EYES = 0;
constexpr int EARS = 1;
constexpr int TAIL = 5;

class SpiritMorph : public StationTest {
 protected:
  // Stops on the wrong creature, because the expected counts and part ids below hold only for this
  // one.
  void Open() {
    OpenFromLab("ButtonSpiritMorph");
    Back(2);
    ASSERT_EQ(Morph().SelectedZibo()->id, CINDERPAW);
  }
  SpiritMorphController& Morph() { return game.Find<SpiritMorphController>("SpiritMorph"); }
  void Back(int steps) {
    for (int step = 0; step < steps; ++step) PressAndSettle("SpiritMorphPanel/Button_PrevZibo");
  }
  void Select(int part) { PressAndSettle("Part_" + std::to_string(part)); }
  std::string Button() const { return game.TextOf("Button_Morph"); }
  std::string Extract() const { return game.TextOf("Button_Extract"); }
  // Returns a reference into the cached creature, so tests can set a morph through it as well as
  // read one. An index past the last part throws.
  static Part& PartOf(std::string_view ziboId, int index) { return *Cached(ziboId).parts.at(index); }
  // The number of scrolls that fit the selected part, from the counter "1/n".
  int Fitting() const {
    // Takes the number after the slash: "1/12" gives 12. Without a slash, find returns npos, npos
    // + 1 wraps round to 0, and stoi gets the whole text and throws if that doesn't begin with a
    // number.
    const std::string counter = game.TextOf("Text_ScrollCounter");
    return std::stoi(counter.substr(counter.find('/') + 1));
  }
};

TEST_F(SpiritMorph, AScrollMorphsItsPartUntilTheAllowanceIsUsedUp) {
  Open();
  EXPECT_EQ(game.TextOf("Text_MorphCount"), "1/2");
  Select(TAIL);
  EXPECT_THAT(game.TextOf("Text_ScrollCounter"), testing::StartsWith("1/"));
  const int fitting = Fitting();
  // The counter stands at the first scroll, so this is the one that the morph will use up; its id
  // is kept for the lookup afterwards.
  const std::string spent = Morph().ScrollList().front()->id;
  EXPECT_EQ(Button(), "MORPH");
  game.Screenshot("spirit-morph");
  game.Screenshot("spirit-morph-small", {1280, 720});

  PressAndSettle("Button_Morph");
  EXPECT_TRUE(game.ShowsText("Confirm Morph?"));
  game.Screenshot("spirit-morph-confirm");
  // Opening the popup alone must send nothing.
  EXPECT_EQ(game.server.Calls("morph-part"), 0);
  PressAndSettle("ConfirmationPopup/Button_Yes");
  EXPECT_EQ(game.server.Calls("morph-part"), 1);
  EXPECT_EQ(game.TextOf("ObtainedPopup/Text_Title"), "PART MORPHED");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(PartOf(CINDERPAW, TAIL).morphPartId, "tail-skyplume");
  EXPECT_FALSE(ZiboSessionHelper::GetAccountItemById(spent));
  // The tail had no morph before, so the count goes from 1 to 2 and the allowance is full.
  EXPECT_EQ(game.TextOf("Text_MorphCount"), "2/2");
  // The panel is refreshed after the morph and must not fall back to another part.
  EXPECT_EQ(Morph().SelectedPart()->id, PartOf(CINDERPAW, TAIL).id);
  // The scroll is spent. The part carries a morph now, so it may take another scroll if one is left.
  if (fitting > 1) {
    EXPECT_EQ(Fitting(), fitting - 1);
    EXPECT_EQ(Button(), "MORPH");
  } else {
    EXPECT_EQ(Button(), "NO SCROLLS");
  }

  Select(EYES);  // Already morphed, so it may take another scroll at the allowance.
  EXPECT_EQ(Button(), "MORPH");
  PressAndSettle("Button_Morph");
  EXPECT_TRUE(game.ShowsText("Confirm Replace Morph?"));
  PressAndSettle("ConfirmationPopup/Button_No");
  // Answering No sends nothing, so the count stays at the one morph made above.
  EXPECT_EQ(game.server.Calls("morph-part"), 1);
}

// Edits the cached parts and scrolls directly, which reaches each state of the button without
// spending anything.
TEST_F(SpiritMorph, TheMorphButtonKeepsToTheAllowanceAndToScrollsNotOnSale) {
  Open();
  struct Case {
    std::vector<int> alsoMorphed;
    int part;
    bool scrollOnSale;
    std::string_view button;
  };
  const std::string eyesMorph = PartOf(CINDERPAW, EYES).morphPartId;
  // The eyes stay morphed, so each case starts from one morph of two. Case one has room but its
  // scrolls are on sale. In case two the ears make 2 of 2 and the bare tail would be a third. Case
  // three replaces the eyes' morph at 2 of 2, which is allowed. Case four has 3 morphs, above the
  // allowance, and there even a replacement is refused.
  for (const Case& c : {Case{{}, TAIL, true, "ON SALE"}, Case{{EARS}, TAIL, false, "MAXED"},
                        Case{{EARS}, EYES, false, "MORPH"}, Case{{EARS, 2}, EYES, false, "MAXED"}}) {
    SCOPED_TRACE(c.button);
    // Clears parts 1 to 4 so that no case inherits morphs from the one before. The eyes and the
    // tail are left as they are.
    for (int part = 1; part < 5; ++part) PartOf(CINDERPAW, part).morphPartId.clear();
    // Any part id that isn't empty marks a part as morphed, so the eyes' id serves for all of
    // them.
    for (const int part : c.alsoMorphed) PartOf(CINDERPAW, part).morphPartId = eyesMorph;
    for (const auto& scroll : ZiboSessionHelper::GetScrollList()) scroll->quantityOnSale = c.scrollOnSale ? 1 : 0;
    // The press also redraws the button when the part is already selected, as with the tail in the
    // first two cases.
    Select(c.part);
    EXPECT_EQ(Button(), c.button);
  }
  // Spent scrolls stay cached at quantity 0 until the next reload; they are not offered.
  for (const auto& scroll : ZiboSessionHelper::GetScrollList()) scroll->quantity = 0;
  Select(TAIL);
  // Three morphs are still set from the last case, so the lack of scrolls is reported ahead of the
  // full allowance.
  EXPECT_EQ(Button(), "NO SCROLLS");
  EXPECT_FALSE(game.IsShown("ScrollSelection"));
  EXPECT_TRUE(game.IsShown("ScrollCard/Notice"));
}

TEST_F(SpiritMorph, ACreatureWithoutAllowanceCannotMorph) {
  // Doesn't call Open, which insists on the creature one step further back.
  OpenFromLab("ButtonSpiritMorph");
  Back(1);
  ASSERT_EQ(Morph().SelectedZibo()->id, PEBBLEWICK);
  EXPECT_EQ(game.TextOf("Text_MorphCount"), "No Morph");
  Select(EYES);
  EXPECT_EQ(Button(), "NO MORPH");
  EXPECT_FALSE(game.CanPress("Button_Morph"));
  EXPECT_FALSE(game.IsShown("ExtractionCard"));
}

TEST_F(SpiritMorph, AnExtractionReturnsTheScrollAndReloadsTheAccountBeforeItEnds) {
  Open();
  Select(EARS);
  // The ears carry no morph, so there is nothing to extract and the card stays hidden.
  EXPECT_FALSE(game.IsShown("ExtractionCard"));
  Select(EYES);
  const int fitting = Fitting();
  ASSERT_TRUE(game.IsShown("ExtractionCard"));
  EXPECT_EQ(game.TextOf("Text_ExtractScrolls"), "25/1");
  EXPECT_EQ(Extract(), "EXTRACT");
  game.Screenshot("spirit-morph-extraction");
  game.Screenshot("spirit-morph-extraction-small", {1280, 720});
  PressAndSettle("Button_ExtractInfo");
  game.Settle();
  EXPECT_TRUE(game.IsShown("InfoPopup"));
  game.Screenshot("spirit-morph-extraction-info");
  PressAndSettle("InfoPopup/Button_Close");
  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;

  PressAndSettle("Button_Extract");
  EXPECT_TRUE(game.ShowsText("Confirm extraction?"));
  PressAndSettle("ConfirmationPopup/Button_No");
  // Declining must leave the card ready for a second attempt.
  EXPECT_TRUE(game.CanPress("Button_Extract"));

  game.server.HoldReplies();
  // The popup opens without the server; only Yes sends the request, which then stays unanswered so
  // that the waiting state can be seen.
  PressAndSettle("Button_Extract");
  game.Press("ConfirmationPopup/Button_Yes");
  game.Step();
  EXPECT_TRUE(IsWaiting());
  game.server.Release();
  game.Settle();
  // The extraction is followed by a second request, the account reload, so the panel is given
  // another round to come to rest.
  game.Settle();
  EXPECT_EQ(game.server.Calls("extract-morph-part"), 1);
  // The second full load is the one that the extraction makes.
  EXPECT_EQ(game.server.Calls("get-account-full"), 2);
  EXPECT_EQ(game.TextOf("ObtainedPopup/Text_Title"), "MORPH EXTRACTED");
  game.Screenshot("spirit-morph-extracted");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_FALSE(IsWaiting());
  // An empty id means no morph, which is also why the card is hidden again.
  EXPECT_EQ(PartOf(CINDERPAW, EYES).morphPartId, "");
  EXPECT_FALSE(game.IsShown("ExtractionCard"));
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards - 200000);
  EXPECT_EQ(Morph().SelectedPart()->id, PartOf(CINDERPAW, EYES).id);
  EXPECT_EQ(Fitting(), fitting + 1);  // The scroll came back.
}

TEST_F(SpiritMorph, TheExtractionCardSaysWhatIsMissing) {
  Open();
  Select(EYES);
  MorphExtractionController& card = game.Find<MorphExtractionController>("ExtractionCard");
  auto wallet = ZiboSessionHelper::GetAccountWallet();
  // One shard less than the 200000 that an extraction costs.
  wallet->shardAmount = 199999;
  // The wallet was changed behind the card's back, so it has to be told to read it again.
  card.Refresh();
  game.Step();
  EXPECT_EQ(Extract(), "NEED SHARDS");
  for (const auto& scroll : ZiboSessionHelper::GetAccountItemsByType(ItemBaseType::SpiritScroll)) {
    // Scrolls on sale can't be spent: the whole quantity on sale leaves 0 available, shown as
    // "0/1".
    scroll->quantityOnSale = scroll->quantity;
  }
  card.Refresh();
  game.Step();
  // The shards are still short too, so the missing scroll is named first.
  EXPECT_EQ(Extract(), "NEED SCROLL");
  EXPECT_EQ(game.TextOf("Text_ExtractScrolls"), "0/1");
  EXPECT_FALSE(game.CanPress("Button_Extract"));
}

TEST_F(SpiritMorph, FailuresChangeNothingAndAFailedExtractionReloadsTheAccount) {
  Open();
  Select(TAIL);
  const int fitting = Fitting();
  game.server.Refuse("morph-part", "The scroll crumbled.");
  PressAndSettle("Button_Morph");
  game.Press("ConfirmationPopup/Button_Yes");
  ExpectError("The scroll crumbled.");
  EXPECT_EQ(PartOf(CINDERPAW, TAIL).morphPartId, "");
  // The refused morph didn't use up its scroll.
  EXPECT_EQ(Fitting(), fitting);

  Select(EYES);
  game.server.Refuse("extract-morph-part", "The morph holds fast.");
  PressAndSettle("Button_Extract");
  game.Press("ConfirmationPopup/Button_Yes");
  ExpectError("The morph holds fast.");
  game.Settle();
  // Counted after both refusals: the extraction adds a load to the first one, and the refused
  // morph adds none.
  EXPECT_EQ(game.server.Calls("get-account-full"), 2);
  EXPECT_EQ(PartOf(CINDERPAW, EYES).morphPartId, "eyes-magma-eyes");
  EXPECT_EQ(Extract(), "EXTRACT");
}

}  // namespace
}  // namespace wendle
