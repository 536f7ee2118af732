// An account's progress with one creature and its parts, as training and transfers report it.
#pragma once

#include <string>

#include "data/records/envelopes.h"

namespace wendle {

struct ZiboPartExtDataObj {
  std::string id, ziboId, partId, morphPartId;
  int level = 0;
  int exp = 0;
  std::string ziboPartExtDataAccountWalletId;
  std::string ziboextdataID;
  RECORD_FIELDS(id, ziboId, partId, morphPartId, level, exp, ziboPartExtDataAccountWalletId, ziboextdataID)
};
using ZiboPartExtDataObjList = ItemList<ZiboPartExtDataObj>;

struct ZiboExtDataObj {
  std::string id, ziboId;
  int level = 0, exp = 0, mastery = 0, spiritGrade = 0;
  std::string ziboExtDataAccountWalletId;
  Ref<ZiboPartExtDataObjList> ZiboPartExtData;
  RECORD_FIELDS(id, ziboId, level, exp, mastery, spiritGrade, ziboExtDataAccountWalletId, ZiboPartExtData)
};
using ZiboExtDataObjList = ItemList<ZiboExtDataObj>;

}  // namespace wendle
