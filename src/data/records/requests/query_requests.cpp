#include "data/records/requests/query_requests.h"

#include <utility>

#include "base/json.h"

namespace wendle {
namespace {

constexpr const char* WALLET_SELECTION = "{ id username tavrinAddress latestStageCleared }";

// The query language escapes a text as JSON does, so a value cannot close its quotes.
std::string Quoted(const std::string& value) { return Json(value).Dump(); }

std::string QueryJson(const std::string& selection) {
  return Json::Object({{"query", "query { " + selection + " }"}}).Dump();
}

}  // namespace

std::string GetAccountWalletRequest::GenerateQueryJson() const {
  return QueryJson("getAccountWallet(id: " + Quoted(accountWalletId) + ") " + WALLET_SELECTION);
}

std::string ListAccountWalletRequest::GenerateQueryJson() const {
  return QueryJson("listAccountWallets(filter: { username: { eq: " + Quoted(username) +
                   " }, key: { eq: " + Quoted(key) + " } }) { items " + WALLET_SELECTION + " }");
}

std::string ListZiboBasesRequest::GenerateQueryJson() {
  return QueryJson(
      "listZiboBases(limit: 1000) { items { id ziboClass baseHealth baseSpeed baseSkill baseMorale baseAffinity "
      "partBases(limit: 1000) { items { id partId partName specialType partType "
      "skillBases { items { id level moonReq starReq sunReq "
      "activeSkillEffectBases { items { id activeEffectType factor } } "
      "passiveSkillEffectBases { items { id passiveEffectType factor } } "
      "triggerSkillEffectBases { items { id triggerEventType triggerEffectType factor } } } } } } } }");
}

std::string ListMonstersRequest::GenerateQueryJson() {
  return QueryJson("listMonsters(limit: 1000) { items { id name level parts type } }");
}

std::string ListStagesRequest::GenerateQueryJson() {
  return QueryJson(
      "listStages(limit: 1000) { items { id stageNo totalExp shardReward StageMonsters { items { monsterID } } } }");
}

GetZiboBriefListRequest::GetZiboBriefListRequest(std::string ownerId) {
  operationName = "GetZiboBriefList";
  variables.owner = std::move(ownerId);
  query =
      "query GetZiboBriefList($auctionType: AuctionType, $from: Int, $sort: SortBy, $size: Int, $owner: String) { "
      "zibos(auctionType: $auctionType, from: $from, sort: $sort, size: $size, owner: $owner) { "
      "total results { id name class image newGenes parts { id name type } } } }";
}

GetZiboBriefListRequest::GetZiboBriefListRequest(std::string ownerId, int maxSize)
    : GetZiboBriefListRequest(std::move(ownerId)) {
  variables.size = maxSize;
}

}  // namespace wendle
