#include "devserver/core/account.h"
#include "engine/ui/button.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/guidance/quest_guidance_controller.h"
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
                    GuidedQuest{"ismere_blessing", 1, 2, [](Stat& stat) { stat.blessingCount = 0; }, 1},
                    GuidedQuest{"edit_team", 1, 3, [](Stat& stat) { stat.highestZiboLevel = 1; }, 1},
                    GuidedQuest{"inventory_chest", 2, 1, [](Stat& stat) { stat.primalChestOpened = 0; }, 4},
                    GuidedQuest{"edit_team_equip_primal", 2, 2, [](Stat& stat) { stat.equipPrimalCount = 0; }, 7},
                    GuidedQuest{"train_skill", 2, 3, [](Stat& stat) { stat.highestPartLevel = 1; }, 4, Untrained},
                    GuidedQuest{"primal_forge", 3, 1, [](Stat& stat) { stat.highestPrimalGrade = 0; }, 1},
                    GuidedQuest{"primal_forge_upgrade", 3, 2, [](Stat& stat) { stat.highestPrimalGrade = 0; }, 4},
                    GuidedQuest{"primal_forge_salvage", 3, 3, [](Stat& stat) { stat.salvagePrimalCount = 0; }, 4},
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

}  // namespace
}  // namespace wendle
