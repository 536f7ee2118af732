// A small catalogue for the battle rules, in which every class and every kind of skill effect occurs.
#pragma once

#include <string>
#include <vector>

#include "data/catalogue/zibo_database_helper.h"

namespace wendle {

// Class i has the base stats (30 + 2i, 40 - 2i, 30 + i, 35 - i). A part of it adds (1 + i % 3, 3 - i % 3, 2, 1), and
// (2, 1, 2, 1) more once evolved. A spirit grade adds (3, 2, 1, 1), and (1, 0, 1, 0) for each part.
// The computer player's block options are worth 0, 1, 2 and 4. The accessories are "boots" and "cloak".
class BattleCatalogue {
 public:
  static constexpr int CLASS_COUNT = 9;
  static constexpr int PART_COUNT = 168;

  BattleCatalogue();

  // The part's class is its number modulo CLASS_COUNT.
  static std::string PartId(int number) { return "part" + std::to_string(number); }

 private:
  ZiboDatabaseHelper service_;
};

// The members of an enumeration that mean something.
template <NamedEnum E>
std::vector<E> KindsOf() {
  auto kinds = EnumValues<E>();
  if constexpr (requires { E::None; }) std::erase(kinds, E::None);
  return kinds;
}

}  // namespace wendle
