// Quests, the season tracks and the Gem Quests campaign.
#include "base/lists.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/quests.h"

namespace wendle::devserver {
namespace {

// Tests only that the quest exists. ClaimQuest fills the grant, and the reply is what the grant
// then holds.
Response ClaimOneQuest(Call& call) {
  Account& account = call.CallerIn("id");
  const auto quest = Required(FindById(call.world.quests, call.request.Query("questBaseId")), "No such quest.");
  Grant grant(call.Realm(), account);
  ClaimQuest(call.Realm(), account, *quest, grant);
  return SuccessWith(grant.Receipt());
}

// Claims a list of quests into one grant, so the reply is a single receipt. The list is drawn up
// before the first claim: a quest that becomes due through one of these claims waits for the next
// request.
Response ClaimEach(Call& call, const std::vector<Ref<const QuestBaseObj>>& quests, Account& account) {
  Require(!quests.empty(), "There is nothing to claim.", NOTHING_FOUND);
  Grant grant(call.Realm(), account);
  for (const auto& quest : quests) ClaimQuest(call.Realm(), account, *quest, grant);
  return SuccessWith(grant.Receipt());
}

Response ClaimAllQuests(Call& call) {
  Account& account = call.CallerIn("id");
  return ClaimEach(call, DueQuests(call.Realm(), account), account);
}

// Differs from ClaimAllQuests only in the list it claims, the due steps of the season tracks.
Response ClaimAllSeasonQuests(Call& call) {
  Account& account = call.CallerIn("id");
  return ClaimEach(call, DueSeasonSteps(call.Realm(), account), account);
}

void RequireCampaign(const Call& call) {
  Require(call.request.Query("campaignId") == GEM_QUESTS_CAMPAIGN, "There is no such campaign.");
}

// Needs no account: the quests are the world's, the same for every caller. What one account has
// done with them comes from GemQuestStatus.
Response GemQuests(Call& call) {
  RequireCampaign(call);
  return Success(Json::Object({{"serverTime", call.Realm().Now()},
                               {"campaignId", GEM_QUESTS_CAMPAIGN},
                               {"quests", Wire(call.world.gemQuests)}}));
}

Response GemQuestStatus(Call& call) {
  RequireCampaign(call);
  Account& account = call.CallerIn("accountWalletId");
  // With a realm and an account this calls the overload from the rules, not this function again.
  return SuccessWith(GemQuestStatus(call.Realm(), account));
}

Response ClaimGemQuest(Call& call) {
  const auto request = call.Body<ProgressionClaimRequest>();
  Account& account = call.Caller(request.accountWalletId);
  const auto quest = Required(FindById(call.world.gemQuests, request.claimQuestId), "No such Gem Quest.");
  Grant grant(call.Realm(), account);
  // Also an overload from the rules. It must come before the reply is built, so that the receipt
  // and the list of claims below include this quest.
  ClaimGemQuest(call.Realm(), account, *quest, grant);
  return Success(Json::Object({{"serverTime", call.Realm().Now()},
                               {"campaignId", GEM_QUESTS_CAMPAIGN},
                               {"claimQuestId", quest->id},
                               {"day", quest->day},
                               {"index", quest->index},
                               {"claimStatus", "claimed"},
                               {"data", Wire(grant.Receipt())},
                               {"rewardBundle", Wire(quest->GetRewardBundle())},
                               {"quests", Wire(GemQuestClaims(account))}}));
}

}  // namespace

// The campaign's paths have several parts, and only its claim is a POST.
Routes ProgressRoutes() {
  return {
      {Method::Get, "claim-quest", ClaimOneQuest},
      {Method::Get, "claim-all-quests", ClaimAllQuests},
      {Method::Get, "claim-all-season-quests", ClaimAllSeasonQuests},
      {Method::Get, "quest/progression/quests", GemQuests},
      {Method::Get, "quest/progression/status", GemQuestStatus},
      {Method::Post, "quest/progression/claim", ClaimGemQuest},
  };
}

}  // namespace wendle::devserver
