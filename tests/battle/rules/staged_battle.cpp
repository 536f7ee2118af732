/*
 * Builds creatures and boards from short descriptions and runs a real battle one tick at a time
 * for the rule tests. Begin makes the battle from setup, so changes to setup count only before it,
 * and the methods that step or read the battle need it to have run. The fixture serves as the
 * battle's host and presenter, so texts that the battle displays arrive in shown. Begin and Apply
 * empty that list first, which leaves a test with the texts since its latest Apply.
 */
#include "staged_battle.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/rules/events/action_events.h"
#include "battle/rules/events/battle_event_helper.h"

namespace wendle {
namespace {

// The condition is tested before the first tick, so one that already holds costs no time. A
// condition still unmet after 10,000 ticks throws, which fails the test instead of hanging it.
template <class Condition>
void TickUntil(Battle& battle, Condition isMet) {
  for (int ticks = 0; !isMet(); ++ticks) {
    if (ticks == 10'000) throw std::runtime_error("The battle has stalled.");
    battle.Tick(1);
  }
}

}  // namespace

Ref<Zibo> MakeCreature(const CreatureSheet& sheet) {
  const auto zibo = MakeRef<Zibo>();
  zibo->id = sheet.id;
  zibo->level = sheet.level;
  zibo->ziboBase = MakeRef<ZiboBase>(ZiboBase{.baseHealth = sheet.health,
                                              .baseSpeed = sheet.speed,
                                              .baseSkill = sheet.skill,
                                              .baseMorale = sheet.morale,
                                              .baseAffinity = sheet.affinity});
  for (const ZiboSkillBase& skill : sheet.skills) {
    // Each skill is copied into a part of its own, so two skills on a sheet act as two separate
    // parts.
    const auto selected =
        MakeRef<ZiboSkill>(ZiboSkill{.ziboSkillBase = MakeRef<ZiboSkillBase>(skill), .isSelection = true});
    zibo->parts.push_back(MakeRef<Part>(Part{.calculated = true, .ziboSkill = selected}));
  }
  return zibo;
}

// The rows need at least one entry, equal widths and only the letters of "MSUP*".
GemGrid GridOf(const Picture& rows) {
  const int height = rows.size();
  GemGrid grid({.xCount = static_cast<int>(rows[0].size()), .yCount = height});
  for (const Cell cell : grid.Cells()) {
    // Cells count y from the bottom while a picture starts at the top: with six rows, y 0 reads
    // rows[5]. The letter's position in the string is its gem type, so M is 0 and * is 4.
    grid.Place(cell, GemColor::TypeOf(std::string_view("MSUP*").find(rows[height - 1 - cell.y][cell.x])));
  }
  return grid;
}

StagedBattle::StagedBattle() {
  setup.player1 = {"Hero", {MakeCreature({.id = "1"})}};
  setup.player2 = {"Foe", {MakeCreature({.id = "2"})}};
}

void StagedBattle::Begin() {
  shown.clear();
  // Building in place destroys any earlier battle, so references taken from it by Hero(), Foe() or
  // Board() no longer hold.
  battle.emplace(setup, BattleLinks{this, this}).Start();
  Settle();
  // These factors belong to the battle's own state, not to setup, so they can only be set once the
  // battle exists.
  for (PlayerState* side : {&Hero(), &Foe()}) {
    for (ZiboState& creature : side->zibos) {
      creature.accuracyFactor = 10;
      creature.criticalFactor = -1;
    }
  }
}

void StagedBattle::Stage(const Picture& rows) {
  Board().DropBoard(GridOf(rows));
  // Landing the gems and setting both flags by hand skips the fall, so Settle need not wait for an
  // animation.
  Board().LandAllGems();
  Board().isAnimating = false;
  Board().isReady = true;
  Settle();
}

void StagedBattle::Settle() {
  // A battle that has ended counts as settled even if its board is still moving, but its queue
  // must be empty too.
  TickUntil(*battle, [this] { return battle->Events().empty() && (!Board().isAnimating || battle->IsEnded()); });
}

void StagedBattle::RunUntil(std::string_view eventName) {
  const auto& events = battle->Events();
  // Emptiness is tested first because an empty queue has no front. The event is still queued on
  // return, so its effects may be yet to come.
  TickUntil(*battle, [&] { return !events.empty() && events.front()->Name() == eventName; });
}

void StagedBattle::Apply(const BattleActionResult& result) {
  shown.clear();
  // The result is copied into a shared object, so the queued event doesn't depend on the caller's
  // temporary.
  BattleEventHelper::EnqueueEvent<BattleActionEvent>(*battle, MakeRef<BattleActionResult>(result));
  Settle();
}

std::vector<std::string> StagedBattle::Logged() {
  std::vector<std::string> lines;
  // Only the running turn is read: once the turn passes, the list starts afresh.
  for (const EventStateLog& log : State().currentTurnState->events) {
    lines.push_back(fmt::format("{} {}>{} +[{}] -[{}] target-[{}]", log.eventType, log.sourcePlayerIndex,
                                log.targetPlayerIndex, fmt::join(log.resultPositiveSource, ","),
                                fmt::join(log.resultNegativeSource, ","), fmt::join(log.resultNegativeTarget, ",")));
  }
  return lines;
}

void StagedBattle::DisplayAction(std::string_view text, const PlayerState& side) {
  shown.push_back(fmt::format("{}:{}", side.playerIndex, text));
}

}  // namespace wendle
