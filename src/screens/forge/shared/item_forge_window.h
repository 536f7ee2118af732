// The frame that the item forges share: a window with a column for the list (its own controls above a grid of item
// cells) and a well for the details of what is selected, which a prompt stands in for while nothing is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_item.h"
#include "engine/ui/handler.h"

namespace wendle {

class Label;
class Node;
class ScrollView;
class VirtualizedGridView;
class ZiboLobbyController;

struct ItemForgeWindow {
  Node* root = nullptr;  // What is shown and hidden.
  Node* frame = nullptr;
  Node* listColumn = nullptr;  // Add the list's controls here; the grid comes last.
  ScrollView* scrollView = nullptr;
  VirtualizedGridView* grid = nullptr;
  Node* emptyNotice = nullptr;
  Node* details = nullptr;  // A column.
  Node* choosePrompt = nullptr;

  // The grid of item cells and its notice, under what the list column holds so far.
  void AddGrid(std::string name, std::string_view emptyText, std::string_view icon);
  void ShowDetails(bool shown) const;
};

struct ItemForgeLook {
  std::string panel;  // "PrimalForgePanel"
  std::string_view title;
  std::string_view prompt;  // "Choose a core"
  std::string_view icon;    // "Item/PrimalCore"
  float detailsWidth = 660;
};

// Its controller is added to `holder` by the caller, who passes the close and info handlers; no info button without
// one.
ItemForgeWindow AddItemForgeWindow(Node& holder, const ItemForgeLook& look, Handler close, Handler info = {});

// What an item forge does once a piece of it is out of every team, which the refresh of the items has shown already:
// the other forges are brought up to date when they open.
std::function<void()> AfterUnequip(ZiboLobbyController& lobby);

}  // namespace wendle
