/*
 * Builds an icon and label row for a price and fills in its text. Setting a cost also works out
 * whether the holding falls short, which colours the text and is kept for later queries.
 */
#include "widgets/controls/cost_row.h"

#include <utility>

#include "base/format.h"
#include "widgets/theme/kit.h"

namespace wendle {

std::string CostText(std::int64_t held, std::int64_t needed) { return FormatCountOf(held, needed); }

void CostRow::SetCost(std::int64_t held, std::int64_t needed) const {
  // Holding exactly the price is enough: 5 of 5 is not short, 4 of 5 is.
  short_ = held < needed;
  text->SetText(CostText(held, needed));
  text->SetColor(short_ ? Palette::RED : Palette::TEXT);
}

CostRow AddCostRow(Node& parent, std::string name, std::string_view icon, float width) {
  Node& row = AddRow(parent, std::move(name), {.spacing = Measure::SMALL_GAP, .align = Align::Center})
                  .Sized(width, Measure::CONTROL_HEIGHT);
  CostRow cost;
  cost.root = &row;
  cost.icon = &AddIcon(row, "Icon", icon, 52);
  cost.text = &AddLabel(row, "Text_Cost", "", Type::NUMBER).SetAlign(Align::Left).Flex();
  return cost;
}

}  // namespace wendle
