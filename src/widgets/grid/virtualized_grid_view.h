// Shows a list of any length in a scroll view with a few cells, which it binds to other items as the list scrolls.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/node.h"
#include "widgets/grid/virtualized_grid_metrics.h"

namespace wendle {

// One kind of cell. Cells are pooled by the identity of their template.
struct CellTemplate {
  std::function<Node&(Node& content)> build;
  // For content that is a row or a column rather than a grid. 0 takes the room that there is.
  Vec2 size;
};

// It goes on the scroll view's content, reads the layout that it finds there, and then places the cells itself.
class VirtualizedGridView final : public Component {
 public:
  using CellBinder = std::function<void(Node& cell, int itemIndex)>;
  using CellClearer = std::function<void(Node& cell)>;
  using TemplateProvider = std::function<Ref<CellTemplate>(int itemIndex)>;

  struct Options {
    TemplateProvider templateProvider;  // For a list of mixed cells; none leaves a gap.
    CellClearer clearer;                // Runs just before a cell goes back to the pool.
    int bufferLines = -1;               // Negative means `defaultBufferLines`.
  };

  int defaultBufferLines = 2;

  void Initialize(ScrollView& scrollView, Ref<CellTemplate> cellTemplate, CellBinder binder, Options options);
  void Initialize(ScrollView& scrollView, Ref<CellTemplate> cellTemplate, CellBinder binder);

  int ItemCount() const { return itemCount_; }
  // None before `Initialize`.
  ScrollView* View() const { return scrollView_.Get(); }
  void SetItemCount(int itemCount, bool resetScrollPosition);
  void ClearItems(bool destroyCells);

  // Lays the list out again and makes the cells that are due.
  void RefreshVisibleCells(bool rebindActiveCells = true);
  // Only binds the cells that there are again, after their items have changed.
  void RefreshAllVisibleCells();
  // In item order, buffered cells included.
  void ForEachVisibleCell(const CellBinder& action);

  // Follow it with a refresh.
  void ScrollToStart();
  // Puts the item's line where the first line sits at the start, the leading padding before it, as far as the list
  // scrolls: a line put flush against the edge would lose what its cells draw beyond their bounds, such as the
  // selection frame. With `lastFilled`, the last item that is not an empty cell, it goes no further than shows that
  // item's line at the end, so that a list padded with empty cells is not scrolled into them.
  void ScrollToIndex(int index, int lastFilled = -1);
  // How far the list is scrolled, to be taken up again by `ScrollBackTo` once the list has been made anew.
  float Offset() const;
  // Scrolls there, but no further than shows the end of the first `filled` items, so that a list that a refresh has
  // made shorter is not left scrolled into the empty cells that pad it.
  void ScrollBackTo(float offset, int filled);

 private:
  struct ActiveCell {
    Handle<Node> Instance;
    Ref<CellTemplate> Template;
  };

  void OnLateUpdate() override;
  void OnScrolled();

  void LayOut();
  void ScrollQuietlyTo(float offset);
  ItemRange VisibleRange() const;
  void ShowRange(ItemRange range, bool rebindActiveCells);
  void ShowCell(int index, bool rebindActiveCell);
  Node& TakeCell(const Ref<CellTemplate>& cellTemplate);
  void Release(int index);
  void ReleaseOutside(ItemRange range);

  Handle<ScrollView> scrollView_;  // None until it is initialized.
  Ref<CellTemplate> cellTemplate_;
  CellBinder binder_;
  Options options_;
  std::map<int, ActiveCell> activeCellsByIndex_;
  std::map<std::shared_ptr<CellTemplate>, std::vector<Handle<Node>>> pool_;
  VirtualizedGridMetrics metrics_;
  ItemRange shownRange_;
  Vec2 viewportSize_;
  int itemCount_ = 0;
  bool suppressScrollCallback_ = false;
};

}  // namespace wendle
