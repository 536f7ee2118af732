/*
 * Builds the copies of accounts, items, teams and creatures that replies send out. FullView asks
 * ItemViews and TeamViews for the lists; each TeamView fills three slots through SlotView, which
 * finds the stored creature and dresses a copy in the team's items. A team keeps its creatures,
 * configs and items as separate texts, and the same slot number picks the matching entry from
 * each. Item views come with their catalogue entry attached, which the core functions rely on.
 */
#include "devserver/rules/views.h"

#include <string>

#include "base/numbers.h"

namespace wendle::devserver {
namespace {

// An id that matches none of the account's stacks gives null, and the slot is then shown without
// that item.
Ref<AccountItemObj> WornItem(const World& world, const Account& account, const std::string& slotText, size_t slot) {
  const auto stack = FindById(account.accountItems, TeamSlots::Split(slotText).at(slot));
  return stack ? ItemView(world, *stack) : nullptr;
}

// The grade is kept as the factor of the "Grade" metadata, so it is rounded to a whole number
// here.
int GradeOf(const AccountItemObj& core) { return RoundToInt(core.FindMetadata("Grade").OrEmpty().factor); }

// The core must come from ItemView, since its kind is looked up by the name in `ItemBase`. Only
// ids and keys end up on the creature, not the core itself.
void WearPrimalCore(const World& world, Zibo& zibo, const AccountItemObj& core) {
  const auto kind = FindBy(world.primalCores, &PrimalCoreBaseObj::name, core.ItemBase->name);
  zibo.primalEffectId = kind->RetrievePrimalEffectByGrade(GradeOf(core))->id;
  if (const auto enchant = core.FindMetadata("Enchant")) {
    zibo.primalEnchantKey = PrimalEnchantUniqueKey(enchant->value, enchant->factor);
  }
}

// Takes the Ref, unlike the primal core, because the creature keeps the item as well as the
// effect's id. Of the effects for that grade only the first is used.
void WearManaCore(const World& world, Zibo& zibo, const Ref<AccountItemObj>& core) {
  const auto kind = FindBy(world.manaCores, &ManaCoreBaseObj::name, core->ItemBase->name);
  zibo.manaCoreEffectBaseId = kind->RetrieveManaEffectByGrade(GradeOf(*core)).at(0)->id;
  zibo.manaCoreAccountItem = core;
}

}  // namespace

Ref<AccountItemObj> ItemView(const World& world, const AccountItemObj& stack) {
  // The catalogue entry is set on the copy, so the account's own stack stays as it was.
  const auto view = MakeRef<AccountItemObj>(stack);
  view->ItemBase = FindById(world.items, stack.GetItemBaseId());
  return view;
}

std::vector<Ref<AccountItemObj>> ItemViews(const World& world, const Account& account) {
  std::vector<Ref<AccountItemObj>> views;
  for (const auto& stack : account.accountItems) views.push_back(ItemView(world, *stack));
  return views;
}

Ref<Zibo> SlotView(const World& world, const Account& account, const TeamSetupObj& team, size_t slot) {
  const auto stored = account.FindZibo(TeamSlots::Split(team.ziboIds).at(slot));
  if (!stored) return nullptr;
  // The copy comes before the changes below, which would otherwise write one team's config and
  // cores into the stored creature that other teams may use too.
  const auto zibo = MakeRef<Zibo>(*stored);
  zibo->config = TeamSlots::Split(team.configs).at(slot);
  zibo->metaAccountItem = WornItem(world, account, team.metaIds, slot);
  if (const auto core = WornItem(world, account, team.primalCoreIds, slot)) WearPrimalCore(world, *zibo, *core);
  if (const auto core = WornItem(world, account, team.manaCoreIds, slot)) WearManaCore(world, *zibo, core);
  return zibo;
}

Ref<TeamSetupObj> TeamView(const World& world, const Account& account, const TeamSetupObj& team) {
  const auto view = MakeRef<TeamSetupObj>(team);
  view->zibo1State = SlotView(world, account, team, 0);
  view->zibo2State = SlotView(world, account, team, 1);
  view->zibo3State = SlotView(world, account, team, 2);
  // The check is given the view, once its three creatures are in place, and not the stored team.
  view->isValid = account.CanFight(view);
  return view;
}

std::vector<Ref<TeamSetupObj>> TeamViews(const World& world, const Account& account) {
  std::vector<Ref<TeamSetupObj>> views;
  for (const auto& team : account.accountTeams) views.push_back(TeamView(world, account, *team));
  return views;
}

// The fields are named one by one, so a field added to the account reaches other players only when
// it is added here too.
Ref<AccountWalletMiniObj> MiniView(const Account& account) {
  return MakeRef<AccountWalletMiniObj>(AccountWalletMiniObj{.id = account.id,
                                                            .nickname = account.nickname,
                                                            .username = account.username,
                                                            .tavrinAddress = account.tavrinAddress,
                                                            .profileIconId = account.profileIconId,
                                                            .profileZiboId = account.profileZiboId});
}

Ref<AccountWalletObj> SummaryView(const Account& account) {
  // This works the other way round from MiniView: the whole wallet is copied and the lists are
  // then emptied, so a new list would be sent until it is cleared here as well.
  const auto view = MakeRef<AccountWalletObj>(account);
  view->accountItems.clear();
  view->accountZibos.clear();
  view->accountTeams.clear();
  view->accountMails.clear();
  view->accountProfileIcons.clear();
  return view;
}

Ref<AccountWalletObj> FullView(const Realm& realm, const Account& account) {
  const auto view = MakeRef<AccountWalletObj>(account);
  // The items and teams are built from the stored account and replace the plain copies; creatures
  // and profile icons go out as stored.
  view->accountItems = ItemViews(realm.world, account);
  view->accountTeams = TeamViews(realm.world, account);
  // Takes mail that has run out, including at this very moment, from the view's list only; the
  // account keeps it.
  std::erase_if(view->accountMails, [&](const auto& mail) { return mail->expiryDate <= realm.Now(); });
  return view;
}

}  // namespace wendle::devserver
