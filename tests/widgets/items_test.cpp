/*
 * Tests the parts of an item screen: the list behind its grid, the cells, the rows of details and
 * the captions of item kinds. ItemGridList is checked alone, on small pieces that have nothing but
 * an id. The cell test joins ItemCell to a real virtualized grid, where a cell has to be scrolled
 * to before it can be tapped. The details test measures the thread's own running time, as its
 * subject is the cost of a call as well as its result.
 */
#include <chrono>
#include <ctime>
#include <limits>

#include "data/catalogue/equipment_records.h"
#include "widget_stage.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/detail_rows.h"
#include "widgets/items/item_cell.h"
#include "widgets/items/item_grid_list.h"
#include "widgets/items/kind_caption.h"

namespace wendle {
namespace {

struct Piece {
  std::string id;
};

ItemGridList<Piece> ListOf(std::vector<std::string> ids) {
  ItemGridList<Piece> list([](const Piece& piece) { return piece.id; });
  std::vector<Piece> pieces;
  for (auto& id : ids) pieces.push_back({std::move(id)});
  list.Reset(std::move(pieces));
  return list;
}

TEST(ItemGridList, PadsTheGridAndAnswersNoEntryForPaddingOrOutsideIndexes) {
  const auto list = ListOf({"a", "b"});
  EXPECT_EQ(list.CellCount(), 2 + ItemGridList<Piece>::EXTRA_QUANTITY);
  EXPECT_EQ(list.At(1)->id, "b");
  // Index 2 is the first padding cell, just past the two entries: it counts in CellCount but has
  // no entry.
  for (const int outside : {-1, 2, 41, 1000}) EXPECT_EQ(list.At(outside), nullptr) << outside;
}

// Taking the sticky item while it is not listed answers nothing and keeps its id for a later
// rebuild. Once "c" is listed twice, the first place, 0, is answered and the id is dropped. An
// answer of 0 is a found index, so callers must test whether there is an answer, not whether it is
// zero.
TEST(ItemGridList, TheStickyItemWaitsUntilARebuildListsIt) {
  auto list = ListOf({"a", "b"});
  list.SetSticky("c");
  EXPECT_FALSE(list.TakeSticky());
  EXPECT_EQ(list.StickyId(), "c");

  list.Reset({{"c"}, {"a"}, {"c"}});
  EXPECT_EQ(list.TakeSticky(), 0);
  EXPECT_EQ(list.StickyId(), "");
  EXPECT_FALSE(list.TakeSticky());
}

TEST(ItemGridList, SelectsByIdSoThatARebuildForgetsTheSelection) {
  auto list = ListOf({"a", "b"});
  list.Select("b");
  EXPECT_TRUE(list.IsSelected(*list.At(1)));
  EXPECT_FALSE(list.IsSelected(*list.At(0)));
  EXPECT_EQ(list.Selected()->id, "b");
  // The new list still contains "b", so an empty selection shows that Reset itself drops it, not
  // that the id has gone missing.
  list.Reset({{"b"}});
  EXPECT_EQ(list.Selected(), nullptr);

  list.Select("");
  EXPECT_FALSE(list.IsSelected(Piece{""}));  // An entry without an id is never the selection.
  EXPECT_EQ(list.FindLast([](const Piece& piece) { return piece.id == "b"; }), 0);
}

class Cells : public WidgetTest {};

TEST_F(Cells, ALockedOrBlankCellIgnoresATapAndTheGuidanceFindsACellByScrolling) {
  ScrollView& view = AddScrollView(stage.Root(), "List").Anchor(Align::Center, {}, {400, 200});
  view.Content().AsGrid({.cell = {150, 150}, .spacing = {10, 10}});
  auto& grid = view.Content().Add<VirtualizedGridView>();
  std::vector<int> tapped;
  const auto bind = [&](Node& node, int index) {
    ItemCell& cell = *node.Get<ItemCell>();
    // Nodes are reused for other indexes as the grid scrolls. Without clearing first, a padding
    // cell could keep the picture and the tap handler of the item that it showed before.
    cell.Clear();
    if (index % 3 == 2) return;  // padding
    cell.index = index;
    cell.onTap = {&cell, [&tapped](int tappedIndex) { tapped.push_back(tappedIndex); }};
    cell.Show("UI/Rank1", "Item/PrimalCore");
    if (index % 3 == 1) cell.Lock("ON SALE");
  };
  grid.Initialize(view, MakeRef<CellTemplate>([](Node& content) -> Node& { return BuildItemCell(content).GetNode(); }),
                  bind);
  grid.SetItemCount(60, true);
  stage.Step();

  Node* far = ScrollToCell(grid, 48);
  ASSERT_NE(far, nullptr);
  // The grid has 60 items, so 59 is the last index and 60 has no cell to scroll to.
  EXPECT_EQ(ScrollToCell(grid, 60), nullptr);
  // The remainders by 3 make 48 an open cell, 49 a locked one and 50 padding, so only 48 may be
  // recorded. Each cell is looked up anew, because scrolling may give an earlier node to another
  // index.
  ScrollToCell(grid, 48)->Get<ItemCell>()->Tap();
  ScrollToCell(grid, 49)->Get<ItemCell>()->Tap();
  ScrollToCell(grid, 50)->Get<ItemCell>()->Tap();
  EXPECT_EQ(tapped, std::vector{48});
}

class Details : public WidgetTest {};

// The time that this thread has run, which other programs on a busy machine do not lengthen.
std::chrono::nanoseconds ThreadTime() {
  timespec now{};
  // Counts processor time of the calling thread alone, so sleeping or work on another thread would
  // not show in the measurement.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A kind that claims more slots than there are rows fills the rows that there are, however many it claims, at once:
// counting through all that it claims would take seconds of the thread's own time.
TEST_F(Details, AKindWithMoreSlotsThanRowsFillsTheRowsAtOnce) {
  const DetailRows traits = AddDetailRows(stage.Root(), "Trait", 3);
  const DetailRows specials = AddDetailRows(stage.Root(), "Special", 2);
  MetaBaseObj kind;
  kind.traitsNo = kind.specialsNo = std::numeric_limits<int>::max();
  // Read after the rows are built, so that the limit covers ShowMetaSlots and not the setup.
  const auto start = ThreadTime();
  ShowMetaSlots(traits, specials, kind, {});
  EXPECT_LT(ThreadTime() - start, std::chrono::seconds(1)) << "The rows are not filled at once";
  for (const DetailRows& rows : {traits, specials}) {
    for (const DetailRow& row : rows.rows) EXPECT_TRUE(row.root->IsActiveSelf());
  }
}

// Five kinds have a short plural of their own. Any other name is split before its inner capitals,
// as "SpiritStone" becomes "Spirit Stone"; a single word and an empty name come back as they are.
TEST(KindCaption, NamesTheListedKindsShortlyAndSpellsOutTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"PrimalCore", "Cores"},         {"ManaCore", "Runes"},
      {"MetaCrystal", "Crystals"},     {"MorphScroll", "Scrolls"},
      {"SummonStone", "Stones"},       {"Consumable", "Consumable"},
      {"SpiritStone", "Spirit Stone"}, {"", ""},
  };
  for (const auto& [kind, caption] : cases) EXPECT_EQ(KindCaption(kind), caption) << kind;
}

}  // namespace

}  // namespace wendle
