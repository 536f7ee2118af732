// What a thing costs against what the player holds, as "held/needed" beside the currency's icon; red when short.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace wendle {

struct CostRow {
  Node* root = nullptr;
  Picture* icon = nullptr;
  Label* text = nullptr;  // "Text_Cost"

  // 64 bits, because some costs are products of two counts.
  void SetCost(std::int64_t held, std::int64_t needed) const;
  bool IsShort() const { return short_; }

 private:
  mutable bool short_ = false;
};

CostRow AddCostRow(Node& parent, std::string name, std::string_view icon, float width = 300);

// The text alone, for a row that a layout built otherwise.
std::string CostText(std::int64_t held, std::int64_t needed);

}  // namespace wendle
