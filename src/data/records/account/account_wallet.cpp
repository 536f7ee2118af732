#include "data/records/account/account_wallet.h"

#include "data/records/record_access.h"

namespace wendle {

Ref<AccountOfferObj> AccountOfferObjList::GetAccountOfferByOfferBaseId(std::string_view offerBaseId) const {
  return FindByText(items, &AccountOfferObj::offerBaseId, offerBaseId);
}

}  // namespace wendle
