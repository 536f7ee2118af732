// All that the hub knows of a feature screen.
#pragma once

#include <cstddef>

#include "base/callback.h"
#include "lobby/screens/lobby_ui_scope.h"

namespace wendle {

class Node;

enum class Screen {
  // Teams and creatures
  Profile,
  TeamEditor,
  PartTraining,
  Details,
  SkillIndex,
  // Battle modes
  StageMap,
  ArenaMode,
  Armory,
  DojoMode,
  DojoManage,
  DojoSelection,
  DojoChallenge,
  BossRaid,
  // Forges
  ForgeChoice,
  MetaForge,
  PrimalForge,
  PrimalEnchant,
  ManaForge,
  SpiritForge,
  ScrollForge,
  Morph,
  Temple,
  Transfusion,
  Lab,
  // Exploring and progress
  Explore,
  Quests,
  DailyLogin,
  GemQuests,
  SeasonInfo,
  SeasonRewards,
  Mailbox,
  News,
  // Items and markets
  Inventory,
  Shop,
  MarketSell,
  MarketBuy,
};

// A screen overrides what applies to it. The hub calls none of this before the account is loaded.
class LobbyScreen {
 public:
  virtual ~LobbyScreen() = default;

  // The screen is open while this node is active.
  virtual Node* Panel() const { return nullptr; }
  // What its button in the lobby does, sound included.
  virtual void Show() {}
  // Without a sound.
  virtual void Hide() {}
  // Where the player's close of a screen that has just been shown is to lead, such as back to the menu that showed it.
  // A screen that does not say otherwise closes to what lies beneath.
  virtual void ReturnOnClose(Callback /*back*/) {}

  // Lets go of what it keeps only to show, such as a list that it fetched, for as long as it is closed: the hub asks
  // every frame. Answers how many records that was, so that the memory of a large list goes back to the system.
  virtual std::size_t LetGo() { return 0; }

  // Makes its content anew from the session cache.
  virtual void Rebuild() {}
  // Brings up to date what it has built: a start button, a status line, a list, and any panel of its own on show.
  virtual void Refresh() {}
  // The parts of the account that what it shows is drawn from. While it is open, every refresh of one of them calls
  // Refresh, so that no action need know which panels are on show when its change, or a reload, lands.
  virtual LobbyUiScope Draws() const { return LobbyUiScope::None; }
  // Only what shows in the lobby while the screen is closed.
  virtual void RefreshBadge() {}
  // Uncollected mail or unread news, counted in the cache, since the screen may not have been rebuilt yet.
  virtual int PendingCount() const { return 0; }
};

}  // namespace wendle
