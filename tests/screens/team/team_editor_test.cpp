/*
 * Plays the team editor as a user would and checks that the screen, the session's edit team and
 * the development server's account agree. A test signs in, opens the panel, and presses slot,
 * roster or footer buttons found by node name. Presses change the edit team held by
 * ZiboSessionHelper; the server's copy follows when a save is accepted. Refusals and held replies
 * are set on game.server before the press that should meet them, and changes to an account before
 * the sign-in or reload that reads it.
 */
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "devserver/core/account.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/team_fixture.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// The adventurer's default team holds creatures 1, 2 and 3; a core, a rune and a crystal sit in its first slot.
constexpr auto FIRST_CORE = "adventurer-piece-34";

class TeamEditor : public TeamScreenTest {
 protected:
  void Open(std::string_view username = "adventurer") { OpenEditor(username); }
  // The roster's cards in their shown order.
  void PressRosterCard(std::string_view name) {
    // Names are compared as the cards show them, and the first match wins. The loop ends with the
    // press, because the creature then moves into a slot and the cards found before it no longer
    // match the roster.
    for (Node* card : game.FindAll("RosterCard")) {
      if (card->FindDescendant("Text_Name")->Get<Label>()->Text() == name) {
        game.Press(*card);
        game.Settle();
        return;
      }
    }
    ADD_FAILURE() << name << " is not in the roster";
  }

  static EditTeamController& Editor() { return *Engine::Find<EditTeamController>(); }
  // The member pointer picks one of the edit team's texts. Those read here hold one entry per
  // slot, parted by commas, such as "1,null,3" for a team whose middle slot is empty.
  static std::string Edited(std::string TeamSetupObj::*text) {
    return (*ZiboSessionHelper::GetCurrentEditTeam()).*text;
  }
  // Reads the button, which is hidden both when the edit equals the saved team and when a slot is
  // empty.
  bool CanSave() const { return game.IsShown("Button_Confirm"); }
};

TEST_F(TeamEditor, OpensOnTheDefaultTeamOnceThoughPressedTwice) {
  game.SignIn("adventurer");
  game.Press("Button_Team");
  game.TryPress("Button_Team");  // the panel covers it at once
  game.Settle();
  // Settling does not use up the lock; its time passes with Advance, which is why OpenEditor ends
  // with one.
  EXPECT_TRUE(Editor().IsInputLocked());
  game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
  EXPECT_FALSE(Editor().IsInputLocked());

  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,2,3");
  EXPECT_EQ(game.TextOf("EditTeamPanel/Text_TeamName"), "First Friends");
  EXPECT_EQ(game.TextOf("Roster/Text_Count"), "8 Zibos");
  EXPECT_EQ(game.FindAll("RosterCard").size(), 5U);  // those not in a slot
  EXPECT_FALSE(CanSave());
  // Slot 2 wears no core, and so deals plain damage.
  Node& third = game.Find("EditTeamPanel").FindDescendant("Slots")->ChildAt(2);
  EXPECT_EQ(third.FindDescendant("PrimalEffect", Search::ActiveOnly)->FindDescendant("Text")->Get<Label>()->Text(),
            "30%");
  game.Screenshot("team-editor");
  game.Screenshot("team-editor-large", {1920, 1080});
}

TEST_F(TeamEditor, AnEmptiedSlotKeepsItsCoreAndConfigAndIsFilledFirst) {
  Open();
  PressSlot("Button_Remove", 1);
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,null,3");
  EXPECT_FALSE(CanSave());  // two creatures are no team
  PressSlot("Button_Remove", 0);
  // The crystal and the rune go with the creature that is taken out, while the core belongs to the
  // slot and waits there for the next one.
  EXPECT_EQ(Edited(&TeamSetupObj::skills), "00:00:00:00:00:00,00:00:00:00:00:00,00:00:00:00:00:00");
  EXPECT_EQ(Edited(&TeamSetupObj::metaIds), "null,null,null");
  EXPECT_EQ(Edited(&TeamSetupObj::manaCoreIds), "null,null,null");
  EXPECT_THAT(Edited(&TeamSetupObj::primalCoreIds), testing::StartsWith(FIRST_CORE));
  game.Screenshot("team-editor-two-empty");

  // The lowest empty slot is filled first, whatever the order of emptying: slot 1 was cleared
  // before slot 0, yet Tweedle, creature 4, lands in slot 0 and Kindle, creature 2, in slot 1.
  PressRosterCard("Tweedle");
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "4,null,3");
  PressRosterCard("Kindle");
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "4,2,3");
  EXPECT_TRUE(CanSave());
  EXPECT_TRUE(game.IsShown("Button_Revert"));

  // Undone by hand, the team is as it was, and there is nothing to save.
  PressSlot("Button_Remove", 0);
  PressRosterCard("Sprig");
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,2,3");
  // The creature ids match the saved team again, but taking creature 1 out dropped its crystal and
  // rune. Equipment counts as a change too, so the edit stays savable until Revert brings back the
  // whole team.
  EXPECT_NE(Edited(&TeamSetupObj::metaIds), ZiboSessionHelper::GetRevertEditTeam()->metaIds);
  EXPECT_TRUE(CanSave());  // the crystal and the rune are gone
  PressAndSettle("Button_Revert");
  EXPECT_FALSE(CanSave());
  EXPECT_FALSE(game.IsShown("Button_Revert"));
}

// The strength strip sums the creatures left in the slots, as a battle would set them up; with none, it says so.
TEST_F(TeamEditor, TheTeamsStrengthFollowsWhatIsLeftInItsSlots) {
  Open();
  const auto strength = [this] {
    std::vector<std::string> texts;
    for (const char* stat : {"Health", "Damage", "Dodge", "Accuracy", "Critical", "Defense"})
      texts.push_back(game.TextOf(std::string("EditTeamPanel/TeamPower/Stat_") + stat + "/Text"));
    return texts;
  };
  using Texts = std::vector<std::string>;
  // The rows build on one another, since nothing is put back between them: the third has slots 0
  // and 1 both empty. Health falls by what leaves, 8,220 - 1,620 = 6,600 and then 6,600 - 3,960 =
  // 2,640, whereas the percentages are no sums: dodge rises from 37% to 45% when slot 0 is
  // emptied.
  const struct {
    int removed;  // the slot emptied before, or -1
    Texts shown;
  } cases[] = {
      {-1, Texts{"8,220", "1,198", "38%", "40%", "20%", "42%"}},
      {1, Texts{"6,600", "762", "37%", "36%", "18%", "43%"}},
      {0, Texts{"2,640", "425", "45%", "27%", "13%", "36%"}},
  };
  for (const auto& [removed, shown] : cases) {
    if (removed >= 0) PressSlot("Button_Remove", removed);
    EXPECT_TRUE(game.IsShown("EditTeamPanel/TeamPower")) << removed;
    EXPECT_FALSE(game.IsShown("EditTeamPanel/EmptyTeam")) << removed;
    EXPECT_EQ(strength(), shown) << removed;
  }
  PressSlot("Button_Remove", 2);
  EXPECT_FALSE(game.IsShown("EditTeamPanel/TeamPower"));
  EXPECT_EQ(game.TextOf("EditTeamPanel/EmptyTeam"), "Put creatures into the team to see its strength");
  game.Screenshot("team-editor-empty");
}

TEST_F(TeamEditor, AFullTeamTakesNoMoreCreatures) {
  Open();
  const int before = static_cast<int>(game.FindAll("RosterCard").size());
  EXPECT_FALSE(game.TryPress("RosterCard"));
  EXPECT_EQ(static_cast<int>(game.FindAll("RosterCard").size()), before);
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,2,3");
}

TEST_F(TeamEditor, ACreatureNoLongerOwnedLeavesItsSlotAndTheOthersMoveUp) {
  devserver::Account& account = game.server.Account("adventurer");
  account.accountTeams.front()->ziboIds = "999,2,3";
  Open();
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "2,3,null");
  // The creatures move up, but the core stays with slot 0, so creature 2 now wears what was set
  // beside 999.
  EXPECT_THAT(Edited(&TeamSetupObj::primalCoreIds), testing::StartsWith(FIRST_CORE));
  // The repair counts as a change although no button was pressed, but the third slot is empty now
  // and so the team cannot be saved.
  EXPECT_TRUE(ZiboSessionHelper::IsCurrentEditTeamDirty());
  EXPECT_FALSE(CanSave());
}

TEST_F(TeamEditor, FiltersTheRosterByClassAndLevel) {
  Open();
  PressSlot("Button_Remove", 0);
  const auto shown = [this] { return game.FindAll("RosterCard").size(); };
  // Counted after slot 0 is emptied, so Sprig is in it: 5 + 1 = 6 cards.
  const std::size_t all = shown();
  const auto& classes = ZiboDatabaseHelper::GetClassFilters();
  const auto bird = std::ranges::find_if(classes, [](const std::string& name) { return ToUpper(name) == "BIRD"; });
  ASSERT_NE(bird, classes.end());
  // The filter starts on the first entry and each press moves it by one, so the index of the
  // wanted class is the number of presses.
  for (auto steps = bird - classes.begin(); steps > 0; --steps) game.Press("ClassFilter/Button_Next");
  game.Settle();
  EXPECT_EQ(shown(), 1U);
  EXPECT_EQ(game.TextOf("RosterCard/Text_Name"), "Tweedle");

  // One press here and index - 1 in the loop undo the presses above: for an index of 3, three
  // forward, then one and two back.
  game.Press("ClassFilter/Button_Prev");
  for (auto steps = bird - classes.begin() - 1; steps > 0; --steps) game.Press("ClassFilter/Button_Prev");
  game.Settle();
  EXPECT_EQ(shown(), all);
  const auto& levels = ZiboDatabaseHelper::GetLevelFilters();
  const auto eight = std::ranges::find(levels, "8");
  ASSERT_NE(eight, levels.end());
  for (auto steps = eight - levels.begin(); steps > 0; --steps) game.Press("LevelFilter/Button_Next");
  game.Settle();
  EXPECT_EQ(shown(), 3U);  // the three of level 8; Sprig, in the roster now, is of level 7
  game.Screenshot("team-editor-filtered");

  // The one bird is of level 7, so the two filters together leave nothing.
  for (auto steps = bird - classes.begin(); steps > 0; --steps) game.Press("ClassFilter/Button_Next");
  game.Settle();
  EXPECT_EQ(shown(), 0U);
  EXPECT_TRUE(game.ShowsText("No Zibos match these filters"));
  game.Screenshot("team-editor-filtered-none");
}

// A newcomer's three Zibos all stand in the team: the empty roster says so, and blames no filter, for both are on All.
TEST_F(TeamEditor, AnEmptyRosterOfWhichTheTeamHoldsEveryZiboSaysSo) {
  OpenEditor("newcomer");
  ASSERT_EQ(game.TextOf("EditTeamPanel/Text_Count"), "3 Zibos");
  EXPECT_TRUE(game.FindAll("RosterCard").empty());
  EXPECT_TRUE(game.ShowsText("Every Zibo is in the team"));
  EXPECT_FALSE(game.ShowsText("No Zibos match these filters"));
  PressSlot("Button_Remove", 0);
  EXPECT_FALSE(game.ShowsText("Every Zibo is in the team"));
  game.Screenshot("team-editor-all-in-team");
}

TEST_F(TeamEditor, HidesStartersFromTheRosterWhenAskedButKeepsThemInTheirSlots) {
  game.SignIn("adventurer");
  // Set between the sign-in and the opening, so that the roster is built with it; Open() would
  // leave no room for this step.
  ZiboSessionHelper::SetShowStarterZibos(false);
  PressAndSettle("Button_Team");
  game.Advance(EditTeamController::INPUT_LOCK_SECONDS);
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,2,3");  // the three starters stay in their slots
  PressSlot("Button_Remove", 0);
  for (Node* card : game.FindAll("RosterCard")) {
    EXPECT_NE(card->FindDescendant("Text_Name")->Get<Label>()->Text(), "Sprig");
  }
  ZiboSessionHelper::SetShowStarterZibos(true);
  Editor().RefreshZiboSelectionList();
  game.Settle();
  PressRosterCard("Sprig");
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,2,3");
}

TEST_F(TeamEditor, SavesTheChangedTeamOnceAndKeepsItAfterAFailure) {
  Open();
  PressSlot("Button_Remove", 2);
  PressRosterCard("Dottie");
  game.server.Refuse("update-team", "The forge is cold.");
  PressAndSettle("Button_Confirm");
  EXPECT_TRUE(game.ShowsText("The forge is cold."));
  // The refused save leaves the edit as it was, Dottie being creature 5, so the player can try
  // again without rebuilding the team.
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,2,5");
  EXPECT_TRUE(CanSave());
  game.Press("ErrorPanel/Button_Ok");
  game.server.Heal();

  // Held replies keep the save under way while the second press is made, which must not send
  // another request.
  game.server.HoldReplies();
  game.Press("Button_Confirm");
  game.Settle();
  EXPECT_TRUE(game.ShowsText("..."));
  EXPECT_FALSE(game.CanPress("Button_Revert"));
  game.TryPress("Button_Confirm");
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("update-team"), 2);  // the refused one, then one for two presses
  // Once the reply is in, the server's team and the session's default team must both hold the
  // edit, and the request key must be free for the next save.
  EXPECT_EQ(game.server.Account("adventurer").accountTeams.front()->ziboIds, "1,2,5");
  EXPECT_EQ(ZiboSessionHelper::GetDefaultTeam()->ziboIds, "1,2,5");
  EXPECT_FALSE(CanSave());
  EXPECT_FALSE(Engine::Find<ZiboLobbyController>()->IsRequestActive(EditTeamController::TeamSaveRequestKey));
}

TEST_F(TeamEditor, EveryFooterButtonOfAnUnsavedTeamStaysBesideTheRoster) {
  Open();
  // A changed team with its three slots filled shows Revert and Confirm together, so the layout
  // checks have both to measure.
  PressSlot("Button_Remove", 2);
  PressRosterCard("Dottie");
  ASSERT_TRUE(CanSave());
  game.AtEverySize("team-editor-unsaved", [&](PixelSize) {
    for (const char* button : {"Button_ChangeTeam", "Button_Revert", "Button_Confirm"}) {
      game.ExpectApart(button, "RosterList");
      game.ExpectApart(button, "Stats");
    }
    game.ExpectApart("Button_Revert", "Button_Confirm");
  });
}

TEST_F(TeamEditor, AsksBeforeDiscardingChanges) {
  Open();
  PressSlot("Button_Remove", 2);
  PressAndSettle("EditTeamPanel/Button_Close");
  EXPECT_TRUE(game.ShowsText("DISCARD CHANGES?"));
  game.Screenshot("team-editor-discard");
  game.Screenshot("team-editor-discard-large", {1920, 1080});
  PressAndSettle("ConfirmationPopup/Button_No");
  EXPECT_TRUE(game.IsShown("EditTeamPanel"));
  PressAndSettle("EditTeamPanel/Button_Close");
  PressAndSettle("ConfirmationPopup/Button_Yes");
  EXPECT_FALSE(game.IsShown("EditTeamPanel"));

  // The next opening starts again from the saved team.
  game.Press("Button_Team");
  game.Settle();
  EXPECT_EQ(Edited(&TeamSetupObj::ziboIds), "1,2,3");
}

TEST_F(TeamEditor, ARosterBuiltBeforeAReloadShowsTheNewCreatures) {
  Open();
  PressAndSettle("EditTeamPanel/Button_Close");
  devserver::Account& account = game.server.Account("adventurer");
  auto extra = MakeRef<Zibo>(*account.accountZibos.back());
  extra->id = "777";
  extra->name = "Newling";
  account.accountZibos.push_back(extra);
  // The creature was added on the server alone; the reload brings it to the session, and the
  // roster from the first opening has to take it in, 8 + 1 = 9.
  Engine::Find<ZiboLobbyController>()->RefreshAccountAndSyncLobby();
  game.Settle();
  game.Press("Button_Team");
  game.Settle();
  EXPECT_EQ(game.TextOf("Roster/Text_Count"), "9 Zibos");
}

}  // namespace
}  // namespace wendle
