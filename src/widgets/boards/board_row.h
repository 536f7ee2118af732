// One line of a leaderboard: rank, picture, name and the columns that its board chose.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/component.h"

namespace wendle {

class Label;
class Picture;

// What a row shows, read from whichever record the board lists.
struct BoardEntry {
  std::string id;
  int rank = 0;
  std::string nickname;
  std::string profileIconId;
  std::vector<std::string> values;  // One per column, in the board's order.
};

class BoardRow final : public Component {
 public:
  Label* rankText = nullptr;
  Picture* medalImage = nullptr;
  Picture* profileIconImage = nullptr;
  Label* nicknameText = nullptr;
  std::vector<Label*> valueTexts;
  std::vector<Picture*> valueIcons;  // Beside each value; the board may change one.

  // A rank of 0 or less shows "?". Without an icon id the row keeps the picture it has.
  void SetNode(const BoardEntry& entry);
  const std::string& Id() const { return id_; }

 private:
  std::string id_;
};

}  // namespace wendle
