// The replies of the server's administrative query interface. The game itself reads none of them.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/import_records.h"
#include "data/records/account/account_wallet.h"
#include "data/records/envelopes.h"

namespace wendle {

using ListAccountWalletResponse = BareReply<AccountWalletObjListWrapper>;
using ListAccountWalletResponseWrapper = ResponseWrapper<ListAccountWalletResponse>;
using ListZiboBasesResponse = BareReply<ZiboBaseListObjWrapper>;
using ListZiboBasesResponseWrapper = ResponseWrapper<ListZiboBasesResponse>;
using ListMonstersResponse = BareReply<MonsterObjListWrapper>;
using ListMonstersResponseWrapper = ResponseWrapper<ListMonstersResponse>;
using ListStagesResponse = BareReply<ZiboStageBaseObjListWrapper>;
using ListStagesResponseWrapper = ResponseWrapper<ListStagesResponse>;

struct IdHolder {
  std::string id;
  RECORD_FIELDS(id)
};

struct ResultHolder {
  Ref<IdHolder> createZiboBase;
  Ref<IdHolder> createPartBase;
  Ref<IdHolder> createSkillBase;
  Ref<IdHolder> createActiveSkillEffectBase;
  Ref<IdHolder> createPassiveSkillEffectBase;
  Ref<IdHolder> createTriggerSkillEffectBase;
  Ref<IdHolder> createMonster;
  Ref<IdHolder> createStage;
  Ref<IdHolder> createStageMonster;
  Ref<PartBaseObjList> listPartBases;
  Ref<MonsterObjList> listMonsters;
  Ref<ZiboStageBaseObjList> listStages;
  RECORD_FIELDS(createZiboBase, createPartBase, createSkillBase, createActiveSkillEffectBase,
                createPassiveSkillEffectBase, createTriggerSkillEffectBase, createMonster, createStage,
                createStageMonster, listPartBases, listMonsters, listStages)
};
using ResponseHolder = BareReply<ResultHolder>;

struct SerializedTexture {
  int width = 0;
  int height = 0;
  std::vector<int> bytes;
  RECORD_FIELDS(width, height, bytes)
};

}  // namespace wendle
