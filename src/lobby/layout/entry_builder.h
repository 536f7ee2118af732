// Makes the lobby's buttons, and tells the hub when each of them may show.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/screens/lobby_screen.h"
#include "widgets/theme/kit.h"

namespace wendle {

class ZiboLobbyController;

// What a button does, and whether there is anything behind it. Asked once the scene has attached its screens.
struct Destination {
  Handler open;
  std::function<bool()> exists;
  // Tells what was opened where its close is to lead back to, when it can be told.
  std::function<void(Callback back)> returnOnClose;

  Destination OnlyWhile(std::function<bool()> condition) const;
};

struct EntryLook {
  std::string name;
  std::string_view icon;
  std::string_view caption;
};

class EntryBuilder {
 public:
  struct Option {
    EntryLook look;
    Destination destination;
  };

  explicit EntryBuilder(ZiboLobbyController& lobby) : lobby_(lobby) {}

  Destination To(Screen screen) const;
  // A popup with a card for each option that exists. Closing what an option opens leads back to the popup, where the
  // option can be told so.
  Destination ToChoice(std::string name, std::string_view title, const std::vector<Option>& options) const;

  Button& Tile(Node& parent, int unlockStage, const EntryLook& look, const Destination& destination) const;
  // For a button of another shape.
  Button& Bind(Button& button, int unlockStage, const Destination& destination) const;

 private:
  ZiboLobbyController& lobby_;
};

}  // namespace wendle
