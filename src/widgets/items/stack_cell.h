// Binds a cell of an item grid to one owned stack, for the screens that list the account's items as they are held.
#pragma once

#include <functional>
#include <string>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "widgets/items/item_grid_list.h"

namespace wendle {

class Node;
class Tracked;
struct ItemBaseObj;

// What a cell writes in its corner for a stack that can be tapped.
using StackCount = std::function<std::string(const AccountItemObj& item, const ItemBaseObj& kind)>;

// The cell shows the stack at `index` with its rank frame, picture and selection. A stack that is all on sale is
// dimmed under "ON SALE" and cannot be tapped; any other shows its count, and a tap picks it. Padding, a stack of a
// kind that the catalogue lacks, and an index from outside the list leave the cell blank.
void BindStackCell(Node& cell, int index, const ItemGridList<Ref<AccountItemObj>>& list, const Tracked* owner,
                   const StackCount& count, std::function<void(const Ref<AccountItemObj>&)> pick);

}  // namespace wendle
