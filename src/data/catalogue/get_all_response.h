// The catalogue download: the reply of "get-all".
#pragma once

#include "data/catalogue/battle_records.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/equipment_records.h"
#include "data/catalogue/item_records.h"
#include "data/records/envelopes.h"
#include "data/records/raid/boss_raid_base.h"

namespace wendle {

using BossRaidBaseObjList = CatalogueList<BossRaidBaseObj>;

// Holds one optional list per kind of catalogue record. The same struct is both the payload of a
// fetched reply and the stored download in ZiboDatabase::getAll, and CatalogueIndex is built from
// either, so a change of shape affects the shipped asset too. A new list has to be declared as a
// member and also named in RECORD_FIELDS.
struct GetAllResponseData {
  // The member name and type match ZiboBaseListObjWrapper, which carries this list alone;
  // listStages and listMonsters pair with their own wrappers in the same way. Keep each pair in
  // step.
  Ref<ZiboBaseObjList> listZiboBases;
  Ref<PartBaseObjList> listPartBases;
  Ref<ZiboSkillBaseObjList> listSkillBases;
  Ref<ActiveSkillEffectBaseObjList> listActiveSkillEffectBases;
  Ref<PassiveSkillEffectBaseObjList> listPassiveSkillEffectBases;
  Ref<TriggerSkillEffectBaseObjList> listTriggerSkillEffectBases;
  Ref<ZiboStageBaseObjList> listStages;
  Ref<MonsterObjList> listMonsters;
  Ref<GymBaseObjList> listGymBases;
  Ref<ItemBaseObjList> listItemBases;
  Ref<OfferBaseObjList> listOfferBases;
  Ref<PrimalCoreBaseObjList> listPrimalCoreBases;
  Ref<ManaCoreBaseObjList> listManaCoreBases;
  Ref<QuestBaseObjList> listQuestBases;
  Ref<StarterZiboObjList> listStarterZibos;
  Ref<NewsEntryObjList> newsEntriesByTypeAndSequence;
  Ref<SeasonEntryObjList> listSeasonEntries;
  Ref<ProfileIconBaseObjList> listProfileIconBases;
  Ref<MetaBaseObjList> listMetaBases;
  Ref<LandBaseObjList> listLandBases;
  Ref<AccessoryBaseObjList> listAccessoryBases;
  Ref<PrimalEnchantBaseObjList> listPrimalEnchantBases;
  Ref<ScrollBaseObjList> listScrollBases;
  // Its list alias is declared above in this header, not beside the record type.
  Ref<BossRaidBaseObjList> listBossRaidBases;
  RECORD_FIELDS(listZiboBases, listPartBases, listSkillBases, listActiveSkillEffectBases, listPassiveSkillEffectBases,
                listTriggerSkillEffectBases, listStages, listMonsters, listGymBases, listItemBases, listOfferBases,
                listPrimalCoreBases, listManaCoreBases, listQuestBases, listStarterZibos, newsEntriesByTypeAndSequence,
                listSeasonEntries, listProfileIconBases, listMetaBases, listLandBases, listAccessoryBases,
                listPrimalEnchantBases, listScrollBases, listBossRaidBases)
};

using GetAllResponse = DataReply<GetAllResponseData>;

}  // namespace wendle
