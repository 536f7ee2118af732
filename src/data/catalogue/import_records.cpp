/*
 * Turns an imported stage row into a ZiboStage, resolving its comma-joined monster ids against a
 * list that the caller supplies.
 */
#include "data/catalogue/import_records.h"

#include "base/log.h"
#include "base/text.h"

namespace wendle {

Ref<ZiboStage> ZiboStageObj::ConvertToBase(const std::vector<Ref<Zibo>>& monstersList) const {
  const auto stage =
      MakeRef<ZiboStage>(ZiboStage{.stageNo = stageNo, .totalExp = totalExp, .shardReward = shardReward});
  if (monsters.empty()) return stage;
  for (const auto& monsterId : Split(monsters, ',')) {
    // An unknown id adds a null entry, so positions still follow the text: "a,x,b" with x unknown
    // gives a, null, b.
    stage->monsters.push_back(GetMonsterFromList(monstersList, monsterId));
  }
  return stage;
}

Ref<Zibo> ZiboStageObj::GetMonsterFromList(const std::vector<Ref<Zibo>>& monstersList, const std::string& monsterId) {
  Log::Info(monsterId);
  for (const auto& monster : monstersList) {
    if (monster && EqualsIgnoreCase(monster->id, monsterId)) {
      Log::Info("Found: " + monster->id);
      return monster;
    }
  }
  return nullptr;
}

}  // namespace wendle
