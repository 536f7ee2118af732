/*
 * Draws teams, equipment and rules from the game's generator, then starts and ticks battles
 * between two computer players. RandomArenaSetup makes two full teams, and RandomSetup takes such
 * a setup and roughens it. Creatures are completed from the catalogue, so a BattleCatalogue has to
 * be in place before a setup is drawn. To repeat a setup, call SeedChance with the same seed first
 * and then make the same calls in the same order.
 */
#include "support/battle/random_battle.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "base/random.h"
#include "base/text.h"
#include "support/battle/battle_catalogue.h"
#include "support/battle/equipment.h"

// The order of the draws decides the battle, so two of them share an expression only inside braces.
namespace wendle {
namespace {

constexpr int PARTS_PER_CREATURE = 6;
constexpr int MAX_TICKS = 5'000'000;

// Both ends can come up: the generator's upper bound is exclusive, hence the added one.
int Between(int low, int high) { return Chance::Game().Int(low, high + 1); }
bool OneIn(int cases) { return Between(1, cases) == 1; }

// Draws by underlying value, so the enumerators from first to last must follow one another without
// gaps.
template <NamedEnum E>
E Between(E first, E last) {
  return static_cast<E>(Between(static_cast<int>(first), static_cast<int>(last)));
}

Ref<Zibo> RandomCreature(int level) {
  const auto zibo = MakeRef<Zibo>();
  zibo->id = std::to_string(Between(1, 9999));
  zibo->type = EnumName(Between(ZiboClass::Plant, ZiboClass::Dawn));
  zibo->level = level;
  zibo->spiritGrade = Between(0, 3);
  for (int i = 0; i < PARTS_PER_CREATURE; ++i) {
    zibo->parts.push_back(MakeRef<Part>(Part{BattleCatalogue::PartId(Between(0, BattleCatalogue::PART_COUNT - 1))}));
  }
  // The parts carry nothing but their ids until this call attaches the catalogue's data to them.
  ZiboDatabaseHelper::FetchDatabase(std::vector{zibo});
  return zibo;
}

// Always with some damage: two sides that cannot hurt each other play until the deadline, which is the scene's.
Ref<PrimalCoreObj> RandomPrimalCore() {
  // Drawn into a variable because the factor depends on it. When it is Damage itself, the core
  // simply holds two Damage effects.
  const auto extra = Between(PrimalEffectType::Damage, PrimalEffectType::StealRandom);
  const auto core = MakePrimalCore(
      {{extra, extra <= PrimalEffectType::BreakShield ? 0.15f : 0.7f}, {PrimalEffectType::Damage, 0.25f}});
  if (OneIn(2)) {
    core->primalEnchantBase =
        MakeEnchant(EnumName(Between(PrimalEnchantType::BreakMoon, PrimalEnchantType::BreakRandom)), 2);
  }
  return core;
}

Ref<ManaCoreObj> RandomManaCore() {
  using enum ManaCoreEffectType;
  // Drawn in a statement of its own, since the order in which function arguments are evaluated is
  // unspecified. The draws in the braces below run from left to right.
  const char* color = std::array{"Moon", "Star", "Sun", "All"}[Between(0, 3)];
  return MakeManaCore(
      color,
      {{Between(GainStar, GainRandom), 0, 4}, {Between(Damage, Shield), 5, 0.1f}, {Between(Damage, Shield), 15, 0.3f}});
}

Ref<MetaObj> RandomCrystal() {
  using enum MetaTraitType;
  const MetaTraitType trait = Between(IncHealth, IncPower);
  // Kinds from IncMaxHealth to IncDefenseRate get a tenth, and the others a flat 6.
  const bool isRate = trait >= IncMaxHealth && trait <= IncDefenseRate;
  return MakeCrystal({{trait, isRate ? 0.1f : 6}, {Between(MightSurge, Assassin), 0.2f}});
}

// One number from 0 to 3 for each colour, then a last one from 0 to 2, parted by colons. With
// three colours, draws of 2, 0, 3 and 1 give "2:0:3:1".
std::string RandomConfig() {
  if (OneIn(5)) return "null";
  std::string config;
  for (int color = 0; color < GemColor::COUNT; ++color) config += std::to_string(Between(0, 3)) + ":";
  return config + std::to_string(Between(0, 2));
}

SideSetup RandomTeam(const std::string& name, int level) {
  SideSetup side{.playerName = name, .skills = "null,null,null"};
  for (int slot = 0; slot < PlayerState::SLOT_COUNT; ++slot) {
    side.zibos.push_back(RandomCreature(level));
    side.primalCores.push_back(RandomPrimalCore());
    side.manaCores.push_back(RandomManaCore());
    side.metas.push_back(RandomCrystal());
  }
  return side;
}

// Takes creatures and equipment away from a full team, and turns some of the rest into monsters.
void Roughen(SideSetup& side) {
  // This slot is exempt from the removal below, so a team never ends up without a creature.
  const int keptSlot = Between(0, PlayerState::SLOT_COUNT - 1);
  std::vector<std::string> configs;
  for (int slot = 0; slot < PlayerState::SLOT_COUNT; ++slot) {
    // Needs a creature in every slot. The reference must not be used once the slot has been
    // cleared further down.
    Zibo& zibo = *side.zibos[slot];
    zibo.isMonster = OneIn(4);
    if (zibo.isMonster) zibo.turns = Between(1, 3);
    if (slot != keptSlot && OneIn(4)) side.zibos[slot] = nullptr;
    if (OneIn(2)) side.primalCores[slot] = nullptr;
    if (OneIn(2)) side.manaCores[slot] = nullptr;
    if (OneIn(3)) side.metas[slot] = nullptr;
    // Drawn for an emptied slot too, so that the position in the joined text remains the slot's
    // number.
    configs.push_back(RandomConfig());
  }
  side.configs = Join(configs, ",");
}

ModeBaseObj RandomMode() {
  using enum ModeType;
  const ModeType type = Between(Headstrong, ManaSwap);
  // A draw of 4 becomes 0.4 for these types and 1.4 for the rest, so a share stays between 0.1 and
  // 1.
  const bool isShare = type == Weakstart || type == Nullshield || type == Bloodmoon || type == ManaVoid;
  return {.type = EnumName(type), .factor = Between(1, 10) * (isShare ? 0.1f : 0.35f)};
}

}  // namespace

void SeedChance(std::uint64_t seed) { Chance::Game() = Random(seed); }

BattleSetup RandomArenaSetup() {
  // Drawn once, so that both teams have the same level.
  const int level = Between(1, 40);
  return {BattleType::Arena, RandomTeam("Attacker", level), RandomTeam("Defender", level)};
}

BattleSetup RandomSetup() {
  BattleSetup setup = RandomArenaSetup();
  setup.battleType = Between(BattleType::WildHunt, BattleType::SparArena);
  Roughen(setup.player1);
  Roughen(setup.player2);
  // The count is drawn once, before the loop. The same mode may come up more than once.
  for (int modes = Between(0, 3); modes > 0; --modes) setup.gameModes.push_back(RandomMode());
  setup.raid.maxHp = OneIn(2) ? std::numeric_limits<int>::max() : 50'000;
  // Never above maxHp, whichever of its two values was chosen.
  setup.raid.remainingHp = Between(0, 50'000);
  return setup;
}

void StartComputerBattle(Battle& battle, AIType player1, AIType player2) {
  battle.input1.isAuto = battle.input2.isAuto = true;
  battle.input1.computer.aiType = player1;
  battle.input2.computer.aiType = player2;
  battle.Start();
}

void PlayToEnd(Battle& battle, float deltaTime) {
  // IsEnded is asked before the limit, so a battle that ends on the very last allowed tick still
  // passes.
  for (int ticks = 0; !battle.IsEnded(); ++ticks) {
    if (ticks == MAX_TICKS) throw std::runtime_error("The battle does not end.");
    battle.Tick(deltaTime);
  }
}

}  // namespace wendle
