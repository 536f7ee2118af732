/*
 * Holds the cells in use by item index and the hidden ones in a pool by template, and moves cells
 * between the two as the range in view changes. A refresh measures the layout, works out the
 * range, releases the cells outside it and then places and binds those inside; a scroll reuses the
 * measurements and acts only when the range differs. Binders run in the middle of a pass and may
 * change the list, so the loops look at the current state again after each call.
 */
#include "widgets/grid/virtualized_grid_view.h"

#include "engine/layout/layout.h"
#include "engine/ui/scroll_view.h"

namespace wendle {

void VirtualizedGridView::Initialize(ScrollView& scrollView, Ref<CellTemplate> cellTemplate, CellBinder binder,
                                     Options options) {
  // Another call may name a different view, and the former one must no longer report its scrolling
  // here.
  if (scrollView_) scrollView_->scrolled.Remove(this);
  scrollView_ = scrollView;
  cellTemplate_ = std::move(cellTemplate);
  binder_ = std::move(binder);
  options_ = std::move(options);
  if (options_.bufferLines < 0) options_.bufferLines = defaultBufferLines;

  // Switched off so that it does not move the cells, but left in place, because each layout pass
  // reads its options again.
  if (auto* layout = GetNode().Get<Layout>()) layout->SetEnabled(false);
  // The length is set from the item count, whereas fitting would shrink the content to the few
  // cells that exist.
  GetNode().FitContent(Axes::None);
  scrollView.scrolled.Add(this, &VirtualizedGridView::OnScrolled);
  RefreshVisibleCells();
}

void VirtualizedGridView::Initialize(ScrollView& scrollView, Ref<CellTemplate> cellTemplate, CellBinder binder) {
  Initialize(scrollView, std::move(cellTemplate), std::move(binder), {});
}

void VirtualizedGridView::SetItemCount(int itemCount, bool resetScrollPosition) {
  itemCount_ = std::max(0, itemCount);
  if (resetScrollPosition) ScrollToStart();
  RefreshVisibleCells();
}

void VirtualizedGridView::ClearItems(bool destroyCells) {
  // A count of 0 gives an empty range, so the active cells go back to the pool and are destroyed
  // with it below.
  SetItemCount(0, false);
  if (!destroyCells) return;
  for (const auto& [cellTemplate, cells] : std::exchange(pool_, {})) {
    for (const Handle<Node>& cell : cells) {
      if (cell) cell->Destroy();
    }
  }
}

void VirtualizedGridView::RefreshVisibleCells(bool rebindActiveCells) {
  if (!scrollView_) return;
  LayOut();
  ShowRange(VisibleRange(), rebindActiveCells);
}

void VirtualizedGridView::RefreshAllVisibleCells() { ForEachVisibleCell(binder_); }

// The action may change the list, so each cell is looked up again when its turn comes.
void VirtualizedGridView::ForEachVisibleCell(const CellBinder& action) {
  // The action may be the stored binder itself, which a call to Initialize from within would
  // replace while it runs.
  const CellBinder running = action;
  const ItemRange range = shownRange_;
  for (int index = range.first; running && index <= range.last; ++index) {
    const auto active = activeCellsByIndex_.find(index);
    if (active != activeCellsByIndex_.end() && active->second.Instance) running(*active->second.Instance, index);
  }
}

void VirtualizedGridView::ScrollToStart() {
  if (scrollView_) ScrollQuietlyTo(0);
}

void VirtualizedGridView::ScrollToIndex(int index, int lastFilled) {
  if (!scrollView_ || itemCount_ == 0) return;
  LayOut();
  const Axis along = metrics_.Along();
  const float lineStart = metrics_.CellStart(std::clamp(index, 0, itemCount_ - 1))[along];
  float offset = std::max(0.0f, lineStart - metrics_.PaddingStart);
  if (lastFilled >= 0) {
    const float filledEnd =
        metrics_.CellStart(std::min(lastFilled, itemCount_ - 1))[along] + metrics_.CellLength + metrics_.PaddingEnd;
    // If the filled lines end at 500 and the viewport is 300 long, the offset stops at 200. Filled
    // lines shorter than the viewport give 0.
    offset = std::min(offset, std::max(0.0f, filledEnd - viewportSize_[along]));
  }
  ScrollQuietlyTo(offset);
  ShowRange(VisibleRange(), true);
}

float VirtualizedGridView::Offset() const { return scrollView_ ? scrollView_->Offset()[metrics_.Along()] : 0.0f; }

void VirtualizedGridView::ScrollBackTo(float offset, int filled) {
  if (!scrollView_) return;
  LayOut();
  const Axis along = metrics_.Along();
  // Measures the content as if it ended with the filled items, whatever the real count is.
  const float filledEnd = metrics_.ContentLength(std::clamp(filled, 0, itemCount_)) - viewportSize_[along];
  const float end = std::min(scrollView_->MaxOffset()[along], std::max(0.0f, filledEnd));
  ScrollQuietlyTo(std::clamp(offset, 0.0f, std::max(0.0f, end)));
  ShowRange(VisibleRange(), true);
}

void VirtualizedGridView::OnLateUpdate() {
  // A resized viewport changes which cells are due but not their items, so the cells that stay are
  // not bound again.
  if (scrollView_ && scrollView_->Viewport().Size() != viewportSize_) RefreshVisibleCells(false);
}

void VirtualizedGridView::OnScrolled() {
  if (suppressScrollCallback_) return;
  if (const ItemRange range = VisibleRange(); range != shownRange_) ShowRange(range, false);
}

void VirtualizedGridView::LayOut() {
  Node& content = GetNode();
  // The order matters: the sizes must be current before the metrics are read, and the metrics give
  // the content length on which the largest offset below depends.
  content.LayOutNow();
  viewportSize_ = scrollView_->Viewport().Size();
  metrics_ = VirtualizedGridMetrics::From(*scrollView_, cellTemplate_.OrEmpty().size);
  content.SetFixedLength(metrics_.Along(), metrics_.ContentLength(itemCount_));

  const float end = scrollView_->MaxOffset()[metrics_.Along()];
  // A list that has become shorter could otherwise stay scrolled past its end.
  if (scrollView_->Offset()[metrics_.Along()] > end) ScrollQuietlyTo(end);
}

void VirtualizedGridView::ScrollQuietlyTo(float offset) {
  Vec2 position;
  position[metrics_.Along()] = offset;
  // Setting the offset may report a scroll, which would start a pass before the caller has
  // finished; callers show the new range themselves.
  suppressScrollCallback_ = true;
  scrollView_->SetOffset(position);
  suppressScrollCallback_ = false;
}

ItemRange VirtualizedGridView::VisibleRange() const {
  const Axis along = metrics_.Along();
  return VirtualizedGridRangeUtility::CalculateVisibleRange(metrics_, itemCount_, scrollView_->Offset()[along],
                                                            std::max(1.0f, viewportSize_[along]), options_.bufferLines);
}

void VirtualizedGridView::ShowRange(ItemRange range, bool rebindActiveCells) {
  // Recorded before any cell is bound, because the loop below compares against it to notice that a
  // binder started another pass.
  shownRange_ = range;
  ReleaseOutside(range);
  // A binder that changes the list starts a pass of its own, which makes the rest of this one pointless.
  for (int index = range.first; index <= range.last && shownRange_ == range; ++index)
    ShowCell(index, rebindActiveCells);
}

void VirtualizedGridView::ShowCell(int index, bool rebindActiveCell) {
  const Ref<CellTemplate> wanted = options_.templateProvider ? options_.templateProvider(index) : cellTemplate_;
  const auto active = activeCellsByIndex_.find(index);
  // A cell stays only if its item still wants the same template and its node still exists.
  const bool kept = active != activeCellsByIndex_.end() && active->second.Template == wanted && active->second.Instance;
  if (!kept) Release(index);
  if (!wanted) return;

  Node& cell = kept ? *active->second.Instance : TakeCell(wanted);
  // Registered before binding, so that a binder which refreshes the list finds this cell instead
  // of making a second one.
  if (!kept) activeCellsByIndex_[index] = {cell, wanted};
  for (const Axis axis : BOTH_AXES) cell.SetSlot(axis, metrics_.CellStart(index)[axis], metrics_.CellSize()[axis]);
  // A pass goes through the items in order, so bringing each cell to the front leaves the cells
  // stacked in item order.
  cell.BringToFront();
  cell.SetActive(true);
  if (!kept || rebindActiveCell) {
    const CellBinder running = binder_;
    running(cell, index);
  }
}

Node& VirtualizedGridView::TakeCell(const Ref<CellTemplate>& cellTemplate) {
  // A pooled cell may have been destroyed elsewhere; such handles are dropped until a live one
  // turns up or the pool is empty.
  for (auto& spare = pool_[cellTemplate.Shared()]; !spare.empty();) {
    Node* cell = spare.back().Get();
    spare.pop_back();
    if (cell) return *cell;
  }
  return GetNode().Spawn(cellTemplate->build);
}

void VirtualizedGridView::Release(int index) {
  // Taken out of the map before the clearer runs, so a clearer that changes the list cannot
  // release the same cell twice.
  const auto entry = activeCellsByIndex_.extract(index);
  if (!entry || !entry.mapped().Instance) return;
  const ActiveCell& cell = entry.mapped();
  Node& node = *cell.Instance;
  if (options_.clearer) options_.clearer(node);
  node.SetActive(false);
  pool_[cell.Template.Shared()].push_back(cell.Instance);
}

void VirtualizedGridView::ReleaseOutside(ItemRange range) {
  // Collected first, because releasing erases from the map that is being walked.
  std::vector<int> outside;
  for (const auto& [index, cell] : activeCellsByIndex_) {
    if (!range.Contains(index)) outside.push_back(index);
  }
  for (const int index : outside) Release(index);
}

}  // namespace wendle
