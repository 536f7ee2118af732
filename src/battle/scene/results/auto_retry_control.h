// The row of a result that shows how many battles are to follow by themselves, and counts down to the next.
#pragma once

#include <string_view>

namespace wendle {

class Bar;
class Button;
class FadeGroup;
class Label;
class Node;
struct BattleCommands;

// The preference that has auto retry go on to the next stage after a victory.
inline constexpr std::string_view AUTO_NEXT_KEY = "AUTONEXT";

struct AutoRetryState {
  bool hasResource = false;  // Energy, or honor plates for the arena.
  bool isEnabled = false;    // The account has the feature.
  int count = 0;
};

class AutoRetryControl {
 public:
  enum class Kind { Story, Arena };

  AutoRetryControl(Node& parent, Kind kind, const BattleCommands& commands);

  void Update(const AutoRetryState& state);
  void UpdateSlider(float currTimer, float maxTimer);

 private:
  Kind kind_;
  Node* root_;
  Label* autoText_;
  Bar* slider_;
  FadeGroup* sliderFade_;
  Button* addButton_;
  Button* minusButton_;
};

}  // namespace wendle
