// Saved teams. They are kept in their order, numbered from 1 without gaps.
#include <algorithm>
#include <string>

#include "data/records/replies/team_replies.h"
#include "data/records/requests/team_requests.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/battles.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

// The handlers find the caller's account, look a team up by id and change it where it is stored.
// Creating and updating share one path: WithSlots checks the slot texts against the account, and
// Saved notes worn equipment and builds the reply. A team's active number is its place in the
// list, so whatever adds, removes or moves a team has to call Renumber. The default and arena
// teams are kept elsewhere by id, which is why DeleteTeam refuses to remove them.
constexpr size_t MAX_NAME_BYTES = 96;
// The limit for one slot of the configs and skills texts, in bytes.
constexpr size_t MAX_SLOT_BYTES = 32;

// Hands out the stored team itself, not a copy, so callers can edit it even though the account is
// const here.
Ref<TeamSetupObj> TeamOf(const Account& account, const std::string& teamId) {
  return Required(FindById(account.accountTeams, teamId), "There is no such team.");
}

// The field active holds a position, not a flag. When the second of three teams is removed, 1 and
// 3 become 1 and 2.
void Renumber(Account& account) {
  int number = 0;
  for (const auto& team : account.accountTeams) team->active = ++number;
}

// The text with exactly three slots, of which the filled ones have passed the check.
template <class Check>
std::string CheckedSlots(const std::string& text, Check isAllowed, const char* message) {
  const TeamSlots::Slots slots = TeamSlots::Split(text);
  // Empty slots skip the check, which is what lets an unfinished team be saved. One bad slot
  // refuses the whole text.
  for (const std::string& slot : slots) Require(!TeamSlots::IsFilled(slot) || isAllowed(slot), message);
  return TeamSlots::Join(slots);
}

// Compares whole slots, so an id is not mistaken for a longer one that begins with it. It counts
// all slots, and a repeated id fails at its first use.
bool AppearsOnce(const std::string& text, const std::string& id) {
  return std::ranges::count(TeamSlots::Split(text), id) == 1;
}

// Only creatures in accountZibos count. Slots of a, a and b are refused, because a is counted
// twice.
std::string CheckedZibos(const Account& account, const std::string& text) {
  const auto isEnlisted = [&](const std::string& id) {
    return FindById(account.accountZibos, id) && AppearsOnce(text, id);
  };
  return CheckedSlots(text, isEnlisted, "A team takes each of your enlisted Zibos once.");
}

// A stack fills one slot of this text at most, even if it holds several pieces. The stack itself
// does not carry its type, so ItemView is used to reach the item's base record; the null test has
// to come before that.
std::string CheckedEquipment(const World& world, const Account& account, const std::string& text, ItemBaseType type) {
  const auto isWearable = [&](const std::string& id) {
    const auto stack = FindById(account.accountItems, id);
    return stack && stack->HasAvailableQuantity() && AppearsOnce(text, id) &&
           ItemView(world, *stack)->ItemBase->type == EnumName(type);
  };
  return CheckedSlots(text, isWearable, "That piece of equipment is not available.");
}

// Checks the form alone: up to 32 bytes of digits, X, x and colons in a slot. "12:3X" passes and
// "12-3" does not.
std::string CheckedChoices(const std::string& text) {
  const auto isWellFormed = [](const std::string& slot) {
    return slot.size() <= MAX_SLOT_BYTES && slot.find_first_not_of("0123456789Xx:") == slot.npos;
  };
  return CheckedSlots(text, isWellFormed, "The team's skills or priorities are malformed.");
}

// The team comes in by value, so the checks work on a copy and a refusal at any slot leaves the
// stored team untouched. Fields not set here, such as the id and name, come through as they were.
template <class RequestData>
TeamSetupObj WithSlots(const World& world, const Account& account, TeamSetupObj team, const RequestData& slots) {
  team.ziboIds = CheckedZibos(account, slots.ziboIds);
  team.primalCoreIds = CheckedEquipment(world, account, slots.primalCoreIds, ItemBaseType::PrimalCore);
  team.manaCoreIds = CheckedEquipment(world, account, slots.manaCoreIds, ItemBaseType::ManaCore);
  team.metaIds = CheckedEquipment(world, account, slots.metaIds, ItemBaseType::MetaCrystal);
  team.configs = CheckedChoices(slots.configs);
  team.skills = CheckedChoices(slots.skills);
  return team;
}

Response Saved(const World& world, Account& account, const TeamSetupObj& team) {
  const auto wearsAny = [](const std::string& text) {
    return std::ranges::any_of(TeamSlots::Split(text), TeamSlots::IsFilled);
  };
  // Set to 1, not added to, so saving again changes nothing. Taking the equipment off later does
  // not reset it.
  if (wearsAny(team.primalCoreIds)) account.AccountStat->equipPrimalCount = 1;
  if (wearsAny(team.metaIds)) account.AccountStat->equipMetaCount = 1;
  return SuccessWith(TeamView(world, account, team));
}

Response CreateTeam(Call& call) {
  const auto request = call.Data<CreateTeamRequestData>("ziboIds");
  Account& account = call.Caller(request.accountWalletId);
  // Strictly below the limit, because one more team is about to be added: with a limit of 5, the
  // fifth is allowed and the sixth is not.
  Require(std::ssize(account.accountTeams) < account.teamLimit, "You cannot keep any more teams.");
  const auto team = MakeRef<TeamSetupObj>(WithSlots(call.world, account, {}, request));
  // The id is drawn only once all slots have passed, so a refused request uses none up.
  team->id = call.Realm().NewId("team");
  account.accountTeams.push_back(team);
  Renumber(account);
  return Saved(call.world, account, *team);
}

Response UpdateTeam(Call& call) {
  const auto request = call.Data<UpdateTeamRequestData>("ziboIds");
  Account& account = call.Caller(request.accountWalletId);
  TeamSetupObj& team = *TeamOf(account, request.teamSetupId);
  // Assigned as a whole through the reference, so the team keeps its place in the list and other
  // holders of it see the change.
  team = WithSlots(call.world, account, team, request);
  return Saved(call.world, account, team);
}

Response DeleteTeam(Call& call) {
  const auto request = call.Data<DeleteTeamRequestData>();
  Account& account = call.Caller(request.accountWalletId);
  const auto team = TeamOf(account, request.teamSetupId);
  // An account keeps at least one team, whatever its default and arena ids say.
  Require(account.accountTeams.size() > 1, "You cannot delete your last team.");
  Require(team != account.DefaultTeam(), "You cannot delete your default team.");
  Require(team != account.DefenceTeam(), "You cannot delete your arena defence team.");
  Require(team->id != account.ArenaProfile->arenaProfileOffTeamId, "You cannot delete your arena team.");
  // The local reference keeps the team alive after this, so its id can still go into the reply.
  std::erase(account.accountTeams, team);
  Renumber(account);
  return SuccessWith(DeleteTeamResponseData{team->id, TeamViews(call.world, account)});
}

Response ReorderTeam(Call& call) {
  const auto request = call.Data<ReorderTeamRequestData>();
  Account& account = call.Caller(request.accountWalletId);
  const auto team = TeamOf(account, request.teamSetupId);
  const auto other = TeamOf(account, request.swapTeamSetupId);
  // Both teams were found above, so neither search can come up empty. Naming the same team twice
  // swaps it with itself and changes nothing.
  std::iter_swap(std::ranges::find(account.accountTeams, team), std::ranges::find(account.accountTeams, other));
  Renumber(account);
  const World& world = call.world;
  return SuccessWith(ReorderTeamResponseData{TeamView(world, account, *team), TeamView(world, account, *other)});
}

Response SetTeamName(Call& call) {
  const auto request = call.Data<SetTeamNameRequestData>("teamName");
  const auto team = TeamOf(call.Caller(request.accountWalletId), request.teamSetupId);
  // Counts bytes, not letters: a name of three-byte UTF-8 characters can have 32 of them.
  Require(request.teamName.size() <= MAX_NAME_BYTES, "That name is too long.");
  team->teamName = request.teamName;
  return Success();
}

// Any team may be the default, so that an unfinished one can be opened in the editor and completed; a battle still
// asks for three enlisted creatures.
Response SetDefaultTeam(Call& call) {
  const auto request = call.Data<SetTeamRequestData>();
  Account& account = call.Caller(request.accountWalletId);
  account.accountWalletDefaultTeamId = TeamOf(account, request.teamSetupId)->id;
  return Success();
}

Response SetArenaDefTeam(Call& call) {
  const auto request = call.Data<SetTeamRequestData>();
  Account& account = call.Caller(request.accountWalletId);
  // Unlike the default team, a defence team must be ready to fight at the moment it is chosen; a
  // refusal leaves the earlier choice in place.
  account.ArenaProfile->arenaProfileDefTeamId = RequireFightingTeam(account, TeamOf(account, request.teamSetupId)).id;
  return Success();
}

Response GetTeamList(Call& call) { return SuccessWith(TeamViews(call.world, call.CallerIn("accountWalletId"))); }

}  // namespace

Routes TeamRoutes() {
  return {
      {Method::Post, "create-team", CreateTeam},
      {Method::Post, "update-team", UpdateTeam},
      {Method::Post, "delete-team", DeleteTeam},
      {Method::Post, "reorder-team", ReorderTeam},
      {Method::Post, "set-team-name", SetTeamName},
      {Method::Post, "set-default-team", SetDefaultTeam},
      {Method::Post, "set-arena-def-team", SetArenaDefTeam},
      {Method::Get, "get-team-list", GetTeamList},
  };
}

}  // namespace wendle::devserver
