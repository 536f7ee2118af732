/*
 * Shows the chosen option in a caption and, on a click, builds a list in the overlay root, outside
 * the control's own node. The handles to the overlay and the list tell whether it is open; each
 * late update places the list again, and a choice, a click beside it or disabling closes it.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"

namespace wendle {
namespace {

constexpr Color PLAIN_LIST_COLOR = Color::Hex(0x261e4d);
constexpr Color PLAIN_CHOSEN_COLOR = Color::Hex(0x5c4ea3);

void DressPlainList(Node& list) { list.Add<Picture>().SetSolid().SetColor(PLAIN_LIST_COLOR); }

void DressPlainRow(Node& row, const std::string& option, bool chosen) {
  if (chosen) row.Add<Picture>().SetSolid().SetColor(PLAIN_CHOSEN_COLOR);
  AddLabel(row, "Text").SetLiteralText(option).Ellipsis();
}

}  // namespace

Dropdown::Dropdown(Label& caption, DropdownLook look) : caption_(caption), look_(std::move(look)) {
  if (!look_.dressList) look_.dressList = DressPlainList;
  if (!look_.dressRow) look_.dressRow = DressPlainRow;
}

Dropdown& Dropdown::SetOptions(std::vector<std::string> options) {
  // An open list has rows for the old options, whose indices may not fit the new ones.
  Close();
  options_ = std::move(options);
  return SetValue(value_);
}

Dropdown& Dropdown::SetValue(int index) {
  // The lower bound is applied last, so that an empty list gives 0 and not -1.
  value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
  caption_.SetLiteralText(options_.empty() ? "" : options_[value_]);
  return *this;
}

void Dropdown::OnClick(const Pointer&) {
  if (!IsUsable() || IsOpen() || options_.empty()) return;
  Engine::OverlayRoot().Spawn([this](Node& root) { BuildList(root); });
}

void Dropdown::OnDisabled() {
  Control::OnDisabled();
  Close();
}

void Dropdown::BuildList(Node& overlayRoot) {
  overlay_ = overlayRoot.AddChild("Dropdown");
  // Added before the list, so that it lies behind it and takes the clicks that miss.
  AddButton(*overlay_, "Button_CloseDropdown", HANDLER(*this, Close));

  ScrollView& list = AddScrollView(*overlay_, "Options");
  list_ = list.GetNode();
  PlaceList();
  look_.dressList(list);
  list.Viewport().Stretch(look_.padding);
  list.Content().AsColumn();
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Button& row = AddButton(list.Content(), "Option_" + std::to_string(i), HANDLER(*this, Choose, i));
    look_.dressRow(row.Height(look_.rowHeight), options_[i], i == value_);
  }
  list.Reveal(list.Content().ChildAt(value_));
}

// Below the control, or above it where the screen ends too soon.
void Dropdown::PlaceList() {
  if (!list_) return;
  const Rect control = GetNode().WorldRect();
  const Rect screen = Engine::Canvas().LocalRect();
  const int rows = std::min(static_cast<int>(options_.size()), look_.maxRows);
  const float height = static_cast<float>(rows) * look_.rowHeight + 2 * look_.padding;
  // Ten options with the default look give 7 * 64 + 2 * 10 = 468 units. A control whose lower edge
  // is 300 above the screen's bottom has no room for that, so the list goes above, pushed down if
  // it would pass the screen's top.
  const bool fitsBelow = control.min.y - height >= screen.min.y;
  const float top = fitsBelow ? control.min.y : std::min(control.max.y + height, screen.max.y);
  list_->Sized(control.Width(), height).At({control.Center().x, top - height / 2});
}

void Dropdown::Choose(int index) {
  Close();
  // Choosing the present option only closes the list, without a signal.
  if (index == value_) return;
  SetValue(index);
  changed.Emit(value_);
}

void Dropdown::Close() {
  if (overlay_) overlay_->Destroy();
}

}  // namespace wendle
