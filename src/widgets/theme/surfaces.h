// The themed pieces that show something and take no input of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/bar.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"

namespace wendle {

// The stretchable pictures that everything else lies on.
enum class Plate { Window, Well, Card, Row, RowHighlight, Pill, Bubble, Field, Badge, Selection, SelectionGold };

Picture& AddPlate(Node& parent, std::string name, Plate plate);
void SetPlate(Picture& picture, Plate plate);

// Fills the window whatever its shape: AddBackdrop(root, "Backdrops/Lobby").
Picture& AddBackdrop(Node& parent, std::string_view path);
// The part of the canvas that keeps the margin from the left and right edges.
Node& AddSafeArea(Node& parent);

// A square picture that lets presses through, centred in its parent unless a row, column or `Anchor` places it.
Picture& AddIcon(Node& parent, std::string name, std::string_view path, float size);
// Turns for as long as it is shown.
Picture& AddSpinner(Node& parent, std::string name, float size);
// Slowly turning light, to lie behind a prize.
Picture& AddRays(Node& parent, std::string name, float size);
// A banner with a title on it. Answers the title; place its parent.
Label& AddRibbon(Node& parent, std::string_view title, std::string_view path = "UI/RibbonGold");

// `fill` is one of the pictures "UI/BarFill...". The bar glides to a new value.
Bar& AddBar(Node& parent, std::string name, std::string_view fill, float height = 40);

// A red count on its parent's top right corner; without a text, a dot. It starts hidden.
struct Badge {
  Node* root = nullptr;
  Label* text = nullptr;

  // Hides it for 0.
  void SetCount(int count) const;
};
Badge AddBadge(Node& parent);
// A badge with a caption, such as a button's cost, on its parent's top right corner: by default half of it stands out
// beyond each edge, so that it covers neither the border's run nor the caption. `out` is how far it stands out where
// there is less room beside or above.
Label& AddCornerBadge(Node& parent, std::string name, Vec2 size, std::optional<Vec2> out = std::nullopt);

// An icon with an amount, as in the lobby's header.
struct Counter {
  Picture& root;
  Picture& icon;
  Label& amount;
};
Counter AddCounter(Node& parent, std::string name, std::string_view icon, float width);

// A well that scrolls, with a thumb. Make its content a row, column or grid.
// Its content lies this far inside the well's edge, which is what a row outside the list must add to line up with it.
inline constexpr float SCROLL_LIST_INSET = 6;
ScrollView& AddScrollList(Node& parent, std::string name, Axes axes = Axes::Vertical);
// What an empty list says, in the middle of its parent. It starts hidden.
Node& AddNotice(Node& parent, std::string_view text, std::string_view icon = "Icons/Empty");

}  // namespace wendle
