// The shop.
#include "data/records/requests/market_requests.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/offers.h"

namespace wendle::devserver {
namespace {

Response PurchaseOffer(Call& call) {
  const auto sent = call.Data<PurchaseOfferRequestData>("offerBaseId");
  Account& account = call.Caller(sent.accountWalletId);
  return SuccessWith(Purchase(call.realm, account, sent.offerBaseId, sent.quantity));
}

}  // namespace

Routes MarketRoutes() { return {{Method::Post, "purchase-offer", PurchaseOffer}}; }

}  // namespace wendle::devserver
