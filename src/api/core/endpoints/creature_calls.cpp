/*
 * Looks up and enlists creatures, and keeps the creature lists of a battle in the shared APIHelper
 * object. Those lists have different sources: the last account reply, whose creatures are given
 * their catalogue entries, and a stored monster text that is parsed on request. An account load
 * therefore has to come before GetZiboList, and SetMonsterResponse before GetMonsterList.
 */
#include "api/core/endpoints/creature_calls.h"

#include "api/core/calls/endpoint.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle {
namespace {

constexpr Endpoint GET_ZIBO_DETAIL{"get-zibo-detail",
                                   &APIHelper::getZiboDetailResponse,
                                   {.escaping = Escaping::Form, .rewritesClassKey = true, .onlyReads = true}};
constexpr Endpoint GET_ZIBO_BRIEF_LIST{"get-zibo-brief-list", &APIHelper::getZiboBriefListResponse, CREATURE_READ};
// Shares its endpoint name with GET_ZIBO_LIST but has its own reply member, so the list without
// starters and the list with them do not overwrite each other.
constexpr Endpoint GET_ENLISTED_ZIBO_LIST{"get-zibo-list", &APIHelper::getEnlistedZiboListResponse, CREATURE_READ};
constexpr Endpoint GET_ZIBO_LIST{"get-zibo-list", &APIHelper::getZiboListResponse, CREATURE_READ};
constexpr Endpoint UPDATE_ENLIST_ZIBOS{"update-enlist-zibos", &APIHelper::updateEnlistZiboResponse};

}  // namespace

void CreatureCalls::GetZiboDetail(const std::string& ziboId, const Callback& callback) {
  Get(GET_ZIBO_DETAIL, {{"ziboId", ziboId}}, callback);
}

void CreatureCalls::GetZiboBriefList(const std::string& accountWalletId, int from, int size,
                                     const std::string& ziboClass, const std::string& ziboPart, bool isDelegated,
                                     const Callback& callback) {
  Query query{{"accountWalletId", accountWalletId}, {"from", from}, {"size", size}};
  // The filters are sent only when they are set. "delegated" is thus never sent as "false"; the
  // key is simply missing.
  if (isDelegated) query.push_back({"delegated", "true"});
  if (!ziboClass.empty()) query.push_back({"ziboClass", ziboClass});
  if (!ziboPart.empty()) query.push_back({"ziboPart", ziboPart});
  Get(GET_ZIBO_BRIEF_LIST, query, callback);
}

void CreatureCalls::GetEnlistedZiboList(const std::string& accountWalletId, const Callback& callback) {
  Get(GET_ENLISTED_ZIBO_LIST, {{"accountWalletId", accountWalletId}, {"onlyEnlisted", "true"}, {"starter", "false"}},
      callback);
}

void CreatureCalls::GetZiboListService(const std::string& accountWalletId, const Callback& callback) {
  Get(GET_ZIBO_LIST, {{"accountWalletId", accountWalletId}, {"onlyEnlisted", "true"}, {"starter", "true"}}, callback);
}

void CreatureCalls::UpdateEnlistZibo(const UpdateEnlistZiboRequest& request, const Callback& callback) {
  Post(UPDATE_ENLIST_ZIBOS, request, callback);
}

// The entries are attached to the very creatures that the caller's list refers to, not to copies
// of them. The assignment replaces `fullZiboList` as a whole, and the caller gets a list of its
// own.
std::vector<Ref<Zibo>> CreatureCalls::GetZiboListFromAccount(const std::vector<Ref<Zibo>>& rawZiboList) {
  ZiboDatabaseHelper::FetchDatabase(rawZiboList);
  return APIHelper::Instance().fullZiboList = rawZiboList;
}

// Each OrEmpty stands in for a level that may be missing, so a failed or absent account load ends
// in an empty list and not in a null access. That empty list then also replaces `fullZiboList`.
std::vector<Ref<Zibo>> CreatureCalls::GetZiboList() {
  const auto reply = APIHelper::Instance().getAccountWalletResponseWrapper.OrEmpty().response;
  return GetZiboListFromAccount(reply.OrEmpty().data.OrEmpty().getAccountWallet.OrEmpty().accountZibos);
}

void CreatureCalls::SetZiboList(const std::vector<Ref<Zibo>>& ziboList) {
  APIHelper::Instance().currZiboList = ziboList;
}

void CreatureCalls::SetMonsterResponse(const std::string& response) {
  APIHelper::Instance().monsterResponseString = response;
}

// Parses the stored text anew on each call and replaces `fullMonsterList`. If the text cannot be
// read, the exception comes before the assignment, so the earlier list stays.
std::vector<Ref<Zibo>> CreatureCalls::GetMonsterList() {
  APIHelper& api = APIHelper::Instance();
  return api.fullMonsterList = ReadRecord<GetZiboBriefListResponse>(api.monsterResponseString).OrEmpty().GetZiboList();
}

}  // namespace wendle
