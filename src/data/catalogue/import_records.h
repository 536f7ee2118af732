// The forms in which catalogue content is authored or fetched one list at a time.
#pragma once

#include <string>
#include <vector>

#include "data/catalogue/battle_records.h"

namespace wendle {

struct ZiboBaseListObjWrapper {
  Ref<ZiboBaseObjList> listZiboBases;
  RECORD_FIELDS(listZiboBases)
};

struct MonsterObjListWrapper {
  Ref<MonsterObjList> listMonsters;
  RECORD_FIELDS(listMonsters)
};

struct ZiboStageBaseObjListWrapper {
  Ref<ZiboStageBaseObjList> listStages;
  RECORD_FIELDS(listStages)
};

struct ZiboStageObj {
  int stageNo = 0;
  int totalExp = 0;
  int shardReward = 0;
  std::string monsters;  // Monster ids joined by ",".
  RECORD_FIELDS(stageNo, totalExp, shardReward, monsters)

  Ref<ZiboStage> ConvertToBase(const std::vector<Ref<Zibo>>& monstersList) const;
  // Ids are compared ignoring case.
  static Ref<Zibo> GetMonsterFromList(const std::vector<Ref<Zibo>>& monstersList, const std::string& monsterId);
};

struct ZiboStageListImport {
  std::vector<ZiboStageObj> data;
  RECORD_FIELDS(data)
};

struct PartBaseData {
  std::string partId, partName, specialType, partClass, partType;
  RECORD_FIELDS(partId, partName, specialType, partClass, partType)
};

struct PartBaseList {
  std::vector<PartBaseData> data;
  RECORD_FIELDS(data)
};

struct ZiboSkillBaseList {
  std::vector<ZiboSkillBaseObj> ziboSkillBases;
  RECORD_FIELDS(ziboSkillBases)
};

}  // namespace wendle
