/*
 * Builds the leaderboard window and its rows, and leaves pointers to the changing parts in
 * BoardPanel and BoardRow, which fill them later. BuildBoardPanel stacks an optional summary, the
 * captions, the scrolled list and the player's own row from top to bottom. List rows come later,
 * when BoardPanel::AddNode spawns BuildBoardRow with the columns kept in the panel. Both kinds of
 * row pass through FillRow, and the captions repeat its widths and gaps so that the columns line
 * up.
 */
#include "widgets/boards/board_layout.h"

#include "engine/ui/offscreen_skip.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ROW_HEIGHT = 100;
// This width and the picture's also size the captions, so change them here and not at one of their
// uses.
constexpr float RANK_WIDTH = 130;
constexpr float PICTURE_SIZE = 80;
constexpr float VALUE_ICON_SIZE = 48;
constexpr float MEDAL_SIZE = 72;
constexpr float NAME_SIZE = 30;
constexpr Insets ROW_PADDING = {28, 10};
constexpr Insets WELL_PADDING = {16, 14};
// From the window's edge to the rows' plates, for what lies outside the list and lines up with the rows.
constexpr float ROW_INSET = SCROLL_LIST_INSET + WELL_PADDING.left;

Node& AddRank(Node& row, BoardRow& board) {
  // The padding comes off above and below: 100 - 2 * 10 leaves a cell 80 high, enough for the
  // medal's 72.
  Node& rank = row.AddChild("Rank").Sized(RANK_WIDTH, ROW_HEIGHT - 2 * ROW_PADDING.top);
  board.medalImage = &AddIcon(rank, "Image_Medal", "Icons/Medal1", MEDAL_SIZE);
  // The label stretches over the cell that also holds the medal, so a medalled row still shows its
  // number.
  board.rankText = &AddLabel(rank, "Text_Rank", "?", Type::NUMBER).Stretch();
  return rank;
}

void AddValue(Node& row, BoardRow& board, const BoardColumn& column) {
  Node& cell = AddRow(row, "Value", {.spacing = 10, .align = Align::Right}).Width(column.width);
  Picture& icon = AddIcon(cell, "Icon", column.icon, VALUE_ICON_SIZE);
  icon.GetNode().SetActive(!column.icon.empty());
  // The picture is recorded even when it is hidden, so that one index fits the columns, valueIcons
  // and valueTexts alike.
  board.valueIcons.push_back(&icon);
  board.valueTexts.push_back(&AddLabel(cell, column.name, "", Type::NUMBER).SetAlign(Align::Right).Flex());
}

// The order in which the cells are added is their order across the row. AddCaptions has to add its
// cells in the same order.
BoardRow& FillRow(Picture& plate, const std::vector<BoardColumn>& columns) {
  Node& row = plate.GetNode();
  row.AsRow({.spacing = Measure::GAP, .padding = ROW_PADDING, .align = Align::Left}).Height(ROW_HEIGHT);
  auto& board = row.Add<BoardRow>();
  AddRank(row, board);
  board.profileIconImage = &AddIcon(row, "Image_Profile", "Icons/Profile", PICTURE_SIZE);
  // A long name is cut short, rather than drawn smaller than the names above and below it.
  board.nicknameText =
      &AddLabel(row, "Text_Nickname", "", Type::Outlined(NAME_SIZE)).SetAlign(Align::Left).ShrinkTo(NAME_SIZE).Flex();
  for (const BoardColumn& column : columns) AddValue(row, board, column);
  return board;
}

// The captions line up with the rows' cells.
void AddCaptions(Node& body, const BoardDesign& design) {
  // The captions lie outside the list and inherit none of its insets, so this adds them up: the
  // list's own, the well's 16 and the row's 28.
  constexpr float INSET = ROW_INSET + ROW_PADDING.left;
  Node& captions = AddRow(body, "Captions", {.spacing = Measure::GAP, .padding = {INSET, 0, INSET, 0}});
  captions.Height(40);
  AddLabel(captions, "Caption_Rank", "Rank", Type::NOTE).Width(RANK_WIDTH);
  // An empty cell as wide as the row's picture; without it "Player" would stand above the pictures
  // instead of the names.
  captions.AddChild("Picture").Width(PICTURE_SIZE);
  AddLabel(captions, "Caption_Player", "Player", Type::NOTE).SetAlign(Align::Left).Flex();
  for (const BoardColumn& column : design.columns) {
    AddLabel(captions, "Caption", column.caption, Type::NOTE).SetAlign(Align::Right).Width(column.width);
  }
}

void AddSummary(Node& body, BoardPanel& panel, const BoardDesign& design) {
  // Leaves panel.summaryText null, so whoever writes the figure must know that the design has a
  // caption.
  if (design.summaryCaption.empty()) return;
  Node& summary = AddRow(body, "Summary", {.spacing = Measure::SMALL_GAP, .align = Align::Right}).Height(48);
  AddLabel(summary, "Caption_Summary", design.summaryCaption, Type::Plain(30, Palette::MUTED));
  panel.summaryText = &AddLabel(summary, "Text_Summary", "0", Type::Outlined(38, Palette::GOLD));
}

}  // namespace

BoardRow& BuildBoardRow(Node& parent, const std::vector<BoardColumn>& columns) {
  Picture& plate = AddPlate(parent, "BoardRow", Plate::Row);
  // Only rows of the list get this component; the own row, which lies outside the list, goes
  // through FillRow alone.
  plate.GetNode().Add<OffscreenSkip>();
  return FillRow(plate, columns);
}

BoardPanel& BuildBoardPanel(Node& parent, const BoardDesign& design) {
  Node& holder = parent.AddChild(design.name + "Holder");
  auto& panel = holder.Add<BoardPanel>();
  // The panel keeps its own copy, because rows are still built from these columns long after this
  // call has returned.
  panel.ownDesign_ = design;

  const PanelFrame window = AddWindow(holder, design.name, design.title, HANDLER(panel, HideLeaderboard));
  panel.leaderboardRoot = &window.root;
  window.body.AsColumn({.spacing = Measure::SMALL_GAP});
  AddSummary(window.body, panel, design);
  AddCaptions(window.body, design);

  Node& well = AddColumn(window.body, "Board").Flex();
  panel.scrollView = &AddScrollList(well, "Rows").Flex();
  panel.leaderboardContentRoot = &panel.scrollView->Content();
  panel.leaderboardContentRoot->AsColumn({.spacing = 10, .padding = WELL_PADDING});
  // The notice belongs to the scroll view and not to the content, so it takes no place in the
  // column of rows.
  panel.emptyNotice = &AddNotice(*panel.scrollView, design.emptyText, "Icons/Leaderboard");
  // The busy target is prepared on the well alone. The own row below it is hidden through
  // SetLeaderboardContentVisible instead.
  panel.panelBusyTarget = LobbyBusyButtonUtility::PreparePanel(well, "Loading...");

  // The own row keeps its room while it is hidden for a load, so that the list does not jump when it comes back.
  Node& selfHolder = AddRow(window.body, "Self", {.padding = {ROW_INSET, 0}}).Height(ROW_HEIGHT);
  Picture& self = AddPlate(selfHolder, "SelfRow", Plate::RowHighlight);
  self.GetNode().Flex();
  panel.selfNode = &FillRow(self, design.columns);
  return panel;
}

}  // namespace wendle
