// The battle record, as the server reads it.
#include "base/encoding.h"
#include "battle/rules/record/battle_record.h"
#include "staged_battle.h"
#include "support/battle/equipment.h"

namespace wendle {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class BattleRecord : public StagedBattle {
 protected:
  // Base64Decode gives an optional, and value() throws on text it could not decode, which fails
  // the test.
  std::string Text() { return Base64Decode(EncodeBattleRecord(State())).value(); }
};

TEST_F(BattleRecord, HoldsBothTeamsWithEverySlotAndNoNull) {
  setup.battleType = BattleType::ChallengeDojo;
  setup.player1.zibos = {MakeCreature({.speed = 50, .morale = 50, .skills = {{.sunReq = 10}}})};
  // Two effects go in, but the record shows only the first, Heal at 0.5.
  setup.player1.primalCores = {MakePrimalCore({{PrimalEffectType::Heal, 0.5f}, {PrimalEffectType::Damage, 1}})};
  setup.player1.manaCores = {MakeManaCore("All", {{ManaCoreEffectType::Shield, 3, 0.25f}})};
  Begin();
  // Set after Begin, these turn up in the record as the charge of the mana core: 4 + 0 + 7 = 11.
  Hero().resources = {4, 0, 7};
  const std::string text = Text();

  // The record is compared as text, so the order of the keys counts as much as their values.
  EXPECT_THAT(text, StartsWith(R"({"type":"Dojo","winnerPlayerIndex":0,"turnSequence":["1","2"],"player1":{)"
                               R"("playerName":"Hero","maxHealth":600,"maxShield":300,"totalDodgeFactor":0.5,)"));
  // The powers are 1 + 2 * 30 for damage, 1 + 4 * 30 + 100 for healing and 1 + 2 * 40 + 50 for
  // shielding; affinity is 50 * 0.003.
  EXPECT_THAT(text,
              HasSubstr(R"("ziboId":"1","initialHealth":40,"initialSpeed":50,"initialSkill":30,"initialMorale":50,)"
                        R"("finalHealth":40,"finalSpeed":50,"finalSkill":30,"finalMorale":50,"maxHealth":600,)"
                        R"("damagePower":61,"healingPower":221,"shieldingPower":131,"skillAffinity":0.15,)"));
  const std::string mana = R"({"id":"mana","grade":0,"manaCoreName":"","manaCoreEffectType":"Shield","threshold":3,)"
                           R"("factor":0.25,"charge":11})";
  // A sun cost of 10 less 15% is 8.5, rounded up to 9. The mana core is written twice, once alone
  // and once in the list of effects.
  EXPECT_THAT(text, HasSubstr(R"("initialSkillRequirement":{"gemModifiers":[0,0,10,0]},)"
                              R"("finalSkillRequirement":{"gemModifiers":[0,0,9,0]},"primalCore":{"id":"primal",)"
                              R"("grade":0,"primalEffectType":"Heal","factor":0.5,"primalCoreName":""},"manaCore":)" +
                              mana + R"(,"manaCoreEffects":[)" + mana + "]}"));
  // A slot without a creature is still written out, with empty text, zeros and an empty list in
  // place of nulls.
  EXPECT_THAT(text, HasSubstr(R"("ziboId":"","initialHealth":0,)"));
  EXPECT_THAT(text, HasSubstr(R"("primalCore":{"id":"","grade":0,"primalEffectType":"","factor":0,)"));
  EXPECT_THAT(text,
              HasSubstr(R"("manaCoreEffects":[]}],"playerComboStreak":0,"playerDamage":0,"playerHeal":0,)"
                        R"("playerShield":0,"playerMatchStar":0,"playerMatchSun":0,"playerMatchMoon":0,)"
                        R"("playerMatchPower":0,"playerUseSkill":0,"playerLifesteal":0,"playerBreakShield":0,)"
                        R"("playerCrit":0,"playerDodge":0,"playerHighestDamage":0,"playerHighestHeal":0,)"
                        R"("playerHighestShield":0,"playerHighestLifesteal":0,"playerPlantCount":1,)"
                        R"("playerReptileCount":0,"playerDuskCount":0,"playerAquaticCount":0,"playerBirdCount":0,)"
                        R"("playerDawnCount":0,"playerBeastCount":0,"playerBugCount":0,"playerMechCount":0},)"));
  EXPECT_THAT(text, EndsWith(R"("gemProbability":[100,100,100,40],"turns":[]})"));
  EXPECT_THAT(text, testing::Not(HasSubstr("null")));
}

TEST_F(BattleRecord, HoldsTheFinishedTurnsOnly) {
  Begin();
  Apply({.attackDamage = 50, .gainResources = {1, 2, 3, 0}});
  // NextZibo ends the first turn. The blow of 9999 falls in the next one, which is not over, so
  // neither the event nor its damage may appear.
  State().NextZibo();
  Apply({.attackDamage = 9999});
  // A summary is health, shield and three resources: the foe ends at 600 - 50 = 550 and the hero
  // with 1, 2, 3. The fourth amount gained is kept in the event but not in the summary.
  const std::string turns =
      R"("turns":[{"turnCount":0,"roundCount":0,"playerTurn":1,"ziboTurn":0,)"
      R"("player1StartSummary":[600,0,0,0,0],"player2StartSummary":[600,0,0,0,0],)"
      R"("player1EndSummary":[600,0,1,2,3],"player2EndSummary":[550,0,0,0,0],"events":[)"
      R"({"eventType":"Damage","sourcePlayerIndex":1,"targetPlayerIndex":2,"resultPositiveSource":[],)"
      R"("resultNegativeSource":[],"resultPositiveTarget":[],"resultNegativeTarget":[50,0,0]},)"
      R"({"eventType":"GainResources","sourcePlayerIndex":1,"targetPlayerIndex":2,"resultPositiveSource":[1,2,3,0],)"
      R"("resultNegativeSource":[],"resultPositiveTarget":[],"resultNegativeTarget":[]}]}]})";
  EXPECT_THAT(Text(), EndsWith(turns));
}

}  // namespace
}  // namespace wendle
