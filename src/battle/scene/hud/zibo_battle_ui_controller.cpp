/*
 * Passes the battle's state on to the HUD's parts: the field, panel and cards of both sides, the
 * timer, switches and popups. LoadZiboImages has to run first, since it stores the battle that the
 * Sync methods read and builds the creatures' views; SyncStaticUI then sets names and icons, and
 * SyncVariableUI rewrites what changes during play. State flows from the battle to the views,
 * except that a card of the left side can ask input1 to cast.
 */
#include "battle/scene/hud/zibo_battle_ui_controller.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "battle/rules/battle.h"
#include "battle/scene/hud/creature_popup.h"
#include "battle/scene/hud/game_mode_panel.h"
#include "battle/scene/raid_damage.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/raid/boss_raid.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Formation = TeamField::Formation;

// A spar in the arena shows the same icon id as player 1's panel. Battle types without a case, a
// boss raid among them, get the wild hunt picture.
std::string OpponentIcon(BattleType battleType) {
  switch (battleType) {
    case BattleType::Arena:
      return ProfileSprite(ZiboSessionHelper::GetDefArenaProfile()->AccountWallet.OrEmpty().profileIconId);
    case BattleType::SparArena: return ProfileSprite(ZiboSessionHelper::GetProfileIconId());
    case BattleType::ChallengeDojo:
    case BattleType::SparDojo: return "Battle/DojoIcon";
    default: return "Battle/WildHuntIcon";
  }
}

void ShowSwitch(Button& button, bool isDisabled, bool isOn) {
  button.SetInteractable(!isDisabled);
  // A disabled switch is quiet even while its mode is on.
  SetTone(button, isOn && !isDisabled ? Tone::Confirm : Tone::Quiet);
}

}  // namespace

void ZiboBattleUIController::LoadZiboImages(Battle& battle) {
  battle_ = &battle;
  const BattleState& state = battle.battleState;
  const bool isSolo = state.battleType == BattleType::ChallengeDojo || state.battleType == BattleType::SparDojo;
  const Formation formation = isSolo ? Formation::Solo : Formation::Team;
  LoadSide(state.player1, formation);
  if (state.battleType != BattleType::BossRaid) return LoadSide(state.player2, formation);

  const std::string& image = state.player2.zibos[0].zibo->image;
  // ShowCreature looks up this same chimera, so the check comes before anything of the boss is
  // built. On failure the right side stays empty, though player 1's is already loaded.
  if (!ZiboDatabaseHelper::GetChimera(image))
    return Log::Error("Boss Raid chimera is missing for monster image: " + image);
  LoadSide(state.player2, Formation::RaidBoss);
}

void ZiboBattleUIController::LoadSide(const PlayerState& player, Formation formation) {
  SideViews& views = ViewsOf(player);
  views.field.ShowCreatures(player, formation);
  for (const ZiboState& slot : player.Creatures()) {
    // The handlers keep this address beyond the loop, so the player's creature states must stay in
    // place as long as the cards.
    const ZiboState* creature = &slot;
    const Handler showInfo{this, [this, creature] { creaturePopup->SetPopupZibo(*creature); }};
    const Handler castSkill{this, [this, creature] { battle_->input1.TryCast(*creature); }};
    // Cards on the right get an empty handler for casting, but still one for the info popup.
    views.cards.emplace_back(views.cardRow, slot, showInfo, SideOf(player) == Side::Left ? castSkill : Handler());
  }
}

void ZiboBattleUIController::SyncStaticUI() {
  const BattleState& state = battle_->battleState;
  ViewsOf(state.player1)
      .panel.ShowPlayer(state.player1.playerName, ProfileSprite(ZiboSessionHelper::GetProfileIconId()));
  ViewsOf(state.player2).panel.ShowPlayer(state.player2.playerName, OpponentIcon(state.battleType));
}

void ZiboBattleUIController::RefreshGameModes(const GameModes& modeBaseList) {
  gameModePanel->RefreshGameModes(modeBaseList);
}

void ZiboBattleUIController::SyncLoadingUI(int count, int maxCount) {
  loadingController->SetLoadCount(count, maxCount);
}

void ZiboBattleUIController::SetTimerText(int minutes, int seconds) {
  // 01:00 is still in the plain colour, and 00:59 is red.
  timerText->SetText(Format("{0:00}:{1:00}", minutes, seconds)).SetColor(minutes < 1 ? Palette::RED : Palette::TEXT);
}

void ZiboBattleUIController::UpdateAutoBattle(bool isDisabled, bool isAuto) {
  ShowSwitch(*autoBattleButton, isDisabled, isAuto);
}

void ZiboBattleUIController::UpdateBlitzMode(bool isDisabled, bool isBlitz) {
  ShowSwitch(*blitzModeButton, isDisabled, isBlitz);
}

void ZiboBattleUIController::FinalizeBossDamageCounter() {
  // The last damage is written before the flag is set, as SyncBossDamageCounter does nothing
  // afterwards.
  SyncBossDamageCounter();
  bossDamageCounterFinalized_ = true;
}

void ZiboBattleUIController::ShowOutcome(const PlayerState& loser) {
  ClosePopups();
  ViewsOf(loser).field.Faint();
  ViewsOf(loser.Opponent()).field.Celebrate();
}

bool ZiboBattleUIController::IsPopup() const { return std::ranges::any_of(popups, &Node::IsActiveInHierarchy); }

void ZiboBattleUIController::ClosePopups() {
  for (Node* popup : popups) LobbyUiTransitionUtility::Hide(popup);
}

void ZiboBattleUIController::DisplayErrorMessage(std::string_view message) {
  errorMessageText->SetText(message);
  LobbyUiTransitionUtility::Show(errorMessagePanel);
}

void ZiboBattleUIController::HideErrorMessage() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(errorMessagePanel);
}

void ZiboBattleUIController::DisplayConnectingPanel() { LobbyUiTransitionUtility::Show(connectingPanel); }

void ZiboBattleUIController::HideConnectingPanel() { LobbyUiTransitionUtility::Hide(connectingPanel); }

// There is nothing to draw before the battle has worked out its sides.
void ZiboBattleUIController::SyncVariableUI() {
  if (!battle_ || battle_->battleState.turnSequence.empty()) return;
  SyncSide(battle_->battleState.player1);
  SyncSide(battle_->battleState.player2);
  SyncBossDamageCounter();
  SyncTurnText();
}

void ZiboBattleUIController::SyncSide(const PlayerState& player) {
  // A raid's boss is measured against the health that all its attackers share.
  const bool isRaidBoss = battle_->battleState.battleType == BattleType::BossRaid && SideOf(player) == Side::Right;
  const int sharedHealth = isRaidBoss ? ZiboSessionHelper::GetBossRaidContext().OrEmpty().GetMaxHp() : 0;
  // A missing raid context gives 0, and the boss's own maximum is used instead.
  const int maxHealth = sharedHealth > 0 ? sharedHealth : player.maxHealth;

  SideViews& views = ViewsOf(player);
  views.panel.SyncResourcesNumbers(player.resources);
  // With a maximum of 1000, a current health of -50 shows as 0 and one of 1200 as 1000.
  views.panel.SyncHealthNumbers(std::max(std::min(player.currentHealth, maxHealth), 0), maxHealth,
                                player.currentShield);
  for (CreatureCard& card : views.cards) card.Sync(battle_->input1.CanCast(card.Creature()));
}

void ZiboBattleUIController::SyncBossDamageCounter() {
  // Outside a raid InitializeBossDamageCounter has switched the root off, which ends the call
  // here. Testing the root's own flag, not its parents', keeps the number current while a parent
  // is hidden.
  if (bossDamageCounterFinalized_ || !bossDamageCounterRoot->IsActiveSelf()) return;
  const int damage = GetCurrentBossRaidDamage(battle_->battleState, ZiboSessionHelper::GetBossRaidContext());
  bossDamageCounterText->SetText(FormatCount(damage));
}

// The combo count takes its place while gems are bursting.
void ZiboBattleUIController::SyncTurnText() {
  const bool ours = battle_->input1.IsActive();
  // With neither input active the text is hidden. It also stays hidden while comboText_ holds a
  // combo text, and the first sync after the handle is empty brings it back if a turn is on.
  turnText->SetActive((ours || battle_->input2.IsActive()) && !comboText_);
  turnText->SetText(ours ? "YOUR TURN" : "ENEMY TURN").SetColor(ours ? Palette::GOLD : Palette::MUTED);
}

}  // namespace wendle
