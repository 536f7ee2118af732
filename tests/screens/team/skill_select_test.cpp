#include "engine/ui/fade_group.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/equipment/zibo_equipment_controller.h"
#include "screens/team/skills/skill_select_controller.h"
#include "session/teams/team_draft.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// The veteran's first creature, of spirit grade 6, has its parts at level 10 and stage 2; its back has a morph.
constexpr int EYES = 0;
constexpr int BACK = 2;

class SkillSelect : public GameTest {
 protected:
  // As the player does: the editor, the first slot's gear, and a part.
  void Open(int partIndex) {
    if (!popup_) {
      game.SignIn("veteran");
      game.Press("Button_Team");
      game.Settle();
      game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
      game.Press(*game.Find("EditTeamPanel").FindDescendant("Slots")->ChildAt(0).FindDescendant("Button_Equipment"));
      game.Settle();
      // A second, idle copy would be the one found here while the panel opens the other.
      const auto popups = Engine::Canvas().FindAllInChildren<SkillSelectController>();
      ASSERT_EQ(popups.size(), 1U) << "the skill choice should be built once";
      popup_ = popups.front();
    }
    game.Press(*game.FindAll("Button_Part").at(partIndex));
    game.Settle();
  }

  static Part& PanelPart(int partIndex) {
    return *Engine::Find<ZiboEquipmentController>()->GetZiboState()->zibo->parts[partIndex];
  }

  // Stage 1, stage 2, then the morph's, as far as they exist.
  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (const Node* node : game.FindAll("Skills/SkillNode")) {
      for (const char* state : {"Button_InUse", "Button_Equip", "Button_Locked"}) {
        if (node->FindDescendant(state, Search::ActiveOnly)) states.emplace_back(state + 7);
      }
    }
    return states;
  }

  void PressNode(int index, std::string_view button) {
    game.Press(*game.FindAll("Skills/SkillNode").at(index)->FindDescendant(button));
    game.Settle();
  }

  static std::string Skills() { return TeamDraft::GetCurrentEditTeamSkills(); }

  SkillSelectController* popup_ = nullptr;
};

TEST_F(SkillSelect, TheDefaultIsThePartsStageAtTheHighestLevel) {
  Open(EYES);
  EXPECT_EQ(popup_->ViewLevelIndex(), 10);
  EXPECT_EQ((std::vector<std::string>{"Equip", "InUse"}), States());
  EXPECT_EQ(game.TextOf("SkillNode/Text_Level"), "Lv 10");
  EXPECT_TRUE(game.IsShown("ButtonLevel10/Selected"));
  EXPECT_FALSE(game.Find("ButtonLevel10").Get<FadeGroup>()->interactable);
  EXPECT_TRUE(game.Find("ButtonLevel9").Get<FadeGroup>()->interactable);
  game.Screenshot("skill-select");
  game.Screenshot("skill-select-large", {1920, 1080});
}

// The choice's close button stands clear of the close button of the equipment window behind it, and below the header,
// at every size.
TEST_F(SkillSelect, TheCloseButtonStandsClearOfTheEquipmentWindows) {
  Open(EYES);
  game.AtEverySize("skill-select", [&](PixelSize) {
    game.ExpectCloseClear("SkillSelectPanel/Button_Close", "ZiboEquipmentPanel/Button_Close");
  });
}

TEST_F(SkillSelect, ChoosingWritesTheTokenAndTellsTheEditor) {
  Open(EYES);
  game.Press("ButtonLevel3");
  game.Settle();
  EXPECT_EQ(game.TextOf("SkillNode/Text_Level"), "Lv 3");
  EXPECT_EQ((std::vector<std::string>{"Equip", "Equip"}), States());

  PressNode(1, "Button_Equip");
  EXPECT_EQ(Skills(), "23:00:00:00:00:00,00:00:00:00:00:00,00:00:00:00:00:00");
  EXPECT_EQ((std::vector<std::string>{"Equip", "InUse"}), States());
  // The panel shows the creature with its new choice.
  EXPECT_EQ(std::pair(PanelPart(EYES).skillIndex, PanelPart(EYES).levelIndex), std::pair(2, 3));
  EXPECT_TRUE(game.IsShown("SkillSelectPanel"));

  // Chosen at level 3, in use at that level only.
  game.Press("ButtonLevel10");
  game.Settle();
  EXPECT_EQ((std::vector<std::string>{"Equip", "Equip"}), States());

  PressNode(0, "Button_Equip");
  EXPECT_EQ(Skills().substr(0, 2), "1X");
  game.Press("SkillSelectPanel/Button_Close");
  game.Settle();
  Open(EYES);
  EXPECT_EQ(popup_->SelectedSkillIndex(), 1);
  EXPECT_EQ(popup_->SelectedLevelIndex(), 10);
}

TEST_F(SkillSelect, ReadsOddTokensAndPartsSafely) {
  Open(EYES);
  // A morph's token on a part without one stands for the part's own stage.
  TeamDraft::SetCurrentEditTeamSkill(0, EYES, Part::MORPH_SKILL, 10);
  popup_->InitiateSkillSelection(0, EYES, TeamDraft::GetCurrentEditTeamZibos()[0]->parts[EYES]);
  game.Settle();
  EXPECT_EQ(std::pair(popup_->SelectedSkillIndex(), popup_->SelectedLevelIndex()), std::pair(2, 10));
  EXPECT_FALSE(popup_->UseMorphPart());

  // A part below level 1 may use level 1 alone, and even that is locked.
  const auto untrained = MakeRef<Part>(*TeamDraft::GetCurrentEditTeamZibos()[0]->parts[EYES]);
  untrained->level = 0;
  popup_->InitiateSkillSelection(0, EYES, untrained);
  game.Settle();
  EXPECT_EQ(popup_->ViewLevelIndex(), 1);
  EXPECT_EQ((std::vector<std::string>{"Locked", "Locked"}), States());
  EXPECT_FALSE(game.Find("ButtonLevel2").Get<FadeGroup>()->interactable);
  popup_->SelectSkill(1, 2, EYES);  // above what the part may use
  EXPECT_EQ(Skills().substr(0, 2), "4X");
}

TEST_F(SkillSelect, AMorphIsInUseUntilAStageIsChosen) {
  Open(BACK);
  ASSERT_EQ(States().size(), 3u);
  EXPECT_EQ(States()[2], "InUse");
  game.Press("ButtonLevel4");
  game.Settle();
  EXPECT_EQ((std::vector<std::string>{"Equip", "Equip", "InUse"}), States());

  PressNode(0, "Button_Equip");
  EXPECT_EQ((std::vector<std::string>{"InUse", "Equip", "Equip"}), States());
  game.Press("ButtonLevel5");
  game.Settle();
  EXPECT_EQ((std::vector<std::string>{"Equip", "Equip", "Equip"}), States());
  game.Screenshot("skill-select-morph");
}

}  // namespace
}  // namespace wendle
