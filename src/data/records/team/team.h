// A team as the computer-against-computer tournament enters it.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_wallet.h"

namespace wendle {

// The tournament counts wins by this object's address, so one entrant must stay the same object
// throughout; a copy with equal fields counts as another team.
struct TeamObj {
  std::string accountWalletId;
  std::string ziboIds;
  Ref<AccountWalletObj> accountWalletObj;
  std::vector<Ref<Zibo>> zibos;
  Ref<Zibo> profileZibo;
  RECORD_FIELDS(accountWalletId, ziboIds, accountWalletObj, zibos, profileZibo)
};

struct TeamObjHolder {
  Ref<TeamObj> teamObj;
  RECORD_FIELDS(teamObj)
};

}  // namespace wendle
