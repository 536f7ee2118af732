// The square cell of an item grid: a rank frame with the item's picture, its grade and tier, a star for a favourite, a
// selection frame, and a dimmed look for an item that is on sale.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/nodes/component.h"

namespace wendle {

class FadeGroup;
class Label;
class Picture;

class ItemCell final : public Component {
 public:
  static constexpr float SIZE = 150;
  static constexpr float SALE_ALPHA = 0.8f;

  Picture* rankBorder = nullptr;
  Picture* image = nullptr;
  Node* frameRoot = nullptr;
  Node* selectedFrame = nullptr;
  Node* favouriteIcon = nullptr;
  Label* gradeText = nullptr;
  Label* tierText = nullptr;
  Label* saleText = nullptr;
  FadeGroup* group = nullptr;

  // Blank, and deaf to a tap.
  void Clear();
  // An item that can be tapped, unless `Lock` follows.
  void Show(std::string_view rankSprite, std::string_view picture);
  // The item is listed on the market: dimmed, with the text, and deaf to a tap.
  void Lock(std::string_view saleCaption);
  // A text that is empty hides its label.
  void SetGrade(std::string_view text);
  void SetTier(std::string_view text);
  void SetFavourite(bool isFavourite);
  void SetSelected(bool isSelected);
  bool IsTappable() const;

  // Called with the cell's item index.
  CallbackOf<int> onTap;
  int index = -1;

  void Tap();
};

// "Cell", a button.
ItemCell& BuildItemCell(Node& parent);

}  // namespace wendle
