/*
 * Takes a snapshot of the live battle for the record, from creature to side to whole battle, and
 * encodes it as text. It only reads the state, so each call gives the battle as it stands at that
 * moment.
 */
#include "battle/rules/record/battle_record.h"

#include "base/encoding.h"
#include "base/record_json.h"
#include "battle/rules/state/battle_state.h"

namespace wendle {

ZiboStateHeader ZiboState::ConvertToStateData() const {
  // Fills the inherited battle values in one go; the lines below add the creature's own fields.
  ZiboStateHeader header{GetFinalBattlePowerValues()};
  header.zibo = zibo;
  // Empty slots are converted too, so the id cannot be read straight from the creature.
  header.ziboId = zibo.OrEmpty().id;
  header.initialHealth = initialHealth;
  header.initialSpeed = initialSpeed;
  header.initialSkill = initialSkill;
  header.initialMorale = initialMorale;
  header.finalHealth = finalHealth;
  header.finalSpeed = finalSpeed;
  header.finalSkill = finalSkill;
  header.finalMorale = finalMorale;
  header.initialSkillRequirement = initialSkillRequirement;
  header.finalSkillRequirement = finalSkillRequirement;
  if (const auto effects = GetPrimalEffectBases(); !effects.empty()) {
    header.primalCore = effects.front()->ConvertToStateData();
  }
  for (const auto& effect : GetManaCoreActiveEffects()) {
    header.manaCoreEffects.push_back(effect->ConvertToStateData(GetManaCoreCharge()));
  }
  // Repeats the first active effect, and stays unset when none is active.
  if (!header.manaCoreEffects.empty()) header.manaCore = header.manaCoreEffects.front();
  return header;
}

PlayerStateHeader PlayerState::ConvertToStateData() const {
  // Copies all the counters through the base class. A new counter is carried along by itself, but
  // is written only once it is also named in the header's RECORD_FIELDS.
  PlayerStateHeader header{static_cast<const PlayerStatistics&>(*this)};
  header.playerName = playerName;
  header.maxHealth = maxHealth;
  header.maxShield = maxShield;
  header.totalDodgeFactor = totalDodgeFactor;
  header.totalDefenseFactor = totalDefenseFactor;
  for (const ZiboState& slot : zibos) header.zibos.push_back(slot.ConvertToStateData());
  return header;
}

BattleStateHeader BattleState::ConvertToStateData() const {
  // ChallengeDojo is the one type that is not written under its enum name.
  return {.type = battleType == BattleType::ChallengeDojo ? "Dojo" : EnumName(battleType),
          .turnSequence = ConvertTurnSequenceToZiboIds(),
          .player1 = player1.ConvertToStateData(),
          .player2 = player2.ConvertToStateData(),
          .gemStats = board.gemStats,
          .gemProbability = board.SpawnWeights(),
          .turns = turnStateLogs};
}

std::vector<std::string> BattleState::ConvertTurnSequenceToZiboIds() const {
  std::vector<std::string> ids;
  // A creature with several turns in a round is listed once for each, so 2 turns give its id
  // twice.
  for (const ZiboState* creature : turnSequence) ids.push_back(creature->zibo->id);
  return ids;
}

std::string EncodeBattleRecord(const BattleState& battleState) {
  return Base64Encode(WriteRecord(battleState.ConvertToStateData()));
}

}  // namespace wendle
