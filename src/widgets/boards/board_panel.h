// A leaderboard window: a list of rows, the player's own row fixed below it, and a loading look while the hub fetches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "widgets/boards/board_row.h"
#include "widgets/transitions/close_return.h"

namespace wendle {

class InlineBusyTarget;
class Label;
class ScrollView;

// A column of values, after the rank, picture and name that every board has.
struct BoardColumn {
  std::string name;     // Of each row's label: "Text_ArenaPoints".
  std::string caption;  // Above the column.
  float width = 240;
  std::string icon;  // Beside each value, when given.
};

struct BoardDesign {
  std::string name;  // Of the panel's root: "ArenaLeaderboardPanel".
  std::string title;
  std::vector<BoardColumn> columns;
  std::string summaryCaption;  // A figure for the whole board beside the title, when given.
  std::string emptyText = "No one is ranked yet";
};

class BoardPanel final : public Component {
 public:
  Node* leaderboardRoot = nullptr;
  Node* leaderboardContentRoot = nullptr;
  ScrollView* scrollView = nullptr;
  Node* emptyNotice = nullptr;
  BoardRow* selfNode = nullptr;
  Label* summaryText = nullptr;  // Null unless the design asked for one.
  Handle<InlineBusyTarget> panelBusyTarget;
  std::vector<Handle<BoardRow>> spawnedNodes;
  CloseReturn closeReturn;

  void DisplayLeaderboard();
  // Closes it with a click.
  void HideLeaderboard();
  // Hides it at once, without a sound.
  void HideImmediate();
  // Loading hides the content; the end of it leaves the content to the next load.
  void SetLoading(bool loading);
  void SetLeaderboardContentVisible(bool visible);

  // Rows in the given order. The player's own row repeats the listed row with the signed-in wallet's id, and shows
  // `unlisted` when there is none. Then the content shows from the top.
  void LoadLeaderboard(const std::vector<BoardEntry>& entries, const BoardEntry& unlisted);

  void ClearNodes();
  BoardRow& AddNode(const BoardEntry& entry);
  void SetSelf(const BoardEntry& entry);
  // Lays the list out at once and shows its top (1) or its bottom (0).
  void ForceScrollViewMin(float verticalPosition = 1);

 private:
  bool Loading() const;
  void SyncEmptyNotice();

  friend BoardPanel& BuildBoardPanel(Node& parent, const BoardDesign& design);
  BoardDesign ownDesign_;
};

// The entries of the present records, in their order.
template <class Row, class ToEntry>
std::vector<BoardEntry> EntriesOf(const std::vector<Ref<Row>>& rows, ToEntry toEntry) {
  std::vector<BoardEntry> entries;
  for (const Ref<Row>& row : rows) {
    if (row) entries.push_back(toEntry(*row));
  }
  return entries;
}

// A share of a board's reward pool, or the pool: seven significant digits at most, as a float reads back, with the
// whole part in thousands as every count is ("12,500", "0.3333333").
std::string FormatReward(float reward);

// The panel starts hidden. Its rows are "BoardRow", its own row "SelfRow", its close button "Button_Close".
BoardPanel& BuildBoardPanel(Node& parent, const BoardDesign& design);

}  // namespace wendle
