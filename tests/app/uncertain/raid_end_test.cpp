// The end of a raid's attack: what it changes, the raid's damage, is not in the account, so the table's comparison of
// the account cannot tell whether it was made. The raid as the server holds it is compared here instead.
#include "uncertain_outcome.h"

#include "devserver/rules/raids.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"

namespace wendle::uncertain {
namespace {

const std::vector<Change>& RaidEnd() {
  static const std::vector<Change> changes = {
      {"end-boss-raid-attack", "veteran", Scope::None, Nothing, [](Game&) {}, [](Game&) {}, true}};
  return changes;
}

class UncertainRaidEnd : public UncertainOutcome {};

TEST_P(UncertainRaidEnd, ShowsTheRaidAsTheServerHoldsIt) {
  game.SignIn("veteran");
  BattleDriver driver(game);
  driver.Start(BattleType::BossRaid);
  const std::string battleId = ZiboSessionHelper::GetBattleSession().OrEmpty().id;

  Strike();
  driver.Decide(true);
  game.Advance(20);
  game.server.Heal();
  game.Settle();

  devserver::Account& veteran = game.server.Account("veteran");
  ASSERT_TRUE(veteran.battle);
  EXPECT_EQ(veteran.battle->id, battleId);
  EXPECT_EQ(veteran.battle->status, "Completed") << "Every try of the end is lost or taken: one of them is taken";
  EXPECT_EQ(Engine::SceneName(), Scene::BATTLE) << "An end that the server took does not send the player to sign in";
  EXPECT_TRUE(game.IsShown("RaidResultPopup"));
  EXPECT_FALSE(game.IsShown("ErrorPanel")) << game.TextOf("ErrorPanel/Error_Message");
  ExpectMadeOnce();

  const Ref<BossRaidData> held = ZiboSessionHelper::GetBossRaidContext();
  ASSERT_TRUE(held && held->bossRaid);
  const auto& raids = game.server.Realm().state.raids;
  const auto raid = std::ranges::find_if(raids, [&](const auto& one) { return one->id == held->bossRaid->id; });
  ASSERT_NE(raid, raids.end());
  const BossRaidData server = devserver::RaidDetail(game.server.Realm(), **raid, veteran);
  EXPECT_EQ(held->derivedRemainingHp, server.derivedRemainingHp)
      << "The client shows the damage as the server counted it";
  EXPECT_EQ(held->myTotalDamage, server.myTotalDamage);
  EXPECT_GT(server.myTotalDamage, 0);
}

INSTANTIATE_TEST_SUITE_P(Raids, UncertainRaidEnd, testing::ValuesIn(CasesOf(RaidEnd())), NameOf);

}  // namespace
}  // namespace wendle::uncertain
