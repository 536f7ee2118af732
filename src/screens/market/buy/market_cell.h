// One row of the buy screen's lists, a listing or a bid: the item, its seller, the latest bid or the bid's state,
// the time left, and one button.
#pragma once

#include <string>

#include "base/callback.h"
#include "base/handle.h"
#include "engine/nodes/component.h"

namespace wendle {

class InlineBusyTarget;
class Label;
class Picture;

class MarketCell final : public Component {
 public:
  static constexpr float WIDTH = 1500;
  static constexpr float HEIGHT = 150;

  Picture* rankBorder = nullptr;
  Picture* itemImage = nullptr;
  Label* nameText = nullptr;
  Label* priceText = nullptr;
  Label* sellerText = nullptr;
  Label* bidStatusText = nullptr;
  Node* timerRoot = nullptr;
  Label* timerText = nullptr;
  Node* actionButton = nullptr;
  Handle<InlineBusyTarget> actionBusy;

  // Rebound with the cell; the button does nothing while it is unset.
  Callback onAction;
  void Act();
};

MarketCell& BuildMarketCell(Node& parent, std::string name, std::string_view action);

}  // namespace wendle
