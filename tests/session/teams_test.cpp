/*
 * Checks the team list, the copy of a team that is being edited, the enlisted ids and the skills
 * of creature parts. A team packs its slots into comma-separated texts in which "null" marks an
 * empty slot, and a creature's skills are separated by colons within its slot. Most tests put
 * records into the cache, change them through Cache or LobbyMutationHelper, and compare these
 * texts. Edits go to a copy, with a second copy kept for reverting, so changes to the list itself
 * have to be carried over to both.
 */
#include <vector>

#include "base/json.h"
#include "base/record_json.h"
#include "base/ref.h"
#include "data/catalogue/progress_records.h"
#include "data/records/creature/part.h"
#include "data/records/creature/zibo.h"
#include "data/records/replies/team_replies.h"
#include "session/lobby_mutation_helper.h"
#include "session_fixture.h"

namespace wendle {
namespace {

using Teams = SessionFixture;

TEST_F(Teams, AListIsRepairedAndValidWhenAllThreeCreaturesAreFound) {
  SignIn("adventurer");
  // The absent team and the second "a" are dropped. The first "a" stays, as its three creatures
  // show.
  Cache::SetTeamList({Team({.id = "a", .ziboIds = "1,2,3", .skills = "4X:00:00:00:00:00"}), nullptr,
                      Team({.id = "b", .ziboIds = "1"}), Team({.id = "a"})});
  EXPECT_THAT(Ids(Cache::GetTeamList()), ElementsAre("a", "b"));
  EXPECT_TRUE(Cache::GetTeamById("a")->isValid);
  // The leading 4 is not accepted and becomes 0, while the X behind it stays.
  EXPECT_EQ(Cache::GetTeamById("a")->skills, "0X:00:00:00:00:00");
  EXPECT_FALSE(Cache::GetTeamById("b")->isValid);
  EXPECT_EQ(Cache::GetTeamById("b")->ziboIds, "1,null,null");
}

TEST_F(Teams, ATeamSavedUnderANewIdKeepsItsPlaceAndItsRoles) {
  const auto wallet = SignIn("adventurer");
  // Neither the blank entry nor "null" counts as equipped, so equipMetaCount below is 1.
  const auto saved = Team({.id = "new", .metaIds = " ,abc,null"});
  // The new id is already in the list before the update arrives. It must end up once, in the old
  // team's place, and not a second time at the end.
  Cache::UpsertTeam(Team({.id = "new"}));
  // The old id is passed as the wallet's own field, which itself has to follow to the new id.
  LobbyMutationHelper::ApplyTeamUpdated(saved, wallet->accountWalletDefaultTeamId);
  EXPECT_THAT(Ids(wallet->accountTeams), ElementsAre("new", "adventurer-team-2"));
  EXPECT_EQ(Cache::GetDefaultTeam(), saved);
  EXPECT_EQ(Cache::GetArenaDefTeam(), saved);
  EXPECT_EQ(wallet->AccountStat->equipMetaCount, 1);
  EXPECT_EQ(wallet->AccountStat->equipPrimalCount, 0);
}

TEST_F(Teams, EditingTouchesOnlyTheCopyAndPadsShortTexts) {
  const auto team = Team({.ziboIds = "1", .skills = "null,11:22"});
  Cache::SetCurrentEditTeam(team);
  Cache::SetCurrentEditTeamZibo(2, "9");
  EXPECT_TRUE(Cache::IsCurrentEditTeamDirty());
  EXPECT_EQ(team->ziboIds, "1");
  // Emptying the slot again makes the copy equal to the original, although the original text "1"
  // had no entry for it. Dirty therefore means different, not touched.
  Cache::SetCurrentEditTeamZibo(2, "null");
  EXPECT_FALSE(Cache::IsCurrentEditTeamDirty());

  // The arguments are the slot, the part's index, and the two characters of the entry, where 10 is
  // written as X. So 3 and 10 give "3X", and 1 and 4 give "14".
  Cache::SetCurrentEditTeamSkill(0, 2, 3, 10);
  Cache::SetCurrentEditTeamSkill(1, 5, 1, 4);
  // Slot 0 was "null" and is opened as six entries of "00", and the two entries of slot 1 are
  // padded to six. The untouched slot 2 stays "null".
  EXPECT_EQ(Cache::GetCurrentEditTeamSkills(), "00:00:3X:00:00:00,11:22:00:00:00:14,null");
  EXPECT_EQ(Cache::GetCurrentEditTeamSkillBySlotAndPartIndex(0, 2), "3X");
  EXPECT_EQ(Cache::GetCurrentEditTeamSkillBySlotAndPartIndex(2, 0), "00");
  // There are three slots, 0 to 2, and a write beyond them throws instead of lengthening the text.
  EXPECT_THROW(Cache::SetCurrentEditTeamMeta(3, "crystal"), std::out_of_range);
  // Editing the revert copy discards the changes. Missing slots are padded, but the short "11:22"
  // stays as it was.
  Cache::SetCurrentEditTeam(Cache::GetRevertEditTeam());
  EXPECT_EQ(Cache::GetCurrentEditTeamSkills(), "null,11:22,null");
}

TEST_F(Teams, ReorderingUnequippingAndDeletingReachTheEditedCopy) {
  Cache::SetAccountItemsList({Stack("rune", "moon-ward-rune-i")});
  Cache::SetTeamList({Team({.id = "a", .manaCoreIds = "rune", .active = 1}), Team({.id = "b", .active = 2})});
  Cache::SetCurrentEditTeam(Cache::GetTeamById("a"));

  // The list is ordered by `active`, so swapping the two numbers swaps the teams.
  LobbyMutationHelper::ApplyTeamReordered(Team({.id = "a", .active = 2}), Team({.id = "b", .active = 1}));
  LobbyMutationHelper::ApplyItemUnequipped(Cache::FindAccountItem("rune"));
  EXPECT_THAT(Ids(Cache::GetTeamList()), ElementsAre("b", "a"));
  // The revert copy takes the new position too, so going back to it doesn't bring the old one
  // back.
  EXPECT_EQ(Cache::GetRevertEditTeam()->active, 2);
  EXPECT_EQ(Cache::GetCurrentEditTeam()->manaCoreIds, "null,null,null");
  EXPECT_FALSE(Cache::IsManaCoreBeingUsed("rune"));

  const auto tryDelete = [](const char* reply) {
    return LobbyMutationHelper::TryApplyTeamDeleted(ReadRecord<DeleteTeamResponse>(reply), "a");
  };
  // A reply with a good result code but no list of teams doesn't count as a deletion, and the team
  // stays.
  EXPECT_FALSE(tryDelete(R"({"resultCode":"0","data":{}})"));
  EXPECT_TRUE(Cache::GetTeamById("a"));
  EXPECT_TRUE(tryDelete(R"({"resultCode":"0","data":{"teams":[{"id":"b"}]}})"));
  EXPECT_FALSE(Cache::GetTeamById("a"));
  // The deleted team was the one being edited, so its copy goes with it.
  EXPECT_FALSE(Cache::GetCurrentEditTeam());
}

TEST_F(Teams, EnlistedIdsSortAsTextsAndKnowWhenTheyWereEdited) {
  Cache::SetEnlistedZibos(FromJson<std::vector<Ref<Zibo>>>(Json::Parse(R"([{"id":"99"},{"id":"100"},{"id":"7"}])")));
  Cache::ResetEditEnlistedZiboIds();
  // Compared as texts, "100" comes before "7" and "7" before "99".
  EXPECT_THAT(Cache::GetEditEnlistedZiboIds(), ElementsAre("100", "7", "99"));
  EXPECT_FALSE(Cache::AddZiboIdToEditEnlistedZiboIds("7"));
  EXPECT_TRUE(Cache::RemoveZiboIdFromEditEnlistedZiboIds("7"));
  EXPECT_TRUE(Cache::IsEnlistZiboIdsEdited());
  EXPECT_TRUE(Cache::AddZiboIdToEditEnlistedZiboIds("7"));
  // Removing an id and adding it again leaves the same ids, which is no edit.
  EXPECT_FALSE(Cache::IsEnlistZiboIdsEdited());
}

TEST_F(Teams, TrainingAndMorphingChangeThePartsSkill) {
  const auto wallet = SignIn("newcomer");
  // Held by reference, so the updates below must change this very part for the checks to see them.
  Part& part = *Cache::GetZiboById("1")->parts[1];
  // The skill is asked for once before the changes, so that an answer prepared earlier would show
  // up as a stale one below.
  part.GetZiboSkillBase(false);
  // The id has "-2" behind the part's own id and must still find that part.
  Cache::UpdateZiboInList(
      MakeRef<ZiboPartExtDataObj>(ZiboPartExtDataObj{.ziboId = "1", .partId = part.id + "-2", .level = 4}));
  EXPECT_EQ(part.GetZiboSkillBase(false)->level, 4);
  EXPECT_EQ(wallet->AccountStat->highestPartLevel, 4);

  Cache::UpdateZiboMorphIdInList("1", part.type, "horn-icy-thorn");
  EXPECT_EQ(part.GetZiboSkillBase(false)->skillName, "horn-icy-thorn");
  // A blank morph id undoes the morph: the skill is named after the part itself again.
  Cache::UpdateZiboMorphIdInList("1", part.type, " ");
  EXPECT_EQ(part.GetZiboSkillBase(false)->skillName, part.id);
}

}  // namespace
}  // namespace wendle
