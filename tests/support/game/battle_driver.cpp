/*
 * Brings the session into the state that a battle type needs, has the lobby controller open the
 * battle, and then works on the live battle state. Launch needs a signed-in player in the lobby,
 * and the methods that read the battle need its scene to be loaded. Time passes only through the
 * Game it was given, which must outlive it.
 */
#include "support/game/battle_driver.h"

#include "api/api_helper.h"
#include "api/boss_raid_api.h"
#include "battle/rules/ai/move_search.h"
#include "battle/scene/battle_view.h"
#include "battle/scene/board/board_view.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/setting_controllers.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// Looked up anew on each call, as is the view below, so the driver keeps no reference into a scene
// that has since been replaced.
ZiboLobbyController& Lobby() { return *Handle(Engine::Find<ZiboLobbyController>()); }
BattleView& View() { return *Handle(Engine::Find<BattleView>()); }

}  // namespace

BattleDriver::BattleDriver(Game& game) : game_(game) { game.platform.preferences.SetInt(SettingKey::HIDE_TIPS, 1); }

void BattleDriver::Launch(BattleType battleType, int stageNo) {
  // Read before the type is known, so the default team needs a second member even for battles that
  // do not use it.
  const std::string soloZiboId = ZiboSessionHelper::GetDefaultTeamZibos().at(1)->id;
  switch (battleType) {
    case BattleType::WildHunt:
      // The stage number matters only here; the other types ignore it.
      ZiboSessionHelper::SetZiboStage(ZiboDatabaseHelper::GetZiboStage(stageNo));
      return Lobby().InitiateBattle();
    case BattleType::BossRaid: return LaunchRaid();
    case BattleType::Arena: return Lobby().InitiateArena(nullptr);
    case BattleType::ChallengeDojo: ChooseDojo(); return Lobby().InitiateChallengeDojoSolo(soloZiboId, nullptr);
    case BattleType::SparDojo: ChooseDojo(); return Lobby().InitiateSparDojoSolo(soloZiboId);
    case BattleType::SparArena: return Lobby().InitiateSparArena();
  }
}

void BattleDriver::Start(BattleType battleType, int stageNo) {
  Launch(battleType, stageNo);
  // A scene that does not come has already failed the test inside RunUntilScene. AwaitTurn would
  // then ask for a battle that is not there.
  if (game_.RunUntilScene(Scene::BATTLE)) AwaitTurn();
}

void BattleDriver::StartEndless(BattleType battleType) {
  Start(battleType);
  game_.Press("Button_Fast");
  game_.Press("Button_Auto");
  // Start must have brought the battle up by now, since GetBattle throws before that.
  BattleState& state = GetBattle().battleState;
  for (PlayerState* side : {&state.player1, &state.player2}) side->SetHealthPool(999'999'999, 999'999'999);
}

bool BattleDriver::AwaitTurn() {
  // The limit is 120 s of test time, which is 7200 frames at the usual length.
  return game_.RunUntil([this] { return GetBattle().input1.IsActive(); }, 120);
}

Battle& BattleDriver::GetBattle() const {
  // A call that comes too early ends in a readable error and not in a null dereference.
  if (!View().GetBattle()) throw std::logic_error("The battle has not been loaded");
  return *View().GetBattle();
}

Vec2 BattleDriver::PlaceOf(Cell cell) const { return View().board->WorldPositionOf(cell); }

// Throws when the search finds no move on the board.
GemSwap BattleDriver::BestMove() const { return AutoFindBestMove(GetBattle().battleState.board, {1, 1, 1, 2}).value(); }

void BattleDriver::Decide(bool playerWins) {
  BattleState& state = GetBattle().battleState;
  PlayerState& loser = playerWins ? state.player2 : state.player1;
  // The health is gone before the end is initiated, so that the end finds the state a last hit
  // would leave. Decide(true) makes player2 the loser.
  loser.currentHealth = 0;
  GetBattle().InitiateEndGame(loser);
}

void BattleDriver::ChooseDojo() {
  game_.Await(APIHelper::GetGymListService);
  // The list is there only after the awaited call, and the second gym in it is taken.
  ZiboSessionHelper::SetTrainingGym(APIHelper::Instance().getGymListResponse->GetGymList().at(1));
}

void BattleDriver::LaunchRaid() {
  IBossRaidApi& raids = BossRaidApiProvider::Current();
  const std::string accountId = ZiboSessionHelper::GetAccountWalletId();
  // The raid's id comes from the refreshed board, so this call has to be answered before the
  // attack can be requested.
  game_.Await([&](Callback done) { raids.RefreshBoard(accountId, done); });
  const std::string raidId = raids.BoardResponse()->data->GetBoardRaids().at(0)->id;
  game_.Await([&](Callback done) {
    raids.Initiate(BossRaidAttackRequest(accountId, raidId, ZiboSessionHelper::GetDefaultTeam()->id), done);
  });

  const Ref<BossRaidData> start = raids.InitiateResponse()->data;
  const Ref<Zibo> boss = ZiboDatabaseHelper::GetMonsterById(start->bossRaidBase->monsterID);
  ZiboSessionHelper::SetBossRaid();
  ZiboSessionHelper::SetBossRaidContext(start);
  ZiboSessionHelper::SetBattleSession(start->battleSession);
  // The stage is made up on the spot with the boss as its one monster. All of the session must be
  // set before LoadBattle, which is given nothing itself.
  ZiboSessionHelper::SetZiboStage(MakeRef<ZiboStage>(ZiboStage{.monsters = {boss}}));
  Lobby().LoadBattle();
}

}  // namespace wendle
