#include "widgets/boards/whole_rows.h"

#include <algorithm>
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
  const float room = list_.Viewport().Size().y;
  const bool resized = std::abs(room - room_) >= ROUNDING;
  room_ = room;

  const auto* column = content.Get<LinearLayout>();
  if (column) {
    const float spacing = column->Spacing();
    // At the end the view's top lies at the bottom of the row before those on show.
    const float end = column->Padding().bottom;
    const float shown = std::max(std::floor((room - end) / (rowHeight_ + spacing) + ROUNDING), 1.0f);
    const float height = std::max((room - end) / shown - spacing, rowHeight_);
    for (Node* row : content.ActiveChildren()) {
      if (std::abs(row->Wish().height.value_or(0) - height) >= ROUNDING) row->Height(height);
    }
  }
  content.LayOutNow();
  // A list at its end before the window changed its size stays there.
  if (resized && atEnd_) list_.SetVerticalPosition(0);
  atEnd_ = list_.VerticalPosition() == 0;
}

}  // namespace wendle
