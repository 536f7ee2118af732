// The frame that every result is shown in: an emblem, a ribbon, a column for its content and a row of buttons.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/nodes/node.h"

namespace wendle {

class Label;
class Picture;
struct Zibo;
struct ZxpInfoObj;

class ResultPage {
 public:
  // It starts hidden.
  ResultPage(Node& parent, std::string name, float width);

  void SetOutcome(bool isVictory) { SetOutcome(isVictory, isVictory ? "VICTORY" : "DEFEAT"); }
  void SetOutcome(bool isVictory, std::string_view title);
  void SetSubtitle(std::string_view text);
  // Any creatures on the page of a victory celebrate.
  void Display();

  Node& Content() const { return *content_; }
  Node& Buttons() const { return *buttons_; }

 private:
  Node* root_;
  Node* rays_;
  Picture* emblem_;
  Label* title_;
  Label* subtitle_;
  Node* content_;
  Node* buttons_;
  bool isVictory_ = false;
};

// What a creature has gained, as a figure over a bar.
struct CreatureProgress {
  Ref<Zibo> zibo;
  std::string caption;
  std::string barText;
  std::string gainText;
  int value = 1;
  int maximum = 1;
};

// A centred row for up to three of them.
Node& AddProgressRow(Node& parent);
void AddCreatureProgress(Node& row, const CreatureProgress& progress);
// Skips entries beyond the third, and those whose creature the player does not own.
void AddZxpRow(Node& parent, const std::vector<ZxpInfoObj>& zxpInfoList);

}  // namespace wendle
