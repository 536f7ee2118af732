// The rows of an item's details: the effects and enchant of a primal core, the traits of a meta crystal, the tiers of
// a mana core, the stats of an item, and the skill that a part teaches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace wendle {

struct AccountItemObj;
struct ItemBaseObj;
struct ManaCoreObj;
struct MetaBaseObj;
struct MetaObj;
struct PartBase;
struct PrimalCoreObj;
struct PrimalEnchantBaseObj;
struct ZiboSkillBase;

struct DetailRow {
  Node* root = nullptr;
  Picture* icon = nullptr;
  Label* name = nullptr;
  Label* value = nullptr;
  Node* marker = nullptr;  // The "new at the next grade" mark.

  // An empty icon hides it.
  void Show(std::string_view iconPath, std::string_view nameText, std::string_view valueText) const;
  void Hide() const { root->SetActive(false); }
};

// A fixed number of rows, which the layout sets: what does not fit is left out.
struct DetailRows {
  std::vector<DetailRow> rows;

  void HideAll() const;
  int Count() const { return static_cast<int>(rows.size()); }
  // None past the last row.
  const DetailRow* At(int index) const;
};

// `count` rows named "<name>_0" ... in a column under `parent`.
DetailRows AddDetailRows(Node& parent, std::string_view name, int count);

// The effects of the core at its grade.
void ShowPrimalEffects(const DetailRows& rows, PrimalCoreObj& core);
// Hides the row when the core carries no enchant.
void ShowPrimalEnchant(const DetailRow& row, const Ref<const PrimalEnchantBaseObj>& enchant);

// The look of one kind of meta trait row.
struct TraitLook {
  Color color;
  std::string border;
};

// The crystal's traits and specials, then, when `next` is its kind at the next grade, the slots that the upgrade adds
// as "Random", marked.
void ShowMetaTraits(const DetailRows& traits, const DetailRows& specials, const MetaObj& crystal,
                    const Ref<const MetaBaseObj>& next, const TraitLook& base, const TraitLook& special);
// A kind not yet crafted: every slot "Random", all in the base look.
void ShowMetaSlots(const DetailRows& traits, const DetailRows& specials, const MetaBaseObj& kind,
                   const TraitLook& base);

// One row per effect of the core's grade: its tier, its threshold and its factor.
void ShowManaTiers(const DetailRows& rows, ManaCoreObj& core);

// The item's own stats, from its kind's metadata that carries a picture.
void ShowItemMetadata(const DetailRows& rows, const AccountItemObj& item);
// Every metadata entry of a kind in order, one a row, with its stat picture where it names one. Answers how many rows
// it filled.
int ShowKindMetadata(const DetailRows& rows, const ItemBaseObj& kind);

// What a part teaches at a level: its picture and name, the skill's effects, and the gems that the skill needs.
struct SkillPreview {
  Picture* partImage = nullptr;
  Label* partName = nullptr;
  Node* descriptionRoot = nullptr;
  Label* description = nullptr;
  Picture* gemImage = nullptr;
  Label* gemAmount = nullptr;

  // No part or no skill empties what it lacks.
  void Show(const Ref<const PartBase>& part, const Ref<const ZiboSkillBase>& skill) const;
};

SkillPreview AddSkillPreview(Node& parent);

// The active, passive and trigger descriptions that say something, one a line.
std::string DescribeSkill(const ZiboSkillBase& skill);

}  // namespace wendle
