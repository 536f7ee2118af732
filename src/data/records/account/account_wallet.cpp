/*
 * Looks up the account's purchase record for one shop offer by its `offerBaseId`.
 */
#include "data/records/account/account_wallet.h"

#include "base/lists.h"

namespace wendle {

Ref<AccountOfferObj> AccountOfferObjList::GetAccountOfferByOfferBaseId(std::string_view offerBaseId) const {
  return FindBy(items, &AccountOfferObj::offerBaseId, offerBaseId);
}

}  // namespace wendle
