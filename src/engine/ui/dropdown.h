// Shows one of several options, and on a click a list of them all to choose from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/widget.h"
#include "engine/signal.h"
#include "engine/ui/control.h"

namespace wendle {

class Label;

struct DropdownLook {
  float rowHeight = 64;
  int maxRows = 7;  // More are scrolled to.
  float padding = 10;
  // Dress the open list and each of its rows, which are named "Option_0", "Option_1"... Without them it is plain.
  std::function<void(Node& list)> dressList;
  std::function<void(Node& row, const std::string& option, bool chosen)> dressRow;
};

class Dropdown final : public Widget<Dropdown, Control> {
 public:
  explicit Dropdown(Label& caption, DropdownLook look = {});

  // The player chose another option. The setters stay silent.
  Signal<int> changed;

  Dropdown& SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return options_; }
  // Clamped to the options.
  Dropdown& SetValue(int index);
  int Value() const { return value_; }
  bool IsOpen() const { return static_cast<bool>(overlay_); }

 private:
  void OnClick(const Pointer&) override;
  void OnLateUpdate() override { PlaceList(); }
  void OnDisabled() override;
  void BuildList(Node& overlayRoot);
  void PlaceList();
  void Choose(int index);
  void Close();

  Label& caption_;
  DropdownLook look_;
  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Node> overlay_;
  Handle<Node> list_;
};

}  // namespace wendle
