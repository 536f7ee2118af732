#include "data/records/progression/progression.h"
#include "devserver/core/account.h"
#include "engine/input/hit_test.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/guidance/quest_guidance_controller.h"
#include "support/engine/inspection.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

using Stat = AccountStatObj;
using devserver::Account;
using devserver::Realm;

// A scouting trip on the server, of the account's first creature.
void Scout(Account& account, Realm& realm, std::int64_t completeDate) {
  auto& scouting = *account.scoutings.emplace_back(MakeRef<devserver::Scouting>());
  scouting.id = realm.NewId("scout");
  scouting.scoutZiboId = account.AllZibos().front()->id;
  scouting.completeDate = completeDate;
  scouting.landKeys = scouting.foundLand = "Meadow";
}

// No creature has trained a part yet.
void Untrained(Account& account, Realm&) {
  for (const auto& zibo : account.AllZibos()) {
    for (const auto& part : zibo->parts) {
      if (part) part->level = 1;
    }
  }
}

void NoAutoBattle(Stat& stat) {
  stat.autoBattleEnabled = stat.autoBattlePremiumEnabled = 0;
  stat.autoBattleStartDate = stat.autoBattleEndDate = 0;
}

// A Gem Quest, and what its account is to lack so that the quest is still to do.
struct GuidedQuest {
  std::string key;
  int day = 1;
  int index = 1;
  void (*unfinish)(Stat&) = nullptr;
  int shownSteps = 0;  // a step that is already done is passed by
  void (*seed)(Account&, Realm&) = nullptr;
};

std::ostream& operator<<(std::ostream& out, const GuidedQuest& quest) { return out << quest.key; }

QuestGuidanceController& Controller() { return *Engine::Find<QuestGuidanceController>(); }

class Guidance : public GameTest {
 protected:
  bool OverlayShown() const { return game.IsShown("QuestGuidanceOverlay"); }

  // The veteran, enrolled a week ago, with every quest claimed but this one and those after it on its day.
  void SignInFor(const GuidedQuest& quest) {
    Account& account = game.server.Account("veteran");
    account.gemQuestsEnrolled = game.server.Realm().Today() - 6;
    for (const auto& other : game.server.Realm().world.gemQuests) {
      if (other->day != quest.day || other->index < quest.index) {
        account.gemQuestsClaimed.push_back(other->id);
      }
    }
    quest.unfinish(*account.AccountStat);
    if (quest.seed) quest.seed(account, game.server.Realm());
    game.SignIn("veteran");
  }

  void StartFromGemQuests() {
    game.Press("Button_GemQuests");
    game.Settle();
    ASSERT_EQ(game.FindAll("Button_Claim_Start").size(), 1U);
    game.Press("Button_Claim_Start");
    game.Step(3);
  }

  // The gold frame lies round the target, and the dark blockers meet it.
  void ExpectHoleAround(const Node& target) const {
    const Rect rect = target.WorldRect();
    const Rect top = game.Find("QuestGuidanceOverlay/TopFrame").WorldRect();
    const Rect bottom = game.Find("QuestGuidanceOverlay/BottomFrame").WorldRect();
    EXPECT_GE(top.min.y + 1, rect.max.y) << target.Path();
    EXPECT_LE(bottom.max.y - 1, rect.min.y) << target.Path();
    EXPECT_LE(top.min.x, rect.min.x + 1) << target.Path();
    EXPECT_GE(top.max.x + 1, rect.max.x) << target.Path();
    EXPECT_NEAR(game.Find("QuestGuidanceOverlay/TopBlocker").WorldRect().min.y, top.max.y, 0.01f);
    // The hand points at the hole from just below or above it.
    const Rect hand = game.Find("QuestGuidanceOverlay/GuidanceHand").WorldRect();
    EXPECT_TRUE(game.IsShown("QuestGuidanceOverlay/GuidanceHand")) << target.Path();
    EXPECT_LT(hand.min.x, top.max.x) << target.Path();
    EXPECT_GT(hand.max.x, top.min.x) << target.Path();
    EXPECT_LT(std::min(std::abs(hand.max.y - bottom.min.y), std::abs(hand.min.y - top.max.y)), hand.Height())
        << target.Path();
  }

  // Every control that a press would reach and every text in sight, with the overlay taken away, lies apart from the
  // guidance's close button and its hand, but for the control in the hole.
  void ExpectNothingUnderTheCloseButtonOrTheHand() {
    Node& overlay = game.Find("QuestGuidanceOverlay");
    const Node& target = *Controller().ActiveTarget();
    const std::pair<std::string, Rect> pieces[] = {
        {"the close button", game.Find("Button_CloseGuidance").WorldRect()},
        {"the hand", game.Find("QuestGuidanceOverlay/GuidanceHand").WorldRect()}};
    overlay.SetActive(false);
    std::vector<const Node*> seen;
    for (const Control* control : game.Pressables()) seen.push_back(&control->GetNode());
    for (const Label* label : ShownComponents<Label>()) {
      const Rect drawn = DrawnRect(label->GetNode());
      const Node* top = HitTest(Engine::Canvas(), drawn.Center());
      if (label->Text().empty() || drawn.IsEmpty()) continue;
      if (!top || top == &label->GetNode() || label->GetNode().IsWithin(*top)) seen.push_back(&label->GetNode());
    }
    overlay.SetActive(true);
    for (const Node* node : seen) {
      if (node == &target || node->IsWithin(target) || target.IsWithin(*node)) continue;
      for (const auto& [piece, rect] : pieces) {
        EXPECT_FALSE(DrawnRect(*node).Overlaps(rect)) << piece << " covers " << node->Path();
      }
    }
  }
};

class GuidedQuests : public Guidance, public testing::WithParamInterface<GuidedQuest> {};

// From its Gem Quests row the guidance of each quest points at one control after another, each press doing its own
// work, until the last control is pressed and the lobby is lit again.
TEST_P(GuidedQuests, WalkToTheLastControl) {
  const GuidedQuest& quest = GetParam();
  SignInFor(quest);
  StartFromGemQuests();
  ASSERT_TRUE(Controller().IsGuiding());
  const int steps = Controller().StepCount();
  int shown = 0;
  int last = -1;
  while (Engine::Find<QuestGuidanceController>() && Controller().IsGuiding() && shown < steps) {
    game.RunUntil([] { return !Controller().IsAdvancing(); });
    game.Settle();
    Node* target = Controller().ActiveTarget();
    if (!target) break;
    ExpectHoleAround(*target);
    last = Controller().CurrentStepIndex();
    game.Screenshot("guidance-" + quest.key + "-" + std::to_string(last + 1));
    ++shown;
    game.PressAt(target->WorldRect().Center());
    game.Settle();
  }
  game.Screenshot("guidance-" + quest.key + "-done");
  EXPECT_EQ(last, steps - 1);
  EXPECT_EQ(shown, quest.shownSteps);
  if (Engine::Find<QuestGuidanceController>()) {
    EXPECT_FALSE(Controller().IsGuiding());
    EXPECT_FALSE(OverlayShown());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Guidance, GuidedQuests,
    testing::Values(GuidedQuest{"wild_hunt", 1, 1, [](Stat& stat) { stat.wildHuntWon = 0; }, 2},
                    GuidedQuest{"ismere_blessing", 1, 3, [](Stat& stat) { stat.blessingCount = 0; }, 1},
                    GuidedQuest{"edit_team", 1, 4, [](Stat& stat) { stat.highestZiboLevel = 1; }, 1},
                    GuidedQuest{"inventory_chest", 2, 2, [](Stat& stat) { stat.primalChestOpened = 0; }, 4},
                    GuidedQuest{"edit_team_equip_primal", 2, 3, [](Stat& stat) { stat.equipPrimalCount = 0; }, 7},
                    GuidedQuest{"train_skill", 2, 4, [](Stat& stat) { stat.highestPartLevel = 1; }, 4, Untrained},
                    GuidedQuest{"primal_forge", 3, 2, [](Stat& stat) { stat.highestPrimalGrade = 0; }, 1},
                    GuidedQuest{"primal_forge_upgrade", 3, 3, [](Stat& stat) { stat.highestPrimalGrade = 0; }, 4},
                    GuidedQuest{"primal_forge_salvage", 3, 4, [](Stat& stat) { stat.salvagePrimalCount = 0; }, 4},
                    GuidedQuest{"meta_forge", 4, 1, [](Stat& stat) { stat.metaCraftCount = 0; }, 1},
                    GuidedQuest{"meta_forge_craft", 4, 2, [](Stat& stat) { stat.metaCraftCount = 0; }, 5},
                    GuidedQuest{"edit_team_equip_meta", 4, 3, [](Stat& stat) { stat.equipMetaCount = 0; }, 7},
                    GuidedQuest{"explore_scout", 5, 1, [](Stat& stat) { stat.scoutCount = 0; }, 4},
                    GuidedQuest{"explore_speedup", 5, 2, [](Stat& stat) { stat.speedUpCount = 0; }, 3,
                                [](Account& account, Realm& realm) { Scout(account, realm, realm.Now() + 3600000); }},
                    GuidedQuest{"explore", 5, 3, [](Stat& stat) { stat.explorePoints = 0; }, 1},
                    GuidedQuest{"explore_harvest", 6, 1, [](Stat& stat) { stat.harvestCount = 0; }, 2,
                                [](Account& account, Realm& realm) { Scout(account, realm, realm.Now() - 1); }},
                    GuidedQuest{"laboratory", 6, 2,
                                [](Stat& stat) {
                                  stat.enlistZiboCount = 0;
                                  NoAutoBattle(stat);
                                },
                                3},
                    GuidedQuest{"laboratory_autobattle", 6, 3, NoAutoBattle, 3},
                    GuidedQuest{"dojo", 7, 1, [](Stat& stat) { stat.challengeCount = 0; }, 2},
                    GuidedQuest{"arena", 7, 2, [](Stat& stat) { stat.arenaCount = 0; }, 2}),
    [](const testing::TestParamInfo<GuidedQuest>& info) { return info.param.key; });

// Opened a second time, the scouting panel first shows the rows it had and then those of the fetch, which destroys the
// row in the hole: the guidance looks for the step's control again and points at the new row.
TEST_F(Guidance, ARowThatAFetchReplacesIsFoundAgain) {
  const GuidedQuest harvest{"explore_harvest", 6, 1, [](Stat& stat) { stat.harvestCount = 0; }, 2};
  Scout(game.server.Account("veteran"), game.server.Realm(), game.server.Realm().Now() - 1);
  SignInFor(harvest);
  LobbyScreen& scouting = Engine::Find<ZiboLobbyController>()->screens[Screen::Explore];
  scouting.Show();
  game.Settle();
  scouting.Hide();
  game.Settle();

  game.server.Delay("get-explore-sessions", 1);
  StartFromGemQuests();
  game.PressAt(Controller().ActiveTarget()->WorldRect().Center());
  game.RunUntil([] { return Controller().ActiveTarget() != nullptr; });
  const Handle<Node> cached = Controller().ActiveTarget();
  ASSERT_TRUE(cached);
  EXPECT_EQ(Controller().CurrentStepIndex(), 1);

  game.Advance(1.5f);
  EXPECT_FALSE(cached);
  ASSERT_TRUE(Controller().IsGuiding());
  EXPECT_EQ(Controller().CurrentStepIndex(), 1);
  ASSERT_NE(Controller().ActiveTarget(), nullptr);
  ExpectHoleAround(*Controller().ActiveTarget());
  game.Screenshot("guidance-found-again");
  // The guidance's own close button covers neither the header's settings nor the window's close button.
  game.AtEverySize("guidance-close", [&](PixelSize) {
    for (const char* other : {"Button_Settings", "LandExplorePanel/Button_Close"}) {
      game.ExpectApart("Button_CloseGuidance", other);
    }
  });
}

// A newcomer's Wild Hunt button has its tip above it, and the stage map that it opens has its own close button at its
// top right: the guidance's close button and its hand go where they leave every control and text in sight.
TEST_F(Guidance, ItsCloseButtonAndHandCoverNothingThatIsInSight) {
  game.SignIn("newcomer");
  ASSERT_TRUE(Controller().StartGuidance("wild_hunt"));
  game.Settle();
  ASSERT_TRUE(game.IsShown("Tip"));
  game.AtEverySize("guidance-newcomer-lobby", [&](PixelSize) { ExpectNothingUnderTheCloseButtonOrTheHand(); });
  game.PressAt(Controller().ActiveTarget()->WorldRect().Center());
  game.RunUntil([] { return Controller().ActiveTarget() != nullptr; });
  game.Settle();
  ASSERT_TRUE(game.IsShown("StageMapPanel"));
  game.AtEverySize("guidance-stage-map", [&](PixelSize) { ExpectNothingUnderTheCloseButtonOrTheHand(); });
}

// However the guidance ends, nothing is left dark.
TEST_F(Guidance, EndsCleanlyWhenItsControlIsGoneOrThePlayerCloses) {
  const GuidedQuest scout{"explore_scout", 5, 1, [](Stat& stat) { stat.scoutCount = 0; }, 4};
  SignInFor(scout);
  LobbyScreen& scouting = Engine::Find<ZiboLobbyController>()->screens[Screen::Explore];
  const auto closeScouting = [&] {
    scouting.Hide();
    game.RunUntil([&] { return !game.IsShown("LandExplorePanel"); });
    game.Settle();
  };
  const auto startAtTheScoutingPanel = [&] {
    StartFromGemQuests();
    game.PressAt(Controller().ActiveTarget()->WorldRect().Center());
    game.RunUntil([] { return Controller().ActiveTarget() != nullptr; });
    ASSERT_EQ(Controller().CurrentStepIndex(), 1);
  };

  // The screen closes under the hole.
  startAtTheScoutingPanel();
  closeScouting();
  EXPECT_FALSE(Controller().IsGuiding());
  EXPECT_FALSE(OverlayShown());

  // The close button, while the next control is still being looked for.
  startAtTheScoutingPanel();
  game.server.Delay("get-explore-sessions", 5);
  scouting.Rebuild();
  game.Step();
  game.Press("Button_CloseGuidance");
  EXPECT_FALSE(Controller().IsGuiding());
  EXPECT_FALSE(OverlayShown());
  game.Advance(6);
  closeScouting();

  // A press outside the hole reaches nothing; the next control never comes, and after ten seconds the guidance ends.
  game.server.Delay("get-explore-sessions", 0);
  startAtTheScoutingPanel();
  const int calls = game.server.Calls("get-explore-sessions");
  game.PressAt(game.Find("Button_Inventory").WorldRect().Center());
  game.Settle();
  EXPECT_FALSE(game.IsShown("InventoryPanel"));
  Engine::Find<ZiboLobbyController>()->hooks.guidanceFirstIdleZiboSelectTarget = {};
  game.PressAt(Controller().ActiveTarget()->WorldRect().Center());
  game.Advance(9);
  EXPECT_TRUE(Controller().IsGuiding());
  EXPECT_TRUE(OverlayShown());
  game.Advance(1.5f);
  EXPECT_FALSE(Controller().IsGuiding());
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(game.server.Calls("get-explore-sessions"), calls);
}

// The campaign leads only to what the lobby has opened by then: the stages that the quests before a quest ask for
// unlock the lobby button at which its guidance begins.
TEST_F(Guidance, EachGemQuestBeginsAtAButtonThatTheQuestsBeforeItOpened) {
  game.SignIn("newcomer");
  const ZiboLobbyController& lobby = *Engine::Find<ZiboLobbyController>();
  int opened = 1;  // The Gem Quests button itself waits for the first stage.
  for (const auto& quest : game.server.Realm().world.gemQuests) {
    SCOPED_TRACE(quest->id + " " + quest->ctaTarget);
    if (quest->ctaTarget != "none") {
      const auto steps = Controller().ResolveGuidanceSteps(quest->ctaTarget);
      ASSERT_TRUE(steps && !steps->empty());
      const Node* first = steps->front().ResolveTarget();
      ASSERT_NE(first, nullptr);
      EXPECT_LE(lobby.UnlockStageOf(*first), opened);
    }
    for (const ProgressionQuestRequirementObj& requirement : quest->GetRequirements()) {
      if (requirement.field == "latestStageCleared") opened = std::max(opened, requirement.value);
    }
  }
}

// A quest whose first button the lobby has not opened yet says so when it is started, rather than close on nothing.
TEST_F(Guidance, AQuestWhoseButtonIsStillLockedSaysWhatOpensIt) {
  Account& account = game.server.Account("newcomer");
  account.AccountStat->latestStageCleared = 1;
  for (const auto& quest : game.server.Realm().world.gemQuests) {
    if (quest->ctaTarget == "ismere_blessing") break;
    account.gemQuestsClaimed.push_back(quest->id);
  }
  game.SignIn("newcomer");
  StartFromGemQuests();
  game.Settle();
  EXPECT_FALSE(Controller().IsGuiding());
  EXPECT_FALSE(OverlayShown());
  game.AtEverySize("guidance-locked", [&](PixelSize) {
    EXPECT_TRUE(game.ShowsText("Clear stage 2 of the Wild Hunt to open this quest."));
  });
}

// Keys that lead nowhere start nothing; a key of the editor's own bindings matches in any letter case, and its hole
// is clamped to the screen, with the frame as thin as asked and the hole no wider than the control when asked for less;
// the hole follows the control when it moves, and a bound control that is gone leads nowhere.
TEST_F(Guidance, KeysAndTheHoleAtTheScreensEdge) {
  game.SignIn("veteran");
  QuestGuidanceController& guidance = Controller();
  for (const std::string key : {"none", "", "Wild_Hunt", "edit_team_equip"}) {
    EXPECT_FALSE(guidance.StartGuidance(key)) << key;
    EXPECT_FALSE(OverlayShown()) << key;
  }

  Node& edge = game.Root().AddChild("EdgeButton").Anchor(Align::BottomLeft, {0, 0}, {120, 90});
  edge.Add<Picture>().SetSolid();
  edge.Add<Button>();
  guidance.targetBindings.push_back({"Edge_Control", &edge});
  struct Case {
    float padding, thickness;
    float holeWidth, frameWidth;
  };
  for (const Case& look : {Case{18, 7, 120 + 18, 7}, Case{-5, -3, 120, 0}}) {
    guidance.focusPadding = look.padding;
    guidance.frameThickness = look.thickness;
    ASSERT_TRUE(guidance.StartGuidance("edge_control"));
    game.Step();
    const Rect target = edge.WorldRect();
    EXPECT_FLOAT_EQ(game.Find("QuestGuidanceOverlay/LeftBlocker").WorldRect().Width(), 0);
    EXPECT_FLOAT_EQ(game.Find("QuestGuidanceOverlay/BottomBlocker").WorldRect().Height(), 0);
    const Rect top = game.Find("QuestGuidanceOverlay/TopFrame").WorldRect();
    EXPECT_NEAR(top.Width(), look.holeWidth, 0.01f);
    EXPECT_NEAR(top.min.x, target.min.x, 0.01f);
    EXPECT_NEAR(game.Find("QuestGuidanceOverlay/LeftFrame").WorldRect().Width(), look.frameWidth, 0.01f);
  }
  game.Screenshot("guidance-at-the-edge");
  // A control that moves, as in a list that scrolls, has the hole with it on the next frame.
  game.Step(3);
  edge.SetPosition(edge.Position() + Vec2{300, 200});
  game.Step();
  EXPECT_NEAR(game.Find("QuestGuidanceOverlay/TopFrame").WorldRect().min.x, edge.WorldRect().min.x, 0.01f);
  EXPECT_NEAR(game.Find("QuestGuidanceOverlay/BottomFrame").WorldRect().min.y, edge.WorldRect().min.y, 0.01f);
  guidance.StopGuidance();
  // A bound control that is gone leads nowhere.
  edge.Destroy();
  game.Step();
  EXPECT_FALSE(guidance.StartGuidance("edge_control"));
  EXPECT_FALSE(OverlayShown());

  // A second guidance stops the first, and the last press lights the lobby again.
  ASSERT_TRUE(guidance.StartGuidance("edit_team"));
  EXPECT_EQ(guidance.ActiveTarget(), &game.Find("Button_Team"));
  game.Step();
  game.Press("Button_Team");
  game.Settle();
  EXPECT_FALSE(guidance.IsGuiding());
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(game.IsShown("EditTeamPanel"));
}

// A completion test may itself end the guidance or start another, when its step comes up or while its control is in
// the hole; the one that asked goes no further with its steps.
TEST_F(Guidance, ACompletionTestThatStopsOrReplacesTheGuidance) {
  const GuidedQuest craft{"meta_forge_craft", 4, 2, [](Stat& stat) { stat.metaCraftCount = 0; }, 5};
  SignInFor(craft);
  LobbyHooks& hooks = Engine::Find<ZiboLobbyController>()->hooks;
  struct Case {
    std::string next;
    bool whileShown;
  };
  for (const auto& [next, whileShown] :
       {Case{"", false}, Case{"edit_team", false}, Case{"", true}, Case{"edit_team", true}}) {
    SCOPED_TRACE(next + (whileShown ? " while shown" : " as it comes up"));
    bool asked = false;
    hooks.isGuidanceCraftTabSelected = {
        &Controller(), [&asked, next, whileShown](bool& selected) {
          const bool shown = Controller().CurrentStepIndex() == 2 && Controller().ActiveTarget() != nullptr;
          if (whileShown && !shown) return;
          if (std::exchange(asked, true)) return;
          next.empty() ? Controller().StopGuidance() : static_cast<void>(Controller().StartGuidance(next));
          selected = true;
        }};
    ASSERT_TRUE(Controller().StartGuidance(craft.key));
    game.Step();
    game.PressAt(Controller().ActiveTarget()->WorldRect().Center());
    game.Settle();
    game.PressAt(Controller().ActiveTarget()->WorldRect().Center());
    game.RunUntil([&asked] { return asked; });
    game.Settle();
    if (next.empty()) {
      EXPECT_FALSE(Controller().IsGuiding());
      EXPECT_EQ(Controller().CurrentStepIndex(), -1);
      EXPECT_FALSE(OverlayShown());
    } else {
      EXPECT_EQ(Controller().CurrentStepIndex(), 0);
      EXPECT_EQ(Controller().ActiveTarget(), &game.Find("Button_Team"));
      Controller().StopGuidance();
    }
    Engine::Find<ZiboLobbyController>()->HideOpenPanelsForGuidance();
    game.Settle();
  }
}

}  // namespace
}  // namespace wendle
