// A frame of a scrolling grid should cost the same however long the list is: compare 10,000 items with 100.
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "support/base/test_environment.h"
#include "support/engine/stage.h"
#include "support/scroll_frames.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The callback given to Initialize finds the label by its type, so a cell needs one; its text
// stays empty until then.
Node& BuildCell(Node& content) {
  Picture& cell = AddPicture(content, "Cell", "UI/Rank3");
  AddIcon(cell, "Icon", "Item/Gem", 104);
  AddLabel(cell, "Text", "", Type::CAPTION);
  return cell;
}

void ScrollGrid(benchmark::State& state) {
  constexpr float STEP = 40;
  const TestEnvironment environment;
  Stage stage;
  ScrollView& view = AddScrollList(stage.Root(), "List").Anchor(Align::Center, {}, {700, 700});
  // Four columns take 4 * 140 + 3 * 16 = 608 units, which fits the 700 of the view.
  auto& grid =
      view.Content().AsGrid({.cell = {140, 140}, .spacing = {16, 16}, .columns = 4}).Add<VirtualizedGridView>();
  // The remainder keeps each text within 0 to 99, so longer numbers in the long list don't skew
  // the comparison.
  grid.Initialize(view, MakeRef<CellTemplate>(BuildCell),
                  [](Node& cell, int index) { cell.FindInChildren<Label>()->SetText(FormatNumber(index % 100)); });
  grid.SetItemCount(static_cast<int>(state.range(0)), true);

  // Rows lie 156 units apart, so steps of 40 reach a new one about every fourth round.
  ScrollBackAndForth(state, stage.engine, view, {0, STEP});
}
BENCHMARK(ScrollGrid)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendle
