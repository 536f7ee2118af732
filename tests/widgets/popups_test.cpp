/*
 * Plays the confirmation, text input and obtained popups as a user would: a controller is spawned
 * on the stage root, asked for something, given time by Settle, then pressed or typed at and read
 * back through its labels. Rewards builds on the Popups backdrop and first hands its rewards to
 * the panel, then calls Open to show them.
 */
#include <gmock/gmock.h>

#include "base/record_json.h"
#include "support/base/test_environment.h"
#include "widget_stage.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/input_text_controller.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

using testing::ElementsAre;

class Popups : public WidgetTest {
 protected:
  Popups() { AddBackdrop(stage.Root(), "Backdrops/Lobby"); }
};

TEST_F(Popups, AnAnswerIsGivenOnceAndMayAskTheNextQuestion) {
  ConfirmationController& confirmation = stage.Root().Spawn(BuildConfirmation);
  std::vector<std::string> answers;
  const auto note = [&](const char* answer) {
    // The pointer is copied because it is a parameter of note and gone once note returns, while
    // the callback runs later.
    return Callback(stage.owner, [&, answer] { answers.push_back(answer); });
  };
  // Yes to this question asks the next one on the same controller from inside the callback, so
  // finishing the first answer must not wipe out the second question.
  confirmation.GetConfirmation("Proceed with no Rewards?",
                               {stage.owner, [&] { confirmation.GetConfirmation(note("yes"), note("no")); }});
  stage.Settle();
  stage.Screenshot("popup-confirmation");
  EXPECT_EQ(confirmation.GetGuidanceYesTarget(), &stage.Find("Button_Yes"));

  stage.Press("Button_Yes");
  stage.Settle();
  EXPECT_TRUE(stage.ShowsText("ARE YOU SURE?"));
  stage.Press("Button_No");
  // No has already answered the second question, so this late yes must add nothing.
  confirmation.ConfirmYes();
  stage.Settle();
  EXPECT_THAT(answers, ElementsAre("no"));
  EXPECT_EQ(confirmation.GetGuidanceYesTarget(), nullptr);
}

TEST_F(Popups, TextInputHandsOverWhatWasTyped) {
  InputTextController& input = stage.Root().Spawn(BuildInputText, "Team Name");
  std::string name;
  input.GetInputText("Team", {stage.owner, [&](const std::string& text) { name = text; }});
  stage.Settle();
  stage.Type(" Acorn");
  stage.Screenshot("popup-text-input");
  stage.Press("Button_Ok");
  EXPECT_EQ(name, "Team Acorn");
}

class Rewards : public Popups {
 protected:
  std::vector<std::string> Amounts() const {
    std::vector<std::string> amounts;
    for (const Node* label : stage.FindAll("Text_Amount")) amounts.push_back(label->Get<Label>()->Text());
    return amounts;
  }

  void Open() {
    obtained.ShowObtainedPanel();
    stage.Settle();
  }

  // Members are built in this order, so the catalogue is there before the panel is spawned and the
  // core is looked up.
  DevelopmentCatalogue catalogue;
  ObtainedController& obtained = stage.Root().Spawn(BuildObtained);
  Ref<const ItemBaseObj> core = ZiboDatabaseHelper::GetItemBaseByType("PrimalCore");
};

TEST_F(Rewards, AreListedInOrderWithoutWhatIsUnknownOrNothing) {
  const auto data = ReadRecord<GenericItemResponseData>(R"({"shardObtained": 100, "gemObtained": 50,
    "profileIconsObtained": ["no-icon"], "obtainedItems": [
      {"quantity": 1, "ItemBase": {"name": "Honor Core", "rank": 1, "imageUrl": "HonorCore"}},
      {"quantity": 3, "ItemBase": {"name": "Primal Chest", "rank": 3, "imageUrl": "PrimalChest"}},
      {"quantity": 0, "ItemBase": {"rank": 5}}, {"quantity": 9, "itemBaseID": "no-item"}]})");
  ExpectError("unknown itemBaseId: no-item");
  ExpectError("unknown profileIconId: no-icon");
  obtained.SetObtainedList(data);
  Open();
  // The rank 3 chest precedes the rank 1 core although the data has them the other way round. The
  // entry with quantity 0 drops out silently, the two unknown ids with one expected error each.
  EXPECT_THAT(Amounts(), ElementsAre("50", "3", "1", "100"));
  // Every entry is named, the amounts as the items are.
  std::vector<std::string> names;
  for (const Node* label : stage.FindAll("Obtained/Text_Name")) names.push_back(label->Get<Label>()->Text());
  EXPECT_THAT(names, ElementsAre("Gems", "Primal Chest", "Honor Core", "Shards"));
  stage.Screenshot("popup-rewards-list");
}

TEST_F(Rewards, BeyondTheSlotsAreCounted) {
  obtained.SetZiboLevelObtained(LoadAccount("newcomer")->accountZibos.at(0), "Level 2");
  obtained.SetEquipObtained(core, "+3");
  obtained.ActivateShine();
  // Six gem rewards meet four slots: 1 to 4 get a label, 5 and 6 only count towards "+ 2 More".
  for (int amount = 1; amount <= ObtainedController::SLOTS_PER_KIND + 2; ++amount) obtained.SetGemObtained(amount);
  Open();
  EXPECT_THAT(Amounts(), ElementsAre("+3", "1", "2", "3", "4"));
  EXPECT_TRUE(stage.ShowsText("+ 2 More"));
  stage.Screenshot("popup-rewards-slots");

  obtained.ResetObtainedList();
  // The panel is still open and no Settle follows, so the labels must be right as soon as the
  // setter returns.
  obtained.SetShardObtained(7);
  EXPECT_THAT(Amounts(), ElementsAre("7"));
  EXPECT_FALSE(stage.ShowsText("More"));
}

}  // namespace
}  // namespace wendle
