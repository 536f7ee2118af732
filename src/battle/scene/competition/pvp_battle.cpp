// One match of the tournament.
#include "battle/scene/battle_commands.h"
#include "battle/scene/battle_view.h"
#include "battle/scene/competition/competition_scenes.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "battle/scene/setup/creature_equipment.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/team/competition.h"
#include "session/zibo_session_helper.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// In game time. A match cannot be drawn, so when the time is up the healthier side wins.
constexpr int MATCH_SECONDS = 20 * 60;
// In game time as well: at the tournament's scale of 5 this is 0.8 real seconds.
constexpr float CELEBRATION_SECONDS = 4;

// With copies, since a team plays many matches.
SideSetup SideOfEntrant(const TeamObj& team) {
  SideSetup side{.playerName = team.accountWalletObj.OrEmpty().nickname};
  for (const Ref<Zibo>& zibo : team.zibos) side.zibos.push_back(zibo->Clone());
  // The cores are built from the copies, so this has to follow the loop that makes them.
  side.primalCores = BuildPrimalCoreListFromZibos(side.zibos);
  side.manaCores = BuildManaCoreListFromZibos(side.zibos);
  return side;
}

float HealthShare(const PlayerState& side) {
  // Shares make sides of different size comparable: 30 of 120 gives 0.25. The floor of 1 avoids a
  // division by zero.
  return static_cast<float>(side.currentHealth) / static_cast<float>(std::max(side.maxHealth, 1));
}

class PVPBattleController final : public Component, public WatchedBattleHost {
 public:
  BattleView* view = nullptr;

 private:
  void OnStart() override {
    const auto match = ZiboSessionHelper::Instance().competition.OrEmpty().GetCurrentMatch();
    // Without a match or the catalogue no battle can be set up. The bracket scene loads the
    // catalogue, or goes back to the start if there is no tournament.
    if (!match || !ZiboDatabaseHelper::IsLoaded())
      return ZiboTransitionController::LoadScene(Scene::COMPETITION_SIMULATION);

    const BattleSetup setup{.battleType = BattleType::SparArena,
                            .player1 = SideOfEntrant(*match->player1),
                            .player2 = SideOfEntrant(*match->player2)};
    Battle& battle = view->Prepare(setup, *this);
    // Set before Start, so that the computer has the first side from the opening move.
    battle.input1.isAuto = true;
    battle.Start();
    view->uiController->SyncLoadingUI(1, 1);
    StartRoutine(Referee());
  }

  Routine Referee() {
    Battle& battle = *view->GetBattle();
    // Looks once per game second, so a battle that ends early is noticed up to a second later.
    for (int left = MATCH_SECONDS; left > 0 && !battle.IsEnded(); --left) {
      view->uiController->SetTimerText(left / 60, left % 60);
      co_await Seconds(1);
    }
    battle.Close();

    const BattleState& state = battle.battleState;
    // A battle stopped by the clock has no loser, and the health shares decide. The comparison is
    // strict, so equal shares go to the second side.
    const bool firstWon =
        battle.Loser() ? battle.Loser() == &state.player2 : HealthShare(state.player1) > HealthShare(state.player2);
    // ShowOutcome is given the losing side.
    view->uiController->ShowOutcome(firstWon ? state.player2 : state.player1);
    // Recorded before the scene changes, because the bracket reads the result as it starts.
    ZiboSessionHelper::Instance().competition->UpdateMatchResult(firstWon ? 0 : 1);
    co_await Seconds(CELEBRATION_SECONDS);
    ZiboTransitionController::LoadScene(Scene::COMPETITION_SIMULATION);
  }
};

}  // namespace

void BuildPVPBattleScene(Node& root) {
  root.Add<PVPBattleController>().view = &BuildBattleView(root, BattleType::Arena, BattleCommands());
}

}  // namespace wendle
