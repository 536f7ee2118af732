// The details of an item on the marketplace, shown by the bid popup and by the sell screen: its grade or quantity,
// its stats, a meta crystal's traits, a mana core's tiers, and the skill that a morph scroll's part carries. The two
// hosts fill it alike except where `DetailsHost` says.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "screens/market/details/mana_core_stats_view.h"
#include "widgets/items/detail_rows.h"

namespace wendle {

struct AccountItemObj;
struct ZiboSkillBase;

enum class DetailsHost {
  // Stats come from the kind's own entries, and the skill is the part's at the highest level.
  BidPopup,
  // Also fills the header; stats come from a core's effects, and the skill falls back to the highest level known.
  SellScreen,
};

struct MarketItemDetails {
  DetailsHost host = DetailsHost::BidPopup;

  // The sell screen's header; the bid popup writes its own.
  Picture* rankBorder = nullptr;
  Label* rankText = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* quantityText = nullptr;

  Node* statGroupRoot = nullptr;
  DetailRows statRows;

  Node* metaStatGroupRoot = nullptr;
  DetailRows traitRows;
  DetailRows specialRows;
  Color baseColor;
  Color specialColor;
  std::string baseBorder;
  std::string specialBorder;

  MarketplaceManaCoreStatsView manaStatsView;

  Node* skillRoot = nullptr;
  Label* skillPartNameText = nullptr;
  Node* skillResourceRoot = nullptr;
  Picture* skillResourceImage = nullptr;
  Label* skillResourceText = nullptr;
  std::vector<Node*> skillRoots;
  std::vector<Label*> skillTypeTexts;
  std::vector<Label*> skillDescTexts;
  std::string moonSprite;
  std::string starSprite;
  std::string sunSprite;

  // Everything for one item; a missing item shows an empty, quiet panel.
  void Fill(const Ref<AccountItemObj>& accountItem);

  void ResetSkillDisplay();
  // Shows the skill of a morph scroll's part; answers whether it did.
  bool TryDisplayScrollSkill(const Ref<AccountItemObj>& accountItem);

 private:
  void FillHeader(const AccountItemObj& item);
  void ShowKindStats(const Ref<AccountItemObj>& accountItem);
  void ShowCoreStats(const Ref<AccountItemObj>& accountItem);
  void ShowMetaCrystal(const Ref<AccountItemObj>& accountItem);
  void ShowGroups(bool stats, bool meta);
  // The sell screen finds the skill pieces by name where its wiring lacks them.
  void ResolveSkillReferences();
  void ShowSkill(const ZiboSkillBase& skill, const std::string& partName, int level);
  void ShowResource(const ZiboSkillBase& skill);
  bool ShowSkillRows(const ZiboSkillBase& skill);
};

// "Details", a column under `parent` with "StatGroup", "MetaGroup", "ManaStats" and "SkillRoot"; the header pieces
// stay unset.
MarketItemDetails AddMarketItemDetails(Node& parent, DetailsHost host);

}  // namespace wendle
