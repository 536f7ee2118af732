/*
 * Walks the node tree under the canvas to find nodes, measure what can be seen of them and gather
 * faults as readable text. IsOnShow is the common test of visibility: the path search sorts by it,
 * DrawnState prunes by it and the fault search considers only components that pass it. Rectangles
 * are compared in world space, whereas a label's lines are measured in its node's own units.
 */
#include "support/engine/inspection.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/utf8.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/control.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "platform/platform.h"

namespace wendle {
namespace {

// Looks for the path's first step at any depth, not just among direct children. A named child
// passes the rest of the path down, and any other child passes it on unchanged. So "a/b" finds b
// under a even with other nodes between them. Matches come in tree order, a parent before its
// children.
void CollectMatches(const Node& parent, std::string_view path, Search search, std::vector<Node*>& matches) {
  const std::size_t slash = path.find('/');
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.ChildAt(i);
    if (search == Search::ActiveOnly && !child.IsActiveInHierarchy()) continue;
    const bool isNamed = child.Name() == path.substr(0, slash);
    const bool isLastStep = slash == std::string_view::npos;
    if (isNamed && isLastStep) matches.push_back(&child);
    // The search goes on below a full match too, so a node nested in another of the same name is
    // also found.
    CollectMatches(child, isNamed && !isLastStep ? path.substr(slash + 1) : path, search, matches);
  }
}

void CheckLabel(const Label& label, std::vector<std::string>& faults) {
  const Node& node = label.GetNode();
  const std::string& text = label.Text();
  // NextCharacter moves the position on, by a whole character and not by a byte.
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCharacter(text, position);
    // Control characters such as line breaks need no glyph. A missing one is reported each time it
    // occurs in the text.
    if (character < U' ' || Platform::Instance().fonts.HasGlyph(label.Style().weight, character)) continue;
    faults.push_back(fmt::format("{} needs the missing glyph U+{:04X}", node.Path(), std::uint32_t{character}));
  }
  if (label.Lines().Fits()) return;
  const Vec2 needed = label.Lines().Size();
  faults.push_back(fmt::format("\"{}\" spills out of {}: it needs {:.0f} x {:.0f} and has {:.0f} x {:.0f}", text,
                               node.Path(), needed.x, needed.y, node.Size().x, node.Size().y));
}

}  // namespace

// Climbs to the root, because a faded group hides everything below it. A disabled group hides
// nothing, and a half-faded one still counts as shown.
bool IsOnShow(const Node& node) {
  const FadeGroup* group = node.Get<FadeGroup>();
  if (!node.IsActiveInHierarchy() || (group && group->IsEnabled() && group->alpha <= 0)) return false;
  return !node.Parent() || IsOnShow(*node.Parent());
}

std::string DrawnState(const Node& panel) {
  std::string state;
  const auto add = [&state](const Node& node, std::string_view what) {
    state += fmt::format("{}: {}\n", node.Name(), what);
  };
  // A lambda cannot call itself by name, so it receives itself as an argument.
  const auto draw = [&](const auto& self, const Node& node) -> void {
    // Leaves out the whole subtree, not just this node.
    if (!IsOnShow(node)) return;
    const Label* label = node.Get<Label>();
    if (label && label->IsEnabled() && label->GetColor().a > 0 && !label->Text().empty()) add(node, label->Text());
    const Picture* picture = node.Get<Picture>();
    if (picture && picture->IsEnabled() && !picture->Path().empty()) add(node, picture->Path());
    if (const Control* control = node.Get<Control>())
      add(node, control->IsUsable() ? "can be pressed" : "cannot be pressed");
    for (const Node* child : node.ActiveChildren()) self(self, *child);
  };
  draw(draw, panel);
  return state;
}

Rect VisibleRect(const Node& node) {
  Rect visible = node.WorldRect();
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    // The node without a parent is the root, whose rectangle stands for the window. A mask on the
    // node itself does not count, as the climb starts at its parent.
    if (!above->Parent() || above->Get<ClipMask>()) visible = visible.Intersection(above->WorldRect());
  }
  return visible;
}

Rect DrawnRect(const Node& node) {
  const Label* label = node.Get<Label>();
  // Also keeps the divisions below away from a zero size.
  if (!label || node.Size().x <= 0 || node.Size().y <= 0) return VisibleRect(node);
  const Rect box = node.WorldRect();
  const Vec2 scale{box.Width() / node.Size().x, box.Height() / node.Size().y};
  const Vec2 text = label->Lines().Size() * scale;
  const Align align = label->Style().align;
  const float left = box.min.x + (box.Width() - text.x) * ShareBefore(align, Axis::X);
  // World y grows upwards, so the space above the text is taken off the box's upper edge.
  const float top = box.max.y - (box.Height() - text.y) * ShareBefore(align, Axis::Y);
  return Rect{{left, top - text.y}, {left + text.x, top}}.Intersection(VisibleRect(node));
}

std::vector<Node*> MatchPath(std::string_view path, Search search) {
  std::vector<Node*> matches;
  CollectMatches(Engine::Canvas(), path, search, matches);
  // Stable, so that both the shown and the hidden nodes keep their tree order.
  const auto hidden = std::ranges::stable_partition(matches, [](const Node* node) { return IsOnShow(*node); });
  // The search skipped inactive nodes, but active ones that are faded out got through and are
  // dropped here.
  if (search == Search::ActiveOnly) matches.erase(hidden.begin(), hidden.end());
  return matches;
}

std::vector<std::string> FindVisualFaults() {
  std::vector<std::string> faults;
  for (const Picture* picture : ShownComponents<Picture>()) {
    if (!picture->IsMissing()) continue;
    faults.push_back(fmt::format("{} needs the missing picture \"{}\"", picture->GetNode().Path(), picture->Path()));
  }
  for (const Label* label : ShownComponents<Label>()) CheckLabel(*label, faults);
  // A negative inset widens the window by one unit on each side, so a control that barely crosses
  // the edge is not reported.
  const Rect window = Engine::Canvas().WorldRect().Inset(-1);
  for (const Control* control : ShownComponents<Control>()) {
    const Node& node = control->GetNode();
    // What a mask cuts off is there to be scrolled to.
    if (node.FindInParents<ClipMask>() || window.Contains(node.WorldRect())) continue;
    faults.push_back(fmt::format("{} is off the screen", node.Path()));
  }
  return faults;
}

}  // namespace wendle
