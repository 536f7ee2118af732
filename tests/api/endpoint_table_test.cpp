/*
 * Pins the request behind each API call: its method, its target with the query, the read flag and,
 * in some rows, the body. A row makes one call and then names the request it must have sent; the
 * helper empties the request list afterwards, so calls and checks have to stay in pairs. No
 * answers are scripted and Settle is not called, so replies and retries are left to other tests.
 * Targets are compared as exact text, which makes parameter order and even the letter case of
 * escapes part of what is checked.
 */
#include "api/api_fixture.h"
#include "api/boss_raid_api.h"

namespace wendle {
namespace {

using Api = APIHelper;

class Endpoints : public ApiTest {
 protected:
  // Each checks the request that the call on the line before has sent. Only a read may be sent again beneath the call
  // engine; a change, whatever its method, is sent once for each try.
  void Get(const std::string& target) { Check(HttpMethod::Get, target, "", false); }
  // Without a body argument the content goes unchecked, so a row like the one for merge-scroll
  // passes whatever is posted. Give the text where field names, order or defaults matter.
  void Post(const std::string& path, std::optional<std::string> body = {}) {
    Check(HttpMethod::Post, path, body, false);
  }
  void Read(const std::string& target) { Check(HttpMethod::Get, target, "", true); }
  void ReadByPost(const std::string& path, std::optional<std::string> body = {}) {
    Check(HttpMethod::Post, path, body, true);
  }

 private:
  // A failed ASSERT_THAT leaves only this function, before requests[0] is read and before the list
  // is cleared. The test carries on with the stray request still listed, so one wrong target also
  // fails the rows after it; start from the first failure.
  void Check(HttpMethod method, const std::string& target, const std::optional<std::string>& body, bool isRead) {
    ASSERT_THAT(Sent(), testing::ElementsAre(target));
    EXPECT_EQ(http.requests[0].method, method) << target;
    EXPECT_EQ(http.requests[0].isRead, isRead) << target;
    // When no body is given, the request's own body is the fallback and the comparison holds
    // trivially. Get and Read pass an empty text instead, so they do require an empty body.
    EXPECT_EQ(http.requests[0].body, body.value_or(http.requests[0].body)) << target;
    // The iv header must be present on paths such as end-arena and absent on all others, so
    // enchant-item must go without it. A new path that begins with end- falls under the same rule.
    const bool reportsAnEnd = target.starts_with("end-");
    EXPECT_EQ(Header(0, "iv").has_value(), reportsAnEnd) << target;
    http.requests.clear();
  }
};

// clang-format off
TEST_F(Endpoints, OfTheAccountAndSignIn) {
  Api::ListSettings({});                          Read("list-settings");
  Api::GetAll({});                                Read("get-all");
  // The first flag picks the full account and the second asks for force, which is sent only along
  // with the full account: true, true adds force=true, while false, true gives a plain
  // get-account.
  Api::GetAccountWallet("w", true, {});           Read("get-account-full?id=w");
  Api::GetAccountWallet("w", true, true, done);   Read("get-account-full?id=w&force=true");
  Api::GetAccountWallet("w", false, true, done);  Read("get-account?id=w");
  // This call escapes a space as %20 and uses upper-case hex, with é as its two UTF-8 bytes. The
  // wallet's own & and = are escaped too, so they cannot start a new parameter.
  Api::GetAccountItems("w&x=1 é", {});            Read("get-account-items?id=w%26x%3D1%20%C3%A9");
  Api::UpdateProfileIconId("w", "i", {});         Get("update-profile-icon-id?id=w&iconId=i");
  // Here a space becomes + and the hex is lower case, unlike the account items above. Moving a
  // call from one way of escaping to the other would break its row.
  Api::GetAccountByAccessToken("a b/", {});       Get("get-account-by-access-token?accessToken=a+b%2f");
  Api::GetTokenAccount("c", {});
  // The redirect address is not an argument; the call adds it, escaped, after the code.
  Get("get-token-account?code=c&redirectUri=https%3a%2f%2fsite.test%2fauth%2fcallback");
  Api::GetBrumfellAccount("t", {});               Post("auth/brumfell-qr", R"({"accessToken":"t"})");
  Api::GetTrevaneAccount("t", {});                Post("auth/trevane", R"({"idToken":"t"})");
  Api::CompleteWalletLogin("a", "m", "s", {});
  Post("auth/wallet/complete", R"({"tavrinAddress":"a","message":"m","signature":"s"})");
  Api::GetWalletLoginChallenge("a", "u", {});
  // The redirect field is filled in by the call itself, since the caller passes only the address
  // and the request URL.
  Post("auth/wallet/challenge", R"({"tavrinAddress":"a","requestUrl":"u","redirect":"/"})");
  Api::StartMobileWalletLogin("s", {});           Post("auth/wallet/mobile/start", R"({"state":"s"})");
  // A poll is posted but counts as a read, so it may be repeated beneath the call engine. The
  // start before it is posted as a change.
  Api::PollMobileWalletLogin("s", "p", {});
  ReadByPost("auth/wallet/mobile/poll", R"({"sessionId":"s","pollToken":"p"})");
  // SessionCheck has no token parameter and sends the one stored in the session, so this line must
  // come before it. CreateWebHandoff takes its token from the caller.
  session.SetAccessToken("t");
  Api::SessionCheck({});                          ReadByPost("auth/session-check", R"({"accountTokenId":"t"})");
  Api::CreateWebHandoff("t", {});                 Post("auth/web-handoff", R"({"accountTokenId":"t"})");
  Api::ConsumeWebHandoff("c", {});                Post("auth/web-handoff/consume", R"({"code":"c"})");
}

TEST_F(Endpoints, OfBattlesAndDojos) {
  Api::InitiateBattle({}, {});                Post("initiate-battle");
  Api::InitiateArena({}, {});                 Post("initiate-arena");
  // The caller gives just the wallet and the gym; the other two fields are still written, as empty
  // texts. The transaction id is empty because this test has no pending transaction.
  Api::ChallengeDojo({{"w", "g"}}, {});
  Post("challenge-dojo", R"({"data":{"accountWalletId":"w","gymId":"g","transactionId":"","ziboIds":""}})");
  Api::EndBattle({}, {});                     Post("end-battle");
  Api::EndArena({}, {});                      Post("end-arena");
  Api::EndChallenge({}, {});                  Post("end-challenge");
  Api::GetGymListService({});                 Read("get-gym-list");
  Api::GetGymOwnerSessionsService("w", {});   Read("get-gym-owner-sessions?id=w");
  // Take care with the order: the wallet is the first argument, but the query starts with id,
  // which carries the second one. These calls change something although they use GET, hence Get
  // and not Read.
  Api::AbandonGym("w", "s", {});              Get("abandon-gym?id=s&accountWalletId=w");
  Api::CollectGymEarning("w", "s", {});       Get("collect-gym-earning?id=s&accountWalletId=w");
  Api::CollectAllGymEarning("w", {});         Get("collect-all-gym-earning?accountWalletId=w");
  Api::SetDojoMaster({}, {});                 Post("set-dojo-master");
  Api::InitiateTraining({}, {});              Post("initiate-training");

  IBossRaidApi& raids = BossRaidApiProvider::Current();
  // The wallet is sent twice, as accountWalletId and as id. The view follows only when one is
  // given, as the row for RefreshMyRaids shows.
  raids.RefreshLobby("a b", "ACTIVE", {});    Read("refresh-boss-raid-lobby?accountWalletId=a+b&id=a+b&view=ACTIVE");
  raids.RefreshBoard("w", {});                Read("refresh-boss-raid-board?accountWalletId=w&id=w");
  raids.RefreshMyRaids("w", "", {});          Read("refresh-my-boss-raids?accountWalletId=w&id=w");
  // The detail is fetched by POST yet flagged as a read, unlike the four posts below it.
  raids.RefreshDetail("w", "r", {});          ReadByPost("refresh-boss-raid-detail");
  raids.Open({}, {});                         Post("open-boss-raid");
  raids.Initiate({}, {});                     Post("initiate-boss-raid-attack");
  raids.End({}, {});                          Post("end-boss-raid-attack");
  raids.Claim({}, {});                        Post("claim-boss-raid-reward");
}

TEST_F(Endpoints, OfTeamsAndCreatures) {
  Api::CreateTeam({}, {});                Post("create-team");
  // The list of creatures is passed on as one text, with its null places kept. Fields the caller
  // leaves out are still sent, as empty texts.
  Api::UpdateTeam({{"w", "t", "z,null,null"}}, {});
  Post("update-team", R"({"data":{"accountWalletId":"w","teamSetupId":"t","ziboIds":"z,null,null",)"
                      R"("primalCoreIds":"","metaIds":"","manaCoreIds":"","configs":"","skills":""}})");
  Api::SetDefaultTeam({}, {});            Post("set-default-team");
  Api::SetArenaDefTeam({}, {});           Post("set-arena-def-team");
  Api::SetTeamName({}, {});               Post("set-team-name");
  Api::DeleteTeam({}, {});                Post("delete-team");
  Api::ReorderTeam({}, {});               Post("reorder-team");
  Api::GetTeamList("w", {});              Read("get-team-list?accountWalletId=w");
  Api::GetZiboDetail("1 &2", {});         Read("get-zibo-detail?ziboId=1+%262");
  // This call and the next share one path and both ask for enlisted creatures only; the starter
  // flag is the sole difference between them.
  Api::GetEnlistedZiboList("w", {});      Read("get-zibo-list?accountWalletId=w&onlyEnlisted=true&starter=false");
  Api::GetZiboListService("w", {});       Read("get-zibo-list?accountWalletId=w&onlyEnlisted=true&starter=true");
  // Paging is sent in every case, while the delegated flag, class and part appear only when set.
  // From 40 with size 20 therefore gives just those two parameters after the wallet.
  Api::GetZiboBriefList("w", 40, 20, "", "", false, {});
  Read("get-zibo-brief-list?accountWalletId=w&from=40&size=20");
  Api::GetZiboBriefList("w", 0, 9, "Bug", "Fang", true, {});
  Read("get-zibo-brief-list?accountWalletId=w&from=0&size=9&delegated=true&ziboClass=Bug&ziboPart=Fang");
  // Here the ids travel as a JSON array, whereas update-team sends them as a comma-separated text.
  Api::UpdateEnlistZibo({{"w", {"1", "2"}}}, {});
  Post("update-enlist-zibos", R"({"data":{"accountWalletId":"w","ziboIds":["1","2"]}})");
  Api::RefineSpirit({}, {});              Post("refine-spirit");
  Api::CraftScroll({}, {});               Post("craft-scroll");
  Api::TransferExp({}, {});               Post("transfer-exp");
  Api::MorphPart({}, {});                 Post("morph-part");
  Api::ExtractMorphPart({}, {});          Post("extract-morph-part");
}

TEST_F(Endpoints, OfItemsAndTheMarket) {
  // The quantity goes out unchanged, even when negative.
  Api::UseItem("w", "i", -1, {});               Get("use-item?id=i&accountWalletId=w&quantity=-1");
  // The caller passes no count; the call adds count=1.
  Api::UpgradeItem("w", "i", {});               Get("upgrade-item?id=i&accountWalletId=w&count=1");
  Api::EnchantItem("w", "i", "e", {});          Get("enchant-item?id=i&accountWalletId=w&enchantItemBaseId=e");
  Api::ResetItem("w", "i", {});                 Get("reset-item?id=i&accountWalletId=w");
  // The comma between two ids stays as it is, while the hunter leaderboard escapes a comma as %2C.
  Api::SalvageItem("w", "i,j", {});             Get("salvage-item?id=i,j&accountWalletId=w");
  Api::SalvageScroll("w", "i", {});             Get("salvage-scroll?id=i&accountWalletId=w");
  Api::MergeScroll({}, {});                     Post("merge-scroll");
  Api::CraftMeta({}, {});                       Post("craft-meta");
  Api::UpgradeMeta({}, {});                     Post("upgrade-meta");
  Api::SalvageMeta({}, {});                     Post("salvage-meta");
  Api::RemoveEquip({}, {});                     Post("remove-equip");
  Api::DisenchantItem({}, {});                  Post("disenchant-item");
  // In the market queries and the boards the callback comes first and the id second, the reverse
  // of the item calls above.
  Api::GetItemsByListType({}, "1");             Read("get-items-by-list-type?listType=1");
  // An empty wallet does not stop the call; the parameter is sent without a value.
  Api::GetItemsByAccount({}, "");               Read("get-items-by-account?accountWalletId=");
  Api::GetItemsByType({}, "t");                 Read("get-items-by-type?itemType=t");
  Api::GetItemsByBase({}, "b");                 Read("get-items-by-base?itemBaseId=b");
  Api::GetBidsByAccount({}, "w");               Read("get-bids-by-account?accountWalletId=w");
  Api::GetBidsByItem({}, "m");                  Read("get-bids-by-item?marketplaceItemId=m");
  Api::RelistItem({}, {});                      Post("relist-item");
  Api::ListItem({}, {});                        Post("list-item");
  Api::BidItem({}, {});                         Post("bid-item");
  Api::CollectMarketplaceItemReturn({}, {});    Post("collect-item-return");
  Api::CollectMarketplaceItemSales({}, {});     Post("collect-item-sales");
  Api::CollectMarketplaceItemBidReturn({}, {}); Post("collect-bid-return");
  Api::CollectMarketplaceItemBidSales({}, {});  Post("collect-bid-sales");
  Api::PurchaseOffer({}, {});                   Post("purchase-offer");
}

TEST_F(Endpoints, OfBoardsAndLands) {
  // Each board has its own fixed size, from 50 up to 200, and the caller cannot choose it. The
  // wallet is named accountWalletId on some boards and id on others, so a row cannot simply be
  // copied from its neighbour.
  Api::GetLeaderboard({}, "w");                 Read("get-leaderboard?accountWalletId=w&size=50");
  Api::GetArenaLeaderboard({}, "w");            Read("get-arena-leaderboard?accountWalletId=w&size=50");
  Api::GetValorLeaderboard({}, "w");            Read("get-valor-leaderboard?accountWalletId=w&size=100");
  Api::GetAirdropLeaderboard({}, "w");          Read("get-airdrop-leaderboard?accountWalletId=w&size=200");
  Api::GetDojoLeaderboard({}, "w");             Read("get-dojo-leaderboard?id=w&size=50");
  Api::GetExploreLeaderboard({}, "w");          Read("get-explore-leaderboard?id=w&size=50");
  Api::GetHunterLeaderboard({}, "a b,", false); Read("get-hunter-leaderboard?id=a%20b%2C&size=50&force=false");
  Api::GetArenaHistory({}, "w");                Read("get-arena-history?accountWalletId=w&size=20");
  Api::GetExploreSessions({}, "w");             Read("get-explore-sessions?accountWalletId=w");
  Api::InitiateScouting({}, {});                Post("initiate-scouting");
  Api::CancelSession({}, {});                   Post("cancel-session");
  Api::InitiateSpeedScout({}, {});              Post("initiate-speed-scout");
  Api::InitiateRescouting({}, {});              Post("initiate-rescouting");
  Api::InitiateMassRescouting({}, {});          Post("initiate-mass-rescouting");
  // With no sessions given, the list is still sent as an empty array instead of being left out.
  Api::InitiateMassSpeedScout({{"w"}}, {});
  Post("initiate-mass-speed-scout", R"({"data":{"accountWalletId":"w","scoutSessionIds":[]}})");
  Api::InitiateExplore({}, {});                 Post("initiate-explore");
  Api::MoveExplore({}, {});                     Post("move-explore");
  Api::CampExplore({}, {});                     Post("camp-explore");
  Api::HarvestExplore({}, {});                  Post("harvest-explore");
}

TEST_F(Endpoints, OfQuestsAndGifts) {
  // For quests and mail, id is the wallet and the second parameter names the quest or mail. That
  // is the reverse of the gym and item calls, where id is the thing acted on.
  Api::ClaimQuest("w", "q", {});            Get("claim-quest?id=w&questBaseId=q");
  Api::ClaimAllQuests("w", {});             Get("claim-all-quests?id=w");
  Api::ClaimAllSeasonQuests("w", {});       Get("claim-all-season-quests?id=w");
  Api::GetProgressionQuests("a &b", {});    Read("quest/progression/quests?campaignId=a+%26b");
  Api::GetProgressionStatus("w", "c", {});  Read("quest/progression/status?accountWalletId=w&campaignId=c");
  // The claim is posted without the data wrapper that the team and battle bodies have.
  Api::ClaimProgressionQuest("w", "q", {});
  Post("quest/progression/claim", R"({"accountWalletId":"w","claimQuestId":"q"})");
  Api::ReceiveBlessing("w", {});            Get("receive-blessing?id=w");
  // The source parameter is fixed by the call; only the session id comes from the caller.
  Api::GetEligibleFreebies("s", {});        Read("get-eligible-freebies?sid=s&source=game");
  Api::CollectMail("w", "m", {});           Get("collect-mail?id=w&accountMailId=m");
  Api::CollectAllMail("w", {});             Get("collect-all-mail?id=w");
  Api::RemoveMail("w", "m", {});            Get("remove-mail?id=w&accountMailId=m");
}
// clang-format on

}  // namespace
}  // namespace wendle
