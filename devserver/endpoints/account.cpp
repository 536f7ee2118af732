// The account, its items and its profile icon.
#include <string>

#include "data/records/replies/account_replies.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

// The two account loads have no result code with which to ask for a renewal, so an expired session will do for them,
// and a refusal is an HTTP error.
Response LoadAccount(Call& call, bool full) {
  const auto session = FindById(call.Realm().state.sessions, call.request.Header("sid"));
  if (!session || session->replaced || session->accountId != call.request.Query("id")) {
    return Response::Text(Status::FORBIDDEN, "That is not your account.");
  }
  Account& account = *call.Realm().FindAccount(session->accountId);
  RollOver(call.Realm(), account);
  const GetAccountWalletResponseData data{full ? FullView(call.Realm(), account) : SummaryView(account)};
  return JsonResponse(Json::Object({{"data", Wire(data)}}));
}

Response GetAccount(Call& call) { return LoadAccount(call, false); }
Response GetAccountFull(Call& call) { return LoadAccount(call, true); }

Response GetAccountItems(Call& call) {
  const AccountItemObjList items{ItemViews(call.world, call.CallerIn("id"))};
  return SuccessWith(GetAccountItemsResponseData{MakeRef<AccountItemObjList>(items)});
}

Response UpdateProfileIcon(Call& call) {
  Account& account = call.CallerIn("id");
  const std::string iconId = call.request.Query("iconId");
  const auto icon = FindBy(call.world.profileIcons, &ProfileIconBaseObj::profileIconId, iconId);
  const auto owned = FindBy(account.accountProfileIcons, &AccountProfileIconObj::profileIconId, iconId);
  Require(icon && (icon->global == 1 || owned), "You do not own that profile icon.");
  account.profileIconId = iconId;
  return Success();
}

}  // namespace

Routes AccountRoutes() {
  return {
      {Method::Get, "get-account", GetAccount},
      {Method::Get, "get-account-full", GetAccountFull},
      {Method::Get, "get-account-items", GetAccountItems},
      {Method::Get, "update-profile-icon-id", UpdateProfileIcon},
  };
}

}  // namespace wendle::devserver
