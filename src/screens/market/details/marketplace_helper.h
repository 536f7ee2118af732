// How the marketplace's lists name an item and write its grade, and the grade that a mana core shows.
#pragma once

#include <string>

#include "base/ref.h"

namespace wendle {

struct AccountItemObj;
struct ItemBaseObj;

struct MarketplaceHelper {
  // Empty for 0 and below, else "+3".
  static std::string FormatGrade(int grade);
  // The kind's name; a morph scroll adds the part that it carries: "Morph Scroll (Fang)".
  static std::string GetMarketplaceItemName(const Ref<AccountItemObj>& accountItem);
  static std::string GetMarketplaceItemName(const Ref<const ItemBaseObj>& itemBase);

  // The "Grade" entry's factor rounded half to even when above 0, else its value when that is a whole number; never
  // below 0, and 0 without the entry.
  static int GetManaCoreGrade(const AccountItemObj* accountItem);
  // The text under an item's picture: a primal core's or a mana core's grade, else the quantity.
  static std::string QuantityText(const AccountItemObj& accountItem);
};

}  // namespace wendle
