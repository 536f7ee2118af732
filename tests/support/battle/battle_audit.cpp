/*
 * Plays whole battles between two computer players without a screen and checks the rules of the
 * game after every tick. The first broken rule throws and so ends the battle. The audit is also
 * handed to the battle as its listener, and from those calls it notes which modes, effects and
 * perks really came into play. NoteSetup adds what acts from the start, before any call could
 * announce it.
 */
#include "support/battle/battle_audit.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/text.h"
#include "battle/rules/events/trigger_events.h"
#include "support/battle/random_battle.h"

namespace wendle {
namespace {

// These bounds turn a battle that hangs into a failure: the first catches a turn that never ends,
// the second a battle that never does.
constexpr int MAX_TICKS_PER_TURN = 50'000;
constexpr int MAX_TURNS = 5'000;

void Require(bool holds, const char* rule) {
  if (!holds) throw std::runtime_error(std::string("Broken rule: ") + rule);
}

void CheckSide(const PlayerState& side) {
  Require(side.currentHealth >= 0 && side.currentHealth <= side.maxHealth, "health lies between 0 and its maximum");
  Require(side.currentShield >= 0 && side.currentShield <= side.maxShield, "the shield lies between 0 and its cap");
  Require(std::ranges::min(side.resources) >= 0, "no stock is negative");
}

void CheckBoard(const BoardState& board) {
  CellSet taken;
  for (const GemState& gem : board.Gems()) {
    const CellSet cell = CellSet::Of(gem.GetCell());
    // The grid keeps sets of cells by gem type beside the list of gems, and the two must agree.
    Require(board.Grid().GetGemsByType(gem.gemObject.gemType).Overlaps(cell), "the grid knows every gem");
    Require(!taken.Overlaps(cell), "a cell holds one gem");
    taken |= cell;
  }
  // Asked for Random, the grid gives the cells of all gems. Equality finds a cell that the grid
  // still holds after its gem is gone, which the loop can't see.
  Require(taken == board.Grid().GetGemsByType(ZiboGemType::Random), "the grid knows no other gem");
  Require(taken.Without(board.Grid().Cells()).IsEmpty(), "gems lie on the board");
}

void CheckInput(Battle& battle, const PlayerState& side) {
  // The rules below hold only while a side may move. During the events in between, gems may be
  // falling and the board may have gaps.
  if (!battle.InputOf(side).IsActive()) return;
  const BoardState& board = battle.battleState.board;
  Require(!battle.IsEnded() && &side == battle.battleState.currentPlayer, "only the current side may move");
  Require(board.isReady && !board.isAnimating, "a move starts from a board at rest");
  // CheckBoard has already shown that no two gems share a cell and that none lies outside, so
  // equal counts mean that every cell is filled.
  Require(std::ranges::count(board.Gems(), true, &GemState::isFloored) == board.Grid().Cells().Count(),
          "the board is full");
  Require(board.Grid().CheckValidBoard(), "the board has a move and no run");
  for (const auto& event : battle.Events()) {
    Require(event->Status() == BattleEventStatus::Completed, "nothing is left to happen when a side may move");
  }
}

void CheckRules(Battle& battle) {
  Require(!battle.HasFailed(), "no event fails");
  // Comes before CheckInput, whose count of the gems relies on it.
  CheckBoard(battle.battleState.board);
  for (const PlayerState* side : {&battle.battleState.player1, &battle.battleState.player2}) {
    CheckSide(*side);
    CheckInput(battle, *side);
  }
}

}  // namespace

void BattleAudit::Play(const BattleSetup& setup, AIType player1, AIType player2) {
  Battle battle(setup, {this, this, this});
  // Points to a local, so the listener calls may use it only while Play runs.
  battle_ = &battle;
  isOver_ = false;
  NoteSetup();
  StartComputerBattle(battle, player1, player2);

  const BattleState& state = battle.battleState;
  for (int turn = 0, ticks = 0; !isOver_; ++ticks) {
    // `turn` takes over the current count, and the ticks start again whenever it has changed. If
    // the count goes from 3 to 4 after 200 ticks, `turn` becomes 4 and `ticks` 0, so the limit
    // holds for each turn by itself.
    if (std::exchange(turn, state.turnCount) != state.turnCount) ticks = 0;
    Require(ticks < MAX_TICKS_PER_TURN && turn < MAX_TURNS, "the battle moves on");
    battle.Tick(HEADLESS_TICK);
    // Only the event at the front is noted, after the tick has run.
    if (!battle.Events().empty()) eventKinds_.insert(battle.Events().front()->Name());
    CheckRules(battle);
  }
  Require(battle.Loser() && battle.Loser()->currentHealth == 0, "the loser has no health left");
  // The count equals the number of finished turns: a battle that ends with a count of 7 has 7
  // logs, and the turn that decided it has none.
  Require(std::ssize(state.turnStateLogs) == state.turnCount, "every turn but the last is logged");
}

void BattleAudit::NoteSetup() {
  const BattleState& state = battle_->battleState;
  for (const ModeBaseObj& mode : state.gameModes) Note("mode", ParseEnum<ModeType>(mode.type));
  for (const PlayerState* side : {&state.player1, &state.player2}) {
    for (const ZiboState& creature : side->Creatures()) NoteSetup(*creature.zibo);
  }
}

// What acts before the first turn, merely by being there.
void BattleAudit::NoteSetup(const Zibo& zibo) {
  for (const Ref<Part>& part : zibo.parts) {
    const auto skill = part->GetZiboSkillBase(zibo.isMonster);
    for (const auto& effect : skill->passiveEffects) Note("passive", effect.passiveEffectType);
  }
  if (const auto crystal = zibo.GetMetaObj()) {
    for (const MetaTraitObj& trait : crystal->traits) Note("crystal", trait.GetMetaTraitType());
  }
  if (!zibo.manaCore) return;
  for (const auto& effect : zibo.manaCore->GetManaCoreEffectBases()) {
    // Other mana effects are noted when they are cast, in ShowEffect, so one that never fires
    // isn't counted as seen.
    if (effect->IsStartGainEffect()) Note("mana", effect->GetEffectType());
  }
}

// A perk announces itself by its name and a number.
void BattleAudit::DisplayAction(std::string_view text, const PlayerState&) {
  // Cuts the number off at the last space and closes up the rest: "Iron Skin 5" becomes
  // "IronSkin".
  const std::string name = ReplaceAll(text.substr(0, text.rfind(' ')), " ", "");
  // Other texts are displayed in the same way, so one that names no perk is passed over.
  if (const auto perk = TryParseEnum<MetaTraitType>(name, LetterCase::Ignore)) Note("crystal", *perk);
}

void BattleAudit::ShowEffect(const ZiboState& slot, SlotEffect effect) {
  if (effect != SlotEffect::SkillCast) return;
  for (const auto& active : slot.GetActiveSkillEffects()) Note("cast", active.activeEffectType);
  for (const auto& mana : slot.GetManaCoreActiveEffects()) Note("mana", mana->GetEffectType());
}

void BattleAudit::Animate(const ZiboState& creature, CreatureAnimation) {
  // The call itself doesn't say why the creature moves. The event at the front does, and unless it
  // is a trigger event there is nothing to note.
  const auto* trigger = dynamic_cast<const TriggerEvent*>(battle_->Events().front().get());
  if (!trigger) return;
  for (const Ref<Part>& part : creature.zibo->parts) {
    for (const auto& effect : part->ziboSkill->ziboSkillBase->triggerEffects) {
      // A skill counts as woken only if it is on cooldown and waits for this kind of event. A
      // matching skill that is still ready did not act.
      if (!part->ziboSkill->onCooldown || effect.triggerEventType != trigger->Type()) continue;
      Note("woken by", effect.triggerEventType);
      Note("trigger", effect.triggerEffectType);
    }
  }
}

void BattleAudit::Explode(const GemExplosion& explosion, std::optional<GemSwap>) {
  const ZiboState* mover = battle_->battleState.currentZibo;
  if (!explosion.GemsHitBy(BlastKind::Enchant).IsEmpty()) {
    Note("enchant", ParseEnum<PrimalEnchantType>(mover->GetPrimalEnchantBase()->type));
  }
  // Primal effects are noted only for an explosion that gathers at least one POWER gem.
  if (!mover || explosion.AccumulateGems()[GemColor::POWER] == 0) return;
  for (const auto& effect : mover->GetPrimalEffectBases()) Note("primal", effect->GetEffectType());
}

}  // namespace wendle
