#include "engine/layout/layout.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <vector>

#include "base/numbers.h"

namespace wendle {
namespace {

// Keeps a rounding error from costing a grid a column.
constexpr float FIT_ALLOWANCE = 0.01f;

auto ArrangedChildren(const Node& node) {
  return node.ActiveChildren() | std::views::filter([](const Node* child) { return !child->Wish().ignoresLayout; });
}

int ArrangedCount(const Node& node) { return static_cast<int>(std::ranges::distance(ArrangedChildren(node))); }

float Gaps(int count, float spacing) { return static_cast<float>(std::max(count - 1, 0)) * spacing; }

// The longest that any may stay if together they are to fit the room, so that the long give way before the short.
float ShrinkLimit(std::vector<float> lengths, float room) {
  std::ranges::sort(lengths);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const float share = room / static_cast<float>(lengths.size() - i);
    if (lengths[i] > share) return std::max(share, 0.0f);
    room -= lengths[i];
  }
  return std::numeric_limits<float>::infinity();
}

}  // namespace

float LinearLayout::ContentLength(Axis axis) const {
  float total = 0;
  float longest = 0;
  int count = 0;
  for (const Node* child : ArrangedChildren(GetNode())) {
    const float length = child->PreferredLength(axis);
    total += length;
    longest = std::max(longest, length);
    ++count;
  }
  return padding_.Total(axis) + (axis == direction_ ? total + Gaps(count, spacing_) : longest);
}

void LinearLayout::Arrange(Axis axis, float length) {
  const float room = std::max(length - padding_.Total(axis), 0.0f);
  if (axis == direction_) {
    ArrangeAlong(room);
  } else {
    ArrangeAcross(axis, room);
  }
}

void LinearLayout::ArrangeAlong(float room) {
  const Axis axis = direction_;
  float left = room - Gaps(ArrangedCount(GetNode()), spacing_);
  float totalFlex = 0;
  std::vector<float> contentLengths;
  for (const Node* child : ArrangedChildren(GetNode())) {
    if (child->Wish().flex > 0) {
      totalFlex += child->Wish().flex;
    } else if (const auto asked = child->Wish().Along(axis)) {
      left -= *asked;
    } else {
      contentLengths.push_back(child->PreferredLength(axis));
    }
  }
  const float limit = ShrinkLimit(contentLengths, left);
  for (float& length : contentLengths) {
    length = std::min(length, limit);
    left -= length;
  }
  left = std::max(left, 0.0f);

  float start = padding_.Start(axis) + (totalFlex > 0 ? 0 : left * ShareBefore(align_, axis));
  auto nextContentLength = contentLengths.begin();
  for (Node* child : ArrangedChildren(GetNode())) {
    const SizeWish& wish = child->Wish();
    const auto asked = wish.Along(axis);
    const float length = wish.flex > 0 ? left * wish.flex / totalFlex : asked ? *asked : *nextContentLength++;
    child->SetSlot(axis, start, length);
    start += length + spacing_;
  }
}

void LinearLayout::ArrangeAcross(Axis axis, float room) {
  for (Node* child : ArrangedChildren(GetNode())) {
    const SizeWish& wish = child->Wish();
    const float length =
        wish.Fits(axis) ? std::min(child->PreferredLength(axis), room) : wish.Along(axis).value_or(room);
    child->SetSlot(axis, padding_.Start(axis) + (room - length) * ShareBefore(align_, axis), length);
  }
}

int GridLayout::CellsPerLine() const {
  if (options_.columns > 0) return options_.columns;
  if (options_.rows > 0) return options_.rows;
  const float room = GetNode().Size().x - options_.padding.Total(Axis::X) + options_.spacing.x + FIT_ALLOWANCE;
  return std::max(FloorToInt(room / std::max(options_.cell.x + options_.spacing.x, 1.0f)), 1);
}

float GridLayout::CellsLength(Axis axis) const {
  const int count = ArrangedCount(GetNode());
  const int perLine = CellsPerLine();
  const bool alongLine = (axis == Axis::Y) == FillsByColumn();
  const int cells = alongLine ? std::min(count, perLine) : (count + perLine - 1) / perLine;
  return static_cast<float>(cells) * options_.cell[axis] + Gaps(cells, options_.spacing[axis]);
}

float GridLayout::ContentLength(Axis axis) const {
  if (axis == Axis::Y || options_.columns > 0 || options_.rows > 0) {
    return options_.padding.Total(axis) + CellsLength(axis);
  }
  // Left to choose its own width, it would like everything on one line.
  const int count = ArrangedCount(GetNode());
  return options_.padding.Total(axis) + static_cast<float>(count) * options_.cell.x + Gaps(count, options_.spacing.x);
}

void GridLayout::Arrange(Axis axis, float length) {
  const int perLine = CellsPerLine();
  const bool alongLine = (axis == Axis::Y) == FillsByColumn();
  const float spare = std::max(length - options_.padding.Total(axis) - CellsLength(axis), 0.0f);
  const float start = options_.padding.Start(axis) + spare * ShareBefore(options_.align, axis);
  const float stride = options_.cell[axis] + options_.spacing[axis];
  int index = 0;
  for (Node* child : ArrangedChildren(GetNode())) {
    const int place = alongLine ? index % perLine : index / perLine;
    child->SetSlot(axis, start + static_cast<float>(place) * stride, options_.cell[axis]);
    ++index;
  }
}

Node& AddRow(Node& parent, std::string name, const RowOptions& options) {
  return parent.AddChild(std::move(name)).AsRow(options);
}

Node& AddColumn(Node& parent, std::string name, const ColumnOptions& options) {
  return parent.AddChild(std::move(name)).AsColumn(options);
}

Node& AddGrid(Node& parent, std::string name, const GridOptions& options) {
  return parent.AddChild(std::move(name)).AsGrid(options);
}

Node& AddSpacer(Node& parent) { return parent.AddChild("Spacer").Flex(); }

}  // namespace wendle
