// All that the hub knows of a feature screen.
#pragma once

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

  // Makes its content anew from the session cache.
  virtual void Rebuild() {}
  // Brings up to date what it has built: a start button, a status line, a list.
  virtual void Refresh() {}
  // Only what shows in the lobby while the screen is closed.
  virtual void RefreshBadge() {}
  // Uncollected mail or unread news, counted in the cache, since the screen may not have been rebuilt yet.
  virtual int PendingCount() const { return 0; }
};

}  // namespace wendle
