// Whole battles between computer players.
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/numbers.h"
#include "base/random.h"
#include "battle/rules/record/battle_record.h"
#include "support/battle/battle_audit.h"
#include "support/battle/battle_catalogue.h"
#include "support/battle/random_battle.h"

namespace wendle {
namespace {

class WholeBattles : public testing::Test {
  BattleCatalogue catalogue_;
};

// Set WENDLE_SOAK_BATTLES for a longer run.
int SoakBattleCount() {
  // getenv returns null for a variable that is not set, so empty text takes its place; where
  // ParseInt finds no number, 300 battles are played.
  const char* count = std::getenv("WENDLE_SOAK_BATTLES");
  return ParseInt(count ? count : "").value_or(300);
}

template <NamedEnum E>
void ExpectEveryKind(const BattleAudit& audit, const std::string& role) {
  // The kinds come from the enum itself, so one that is added later has to be met as well.
  for (const E kind : KindsOf<E>()) EXPECT_TRUE(audit.HasSeen(role, EnumName(kind))) << role << " " << EnumName(kind);
}

TEST_F(WholeBattles, KeepTheRulesAfterEveryStepAndMeetEveryKindOfEffect) {
  // One audit gathers over all the battles, so the checks after the loop need enough of them to
  // pass.
  BattleAudit audit;
  for (int seed = 1; seed <= SoakBattleCount(); ++seed) {
    // Seeding comes before RandomSetup, so the seed named in a failure brings back the same setup.
    SeedChance(seed);
    // The two remainders go through all nine pairings in any nine seeds: seed 1 gives 1 and 0,
    // seed 5 gives 2 and 1.
    const auto player1 = static_cast<AIType>(seed % 3);
    const auto player2 = static_cast<AIType>(seed / 3 % 3);
    ASSERT_NO_THROW(audit.Play(RandomSetup(), player1, player2)) << "seed " << seed;
  }
  EXPECT_THAT(audit.EventKinds(), testing::SizeIs(25));
  ExpectEveryKind<ActiveSkillEffectType>(audit, "cast");
  ExpectEveryKind<ActiveSkillEffectType>(audit, "trigger");
  ExpectEveryKind<TriggerEventType>(audit, "woken by");
  ExpectEveryKind<PassiveSkillEffectType>(audit, "passive");
  ExpectEveryKind<PrimalEffectType>(audit, "primal");
  ExpectEveryKind<PrimalEnchantType>(audit, "enchant");
  ExpectEveryKind<ManaCoreEffectType>(audit, "mana");
  ExpectEveryKind<MetaTraitType>(audit, "crystal");
  ExpectEveryKind<ModeType>(audit, "mode");
}

std::string RecordOf(int seed, AIType aiType, BattleLinks links = {}, float deltaTime = HEADLESS_TICK) {
  SeedChance(seed);
  Battle battle(RandomSetup(), links);
  StartComputerBattle(battle, aiType, aiType);
  PlayToEnd(battle, deltaTime);
  return EncodeBattleRecord(battle.battleState);
}

// The same digest holds in every build. It changes with the rules, the test catalogue and the creature's JSON form;
// after such a change, take the new one from the failure.
TEST_F(WholeBattles, OneSeedGivesOneRecord) {
  std::string records;
  // A change in any one of the ten records changes the digest, which does not tell the seed.
  for (int seed = 1; seed <= 10; ++seed) records += RecordOf(seed, AIType::Hard);
  EXPECT_EQ(HexEncode(Sha256(records)), "84a303a0e631147936721d26bb0367c2bfe6a29c9edc7970f2e59684ca64bc30");
}

// Takes its time as a screen does, and lands the gems in no particular order.
class SlowView : public BattleHost, public GemMotion {
  // Both are longer than the 0.1 tick this view is run with, so an event lasts over several ticks.
  EventDurations GetEventDurations() const override { return {0.2f, 0.4f}; }
  void Drop(const GemState& gem, int) override { Launch(gem); }
  void Loosen(const GemState& gem) override { Launch(gem); }
  void Swap(const GemState& moved, const GemState& other) override {
    Launch(moved);
    Launch(other);
  }
  void Advance(BoardState& board, float) override {
    // Flights are counted in ticks, not in time. Landed ones are erased after the loop, since
    // erasing the current entry inside it would invalidate the iterator.
    for (auto& [id, ticksLeft] : flights_) {
      if (--ticksLeft == 0) board.Land(id);
    }
    std::erase_if(flights_, [](const auto& flight) { return flight.second == 0; });
  }
  // These extra draws must not shift the battle's own, or the watched record would differ. The
  // range starts at 1 because a flight of 0 would go to -1 at the first count and never land.
  void Launch(const GemState& gem) { flights_[gem.id] = Chance::Effects().Int(1, 20); }

  std::map<GemId, int> flights_;
};

TEST_F(WholeBattles, WatchingABattleDoesNotChangeIt) {
  for (int seed = 1; seed <= 3; ++seed) {
    SlowView view;
    const std::string watched = RecordOf(seed, AIType::Normal, {.host = &view, .motion = &view}, 0.1f);
    // Compared inside EXPECT_TRUE, so a failure prints the seed and not two whole records.
    EXPECT_TRUE(watched == RecordOf(seed, AIType::Normal)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace wendle
