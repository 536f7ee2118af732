// Battles that run long, as a player leaves one running on AUTO and FAST, are reported over real sockets with their
// whole record, which grows with every turn.
#include <gtest/gtest.h>

#include "base/encoding.h"
#include "base/record_json.h"
#include "battle/rules/record/battle_record.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"
#include "support/game/game.h"

namespace wendle {
namespace {

constexpr std::size_t LONG_RECORD_BYTES = 200'000;

struct LongRoad {
  BattleType type;
  const char* endpoint;
  const char* result;  // The popup that shows it.
};

void PrintTo(const LongRoad& road, std::ostream* out) { *out << EnumName(road.type); }

class LongBattle : public testing::TestWithParam<LongRoad> {
 protected:
  // Longer frames make the many turns quicker, and a turn takes several of them still.
  LongBattle() { game.frameSeconds = 0.4f; }

  Game game{{.overSockets = true}};
  BattleDriver driver{game};
};

TEST_P(LongBattle, IsReportedWithItsWholeRecordAndShowsItsResult) {
  const auto [type, endpoint, result] = GetParam();
  game.SignIn("veteran");
  driver.StartEndless(type);
  BattleState& state = driver.GetBattle().battleState;
  while (WriteRecord(state.ConvertToStateData()).size() <= LONG_RECORD_BYTES) {
    ASSERT_FALSE(driver.GetBattle().IsEnded());
    game.Advance(10);
  }
  const std::size_t turns = state.turnStateLogs.size();

  driver.Decide(true);
  ASSERT_TRUE(game.RunUntilShown(result));
  EXPECT_EQ(game.server.Calls(endpoint), 1);
  const Json record = game.server.LastBattleRecord(endpoint);
  EXPECT_GT(Base64Decode(game.server.LastData(endpoint)["battleData"].AsText()).value_or("").size(), LONG_RECORD_BYTES);
  EXPECT_EQ(record["turns"].Items().size(), turns);
  EXPECT_EQ(ZiboSessionHelper::GetBattleSession()->result, 1);
}

INSTANTIATE_TEST_SUITE_P(, LongBattle,
                         testing::Values(LongRoad{BattleType::BossRaid, "end-boss-raid-attack", "RaidResultPopup"},
                                         LongRoad{BattleType::Arena, "end-arena", "ArenaVictoryPopup"},
                                         LongRoad{BattleType::ChallengeDojo, "end-challenge", "DojoVictoryPopup"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wendle
