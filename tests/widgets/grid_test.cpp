/*
 * Tests a scrolling list that builds cells only for the lines near its viewport and reuses them.
 * Start hands the grid a template and a binder that writes each index into its cell, so Shown can
 * compare every visible cell's text with the index that the grid claims for it. The binder also
 * counts its calls, which tells reuse from needless binding. The content's layout has to be chosen
 * before Start, as the tests do.
 */
#include "base/format.h"
#include "widget_stage.h"
#include "widgets/grid/virtualized_grid_view.h"

namespace wendle {
namespace {

Ref<CellTemplate> TemplateNamed(const char* name, Vec2 size = {}) {
  // The name is captured as a pointer, so it must outlive the template; string literals do.
  return MakeRef<CellTemplate>([name](Node& content) -> Node& { return AddLabel(content, name); }, size);
}

class Grid : public WidgetTest {
 protected:
  void Start(int count, VirtualizedGridView::Options options = {}) {
    const auto bind = [this](Node& cell, int index) {
      ++binds;
      cell.Get<Label>()->SetText(FormatNumber(index));
      // The hook is emptied before it runs, so it fires once even if it causes further binds. It
      // comes last because it may clear the grid, after which the cell must not be touched.
      if (onBind) std::exchange(onBind, nullptr)();
    };
    grid.Initialize(view, TemplateNamed("Cell", {0, 50}), bind, std::move(options));
    grid.SetItemCount(count, true);
  }

  std::vector<int> Shown() {
    std::vector<int> indexes;
    grid.ForEachVisibleCell([&](Node& cell, int index) {
      EXPECT_EQ(cell.Get<Label>()->Text(), FormatNumber(index));
      indexes.push_back(index);
    });
    return indexes;
  }

  ScrollView& view = AddScrollView(stage.Root(), "List").Anchor(Align::Center, {}, {400, 200});
  VirtualizedGridView& grid = view.Content().Add<VirtualizedGridView>();
  std::function<void()> onBind;
  int binds = 0;
};

TEST_F(Grid, KeepsOnlyTheLinesNearTheViewportAndBindsOnlyNewOnes) {
  view.Content().AsColumn();
  Start(10'000);
  view.SetOffset({0, 1000});
  stage.Step();
  EXPECT_EQ(Shown(), (std::vector{18, 19, 20, 21, 22, 23, 24, 25, 26}));

  binds = 0;
  view.SetOffset({0, 1010});
  view.SetOffset({0, 1060});
  stage.Step();
  EXPECT_EQ(binds, 1);
  EXPECT_EQ(view.Content().ChildCount(), 9);

  // Three lines are 150 high, less than the viewport, so the offset has to fall back to 0.
  grid.SetItemCount(3, false);
  EXPECT_EQ(Shown(), (std::vector{0, 1, 2}));
  EXPECT_EQ(view.Offset().y, 0);
  grid.ClearItems(true);
  EXPECT_EQ(view.Content().ChildCount(), 0);
}

TEST_F(Grid, PlacesCellsAsItsLayoutWouldAndFollowsAResize) {
  view.Content().AsGrid({.cell = {100, 80}, .spacing = {10, 10}, .padding = 20, .align = Align::Top});
  Start(100);
  grid.ScrollToIndex(31);
  grid.ForEachVisibleCell([&](Node& cell, int index) {
    if (index != 31) return;
    // The middle of three, as far below the viewport's top as the first line is at the start, so that nothing that a
    // cell draws round itself is cut off.
    EXPECT_EQ(cell.WorldRect(), (Rect{{-50, 0}, {50, 80}}));
  });

  grid.ScrollToIndex(1000);
  EXPECT_EQ(Shown().back(), 99);
  view.Width(620);
  stage.Step(2);
  // At a width of 620 five columns fit, which makes 20 lines with 19 gaps between them, plus the
  // padding at both ends.
  EXPECT_EQ(view.Content().Size().y, 20 + 20 * 80 + 19 * 10 + 20);
  EXPECT_EQ(Shown().back(), 99);
}

TEST_F(Grid, MixesTemplatesAndLeavesGaps) {
  view.Content().AsColumn();
  std::vector kinds{TemplateNamed("A"), Ref<CellTemplate>(), TemplateNamed("B")};
  int cleared = 0;
  Start(3, {.templateProvider = [&](int index) { return kinds[index]; }, .clearer = [&](Node&) { ++cleared; }});
  EXPECT_EQ(Shown(), (std::vector{0, 2}));

  // Index 0 now shares the template of index 2. The refresh must clear and replace just the cell
  // whose template changed, hence one call of the clearer.
  kinds[0] = kinds[2];
  grid.RefreshVisibleCells();
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(stage.FindAll("B").size(), 2u);
  EXPECT_FALSE(stage.IsShown("A"));
}

TEST_F(Grid, ABinderMayEmptyTheList) {
  view.Content().AsColumn();
  // Clears the grid from within its own binding pass, which must then stop: one bind out of 100
  // items, and no cell left behind.
  onBind = [this] { grid.ClearItems(true); };
  Start(100);
  EXPECT_EQ(binds, 1);
  EXPECT_EQ(view.Content().ChildCount(), 0);
}

}  // namespace
}  // namespace wendle
