/*
 * Carries a change in the session cache to the lobby's screens. RefreshUi walks the areas in
 * REFRESH_ORDER and hands each one that the scope touches to RefreshArea, whose answer clears or
 * sets that area's dirty mark. It then lets the directory refresh the open screens that draw from
 * the scope. RefreshIfDirty later runs the same path, forced, for the areas left marked.
 * SyncLobbyUI goes round the marks and brings the screens up to date directly.
 */
#include "lobby/screens/lobby_refresh.h"

#include <array>

#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

// The first cleared stage at which the season info shows: at 9 RefreshSeasonInfo hides the widget,
// at 10 it refreshes it.
constexpr int SEASON_INFO_STAGE = 10;

// The team comes first because the header shows it.
constexpr std::array REFRESH_ORDER{Scope::Team,        Scope::Header,  Scope::Profile, Scope::DailyLogin, Scope::Quests,
                                   Scope::Season,      Scope::Mailbox, Scope::Items,   Scope::Shop,       Scope::Forge,
                                   Scope::Marketplace, Scope::Dojo,    Scope::Explore};

}  // namespace

void LobbyRefresh::SyncLobbyUI() {
  using enum Screen;
  if (!lobby_.IsAccountLoaded()) return;
  ScreenDirectory& screens = lobby_.screens;

  // Every part of the account has changed: an open screen that says what it draws is redrawn where the player left it,
  // by the pass over the open screens at the end, and the others are made anew.
  RefreshHeader();
  RebuildUnlessRedrawn({Profile});
  RefreshUnlessRedrawn({DojoMode, Lab});
  // Three cases: open and drawing from some scope, it waits for the last pass; open without naming
  // a scope, it is rebuilt; closed, RebuildIfOpen answers false and it is only refreshed.
  if (!IsRedrawnInPlace(Transfusion) && !RebuildIfOpen(Transfusion, false)) screens[Transfusion].Refresh();
  RebuildUnlessRedrawn({Temple, Shop, DailyLogin, Quests});
  RefreshUnlessRedrawn({GemQuests});
  RebuildUnlessRedrawn({Inventory, MetaForge, PrimalForge, SpiritForge, ScrollForge, Morph, MarketSell});
  RefreshUnlessRedrawn({MarketSell, MarketBuy, ArenaMode});
  RebuildUnlessRedrawn({Armory});
  RefreshUnlessRedrawn({StageMap});
  RebuildUnlessRedrawn({SeasonRewards});
  screens[Explore].RefreshBadge();
  RebuildUnlessRedrawn({News, Mailbox});
  // All has every bit set, so this reaches each open screen whose Draws is not None, which are
  // just the ones that the calls above skipped.
  screens.RefreshOpen(LobbyUiScope::All);
}

// For example, Quests and Shop together are 8 | 32 = 40. Header (1) removes nothing from 40 and is
// passed over, while Shop (32) leaves 8 and is handled. If the shop is closed and nothing is
// forced, its bit stays marked until RefreshIfDirty asks for it.
void LobbyRefresh::RefreshUi(LobbyUiScope scope, bool forceHidden) {
  for (const Scope area : REFRESH_ORDER) {
    if (Overlap(scope, area)) RefreshArea(area, forceHidden) ? ClearDirty(area) : MarkDirty(area);
  }
  // Runs after the areas, so that an open screen redraws once the team and the other shared parts
  // are up to date. The areas' handlers count on this pass when they answer true for an open
  // screen that they did not touch.
  lobby_.screens.RefreshOpen(scope);
}

void LobbyRefresh::RefreshIfDirty(LobbyUiScope scope) {
  // One marked area is enough to refresh the whole given scope, its unmarked areas too. Forcing is
  // what makes the handlers build a screen that is still closed.
  if (HasDirtyScope(scope)) RefreshUi(scope, true);
}

// Rebuilds each closed forge in the list, even when only one of them is open or due.
void LobbyRefresh::RefreshForgeUi() {
  using enum Screen;
  // An open one draws from the forge's scope, and its own Refresh brings it up to date where the player left it.
  for (const Screen forge : {MetaForge, PrimalForge, SpiritForge, ScrollForge, Lab, Morph, Temple, Transfusion}) {
    if (!lobby_.screens.IsOpen(forge)) lobby_.screens[forge].Rebuild();
  }
}

// Also counts PrimalEnchant, which RefreshForgeUi does not rebuild: while it alone is open, a
// forge change still rebuilds the closed forges.
bool LobbyRefresh::IsAnyForgePanelVisible() const {
  using enum Screen;
  return lobby_.screens.IsAnyOpen(
      {MetaForge, PrimalForge, SpiritForge, ScrollForge, Lab, Morph, Temple, Transfusion, PrimalEnchant});
}

void LobbyRefresh::RefreshSeasonInfo() {
  LobbyScreen& widget = lobby_.screens[Screen::SeasonInfo];
  LobbyEntries::LatestStageCleared() >= SEASON_INFO_STAGE ? widget.Refresh() : widget.Hide();
}

void LobbyRefresh::RefreshZiboData() { lobby_.hooks.refreshZiboCards(); }

void LobbyRefresh::LoadStageSelection() { lobby_.screens[Screen::StageMap].Rebuild(); }

// Hides by a fixed list, without asking which panels are open. StageMap, SkillIndex and SeasonInfo
// are not on it and stay as they are; a new screen is left showing unless it is added here.
void LobbyRefresh::HideOpenPanelsForGuidance() {
  using enum Screen;
  // clang-format off
  lobby_.screens.Hide({GemQuests, DailyLogin, Quests, SeasonRewards, Mailbox,
                       TeamEditor, Profile, Details, PartTraining,
                       DojoMode, DojoSelection, DojoChallenge, DojoManage, Shop, Inventory,
                       MetaForge, PrimalForge, PrimalEnchant, ManaForge, SpiritForge, ScrollForge,
                       Morph, Temple, Transfusion,
                       MarketBuy, MarketSell, ForgeChoice, Lab, ArenaMode, Armory, Explore, News, BossRaid});
  // clang-format on
  lobby_.HideChoicePopups();
}

// The answer becomes the area's dirty mark, so a handler may answer false only if a later forced
// call can finish the work. What shows in the lobby itself, such as the mailbox button, is
// refreshed before the answer and does not depend on it.
bool LobbyRefresh::RefreshArea(LobbyUiScope area, bool forced) {
  switch (area) {
    case Scope::Team: RefreshTeam(); return true;
    case Scope::Header: RefreshHeader(); return true;
    case Scope::Profile: return RebuildIfHidden(Screen::Profile, forced);
    case Scope::DailyLogin: return RebuildOrRecount(Screen::DailyLogin, forced);
    case Scope::Quests: return RefreshQuests(forced);
    case Scope::Season: RefreshSeasonInfo(); return RebuildOrRecount(Screen::SeasonRewards, forced);
    case Scope::Mailbox: lobby_.RefreshMailboxButtonAndAlarm(); return RebuildIfHidden(Screen::Mailbox, forced);
    case Scope::Items: return RebuildUnlessRedrawnFrom(Screen::Inventory, area, forced);
    case Scope::Shop: return RebuildIfOpen(Screen::Shop, forced);
    case Scope::Forge: return RefreshForges(forced);
    case Scope::Marketplace: return RefreshMarketplace(forced);
    case Scope::Dojo: return RefreshDojo(forced);
    case Scope::Explore: return RefreshExplore(forced);
    // REFRESH_ORDER holds single areas only, so neither of these two arrives from RefreshUi.
    case Scope::None:
    case Scope::All: break;
  }
  return true;
}

bool LobbyRefresh::RebuildIfOpen(Screen screen, bool forced) {
  const bool due = forced || lobby_.screens.IsOpen(screen);
  if (due) lobby_.screens[screen].Rebuild();
  return due;
}

bool LobbyRefresh::RebuildUnlessRedrawnFrom(Screen screen, LobbyUiScope area, bool forced) {
  // Answers true without doing anything, since RefreshUi's last pass calls this screen's Refresh.
  // A Rebuild here would make its content anew under the player.
  if (lobby_.screens.IsOpen(screen) && Overlap(lobby_.screens[screen].Draws(), area)) return true;
  return RebuildIfOpen(screen, forced);
}

// Open: true, and left alone. Closed and forced: rebuilt, true. Closed and not forced: false, so
// that the area is marked.
bool LobbyRefresh::RebuildIfHidden(Screen screen, bool forced) {
  if (lobby_.screens.IsOpen(screen)) return true;
  if (forced) lobby_.screens[screen].Rebuild();
  return forced;
}

bool LobbyRefresh::RebuildOrRecount(Screen screen, bool forced) {
  const bool rebuilt = RebuildIfHidden(screen, forced);
  // The badge shows in the lobby while the screen is closed, so it must follow the cache even
  // though the content waits.
  if (!rebuilt) lobby_.screens[screen].RefreshBadge();
  return rebuilt;
}

bool LobbyRefresh::RefreshQuests(bool forced) {
  const bool rebuilt = RebuildOrRecount(Screen::Quests, forced);
  // Follows on either path and has no say in the answer, which speaks for the Quests screen alone.
  lobby_.screens[Screen::GemQuests].RefreshBadge();
  return rebuilt;
}

bool LobbyRefresh::RefreshForges(bool forced) {
  const bool due = forced || IsAnyForgePanelVisible();
  if (due) RefreshForgeUi();
  return due;
}

bool LobbyRefresh::RefreshMarketplace(bool forced) {
  const bool buying = lobby_.screens.IsOpen(Screen::MarketBuy);
  const bool rebuiltSelling = RebuildUnlessRedrawnFrom(Screen::MarketSell, Scope::Marketplace, forced);
  // The hook is told whether the screen was open: a forced refresh of a closed one passes false.
  if (forced || buying) lobby_.hooks.refreshMarketBuy(buying);
  return rebuiltSelling || buying;
}

bool LobbyRefresh::RefreshDojo(bool forced) {
  using enum Screen;
  // Refreshed even while closed and not forced; only the answer depends on whether a dojo screen
  // is open.
  lobby_.screens[DojoMode].Refresh();
  return forced || lobby_.screens.IsAnyOpen({DojoManage, DojoSelection, DojoChallenge, DojoMode});
}

bool LobbyRefresh::RefreshExplore(bool forced) {
  if (lobby_.screens.IsOpen(Screen::Explore)) return true;
  LobbyScreen& explore = lobby_.screens[Screen::Explore];
  // A closed screen is brought up to date with Refresh here, not with Rebuild as most other areas
  // do; without force only its badge follows, and the area stays marked.
  forced ? explore.Refresh() : explore.RefreshBadge();
  return forced;
}

// The open screens that draw the team are redrawn by the pass over the open screens.
void LobbyRefresh::RefreshTeam() {
  using enum Screen;
  lobby_.LoadDefaultTeam();
  lobby_.RefreshTeamPreview();
  RefreshUnlessRedrawn({StageMap});
  lobby_.hooks.refreshAutoRetry(ZiboSessionHelper::GetAutoRetry());
  RefreshUnlessRedrawn({ArenaMode});
  // In effect, rebuilds the armory only when it is open and names no scope that it draws from. A
  // closed armory is left as it is.
  if (!IsRedrawnInPlace(Armory)) RebuildIfOpen(Armory, false);
}

void LobbyRefresh::RefreshHeader() {
  // Without a wallet in the session cache the whole header keeps what it shows, the player and the
  // boosts included.
  if (!ZiboSessionHelper::GetAccountWallet()) return;
  lobby_.RefreshPlayer();
  lobby_.RefreshTeamPreview();
  lobby_.RefreshCurrencies();
  lobby_.RefreshReceiveBlessingButton();
  lobby_.RefreshNewsButtonAndAlarm();
  lobby_.RefreshMailboxButtonAndAlarm();
  lobby_.RefreshBoostStatus();
}

// An open screen whose Draws is None does not count: RefreshOpen passes it over, so the callers
// must bring it up to date themselves.
bool LobbyRefresh::IsRedrawnInPlace(Screen screen) {
  return lobby_.screens.IsOpen(screen) && lobby_.screens[screen].Draws() != LobbyUiScope::None;
}

void LobbyRefresh::RebuildUnlessRedrawn(ScreenDirectory::Screens screens) {
  for (const Screen screen : screens) {
    if (!IsRedrawnInPlace(screen)) lobby_.screens[screen].Rebuild();
  }
}

void LobbyRefresh::RefreshUnlessRedrawn(ScreenDirectory::Screens screens) {
  for (const Screen screen : screens) {
    if (!IsRedrawnInPlace(screen)) lobby_.screens[screen].Refresh();
  }
}

}  // namespace wendle
