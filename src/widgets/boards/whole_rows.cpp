#include "widgets/boards/whole_rows.h"

#include <cmath>

#include "engine/layout/layout.h"
#include "engine/ui/scroll_view.h"

namespace wendle {
namespace {

// Rounding in the layout must not take a row away.
constexpr float ROUNDING = 0.01f;

}  // namespace

void WholeRows::Fit() {
  Node& content = list_.Content();
  content.LayOutNow();
  const float room = list_.Viewport().Size().y + trimmed_;
  const bool resized = std::abs(room - room_) >= ROUNDING;
  room_ = room;

  const auto* column = content.Get<LinearLayout>();
  const auto rows = content.ActiveChildren();
  float trim = 0;
  if (column && !rows.empty()) {
    const float spacing = column->Spacing();
    const float pitch = rows.front()->Size().y + spacing;
    // At the end the view's top then lies at the bottom of the row before those on show.
    const float end = column->Padding().bottom;
    const float shown = std::floor((room - end) / pitch + ROUNDING);
    if (shown >= 1) trim = std::max(room - end - shown * pitch, 0.0f);
  }
  Trim(trim);
  // A list at its end before the window changed its size stays there.
  if (resized && atEnd_) list_.SetVerticalPosition(0);
  atEnd_ = list_.VerticalPosition() == 0;
}

// From the bottom, so that the rows keep their places.
void WholeRows::Trim(float length) {
  const float change = length - trimmed_;
  if (std::abs(change) < ROUNDING) return;
  trimmed_ = length;
  Node& viewport = list_.Viewport();
  const Placement& placement = viewport.GetPlacement();
  viewport.SetSizeDelta(placement.sizeDelta - Vec2{0, change});
  viewport.SetPosition(placement.position + Vec2{0, change * (1 - placement.pivot.y)});
  // A view that has grown may reach past the end.
  list_.SetOffset(list_.Offset());
}

}  // namespace wendle
