/*
 * Fills one grid cell from the list entry at its index. The cell is cleared first, and each case
 * with nothing to show returns early, so a cell bound again starts from blank.
 */
#include "widgets/items/stack_cell.h"

#include "data/catalogue/zibo_database_helper.h"
#include "engine/nodes/node.h"
#include "session/resource_helper.h"
#include "widgets/items/item_cell.h"

namespace wendle {

void BindStackCell(Node& node, int index, const ItemGridList<Ref<AccountItemObj>>& list, const Tracked* owner,
                   const StackCount& count, std::function<void(const Ref<AccountItemObj>&)> pick) {
  ItemCell& cell = *node.Get<ItemCell>();
  cell.Clear();
  const Ref<AccountItemObj>* entry = list.At(index);
  if (!entry || !*entry) return;
  // The Ref is copied because the tap handler outlives this call and needs its own hold on the
  // stack, whatever becomes of the list.
  const Ref<AccountItemObj> item = *entry;
  const auto kind = ZiboDatabaseHelper::GetItemBaseById(item->accountItemItemBaseId);
  if (!kind) return;
  cell.index = index;
  cell.Show(ZiboDatabaseHelper::GetItemRankSprite(kind->rank), ResourceHelper::LoadItemSprite(kind));
  cell.SetSelected(list.IsSelected(item));
  // Leaving here skips both the grade and `onTap`, so a locked cell gets no handler from this
  // binding.
  if (item->IsOnSale()) return cell.Lock("ON SALE");
  cell.SetGrade(count(*item, *kind));
  // The cell plays the click.
  cell.onTap = {owner, [item, pick = std::move(pick)](int) { pick(item); }};
}

}  // namespace wendle
