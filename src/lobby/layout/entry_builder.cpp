/*
 * Turns a screen, or a list of options, into a `Destination` and hangs it on a button. `Bind`
 * hides each button it gets and enters its node, unlock stage and `exists` test in
 * `lobby_.entries`, so showing it is left to whoever reads that list. `ToChoice` builds its popup
 * at once and sends the cards through the same `Bind`, at stage 0.
 */
#include "lobby/layout/entry_builder.h"

#include <algorithm>

#include "lobby/zibo_lobby_controller.h"
#include "widgets/popups/panel_controller.h"

namespace wendle {
namespace {

constexpr Vec2 CARD_SIZE{230, 240};
constexpr std::size_t CARDS_PER_ROW = 4;

Button& AddCard(Node& grid, const EntryLook& look) {
  Button& card = AddTile(grid, look.name, look.icon, look.caption);
  card.GetNode().FindChild("Icon")->Sized(150, 150).At({0, 28});
  CaptionOf(card).SetStyle(Type::NUMBER).Dock(Edge::Bottom, 40, {14, 28});
  return card;
}

}  // namespace

// The old test is copied into the new one, so the result does not need this object to live on.
// `condition` is asked only when the old test passes.
Destination Destination::OnlyWhile(std::function<bool()> condition) const {
  return {open, [exists = exists, condition] { return exists() && condition(); }, returnOnClose};
}

Destination EntryBuilder::To(Screen screen) const {
  return {HANDLER(lobby_, OpenScreen, screen), [&lobby = lobby_, screen] { return lobby.screens.Has(screen); }};
}

Destination EntryBuilder::ToChoice(std::string name, std::string_view title, const std::vector<Option>& options) const {
  Node& root = lobby_.popupLayer->AddChild("Choice");
  auto& choice = root.Add<PanelController>();
  lobby_.choicePopups.push_back(&choice);

  // One option still gives a popup two cards wide, and six give one of four.
  const auto columns = static_cast<float>(std::clamp<std::size_t>(options.size(), 2, CARDS_PER_ROW));
  const PanelFrame popup =
      AddPopup(root, std::move(name), title,
               {.width = columns * (CARD_SIZE.x + Measure::GAP) + 100, .close = HANDLER(choice, ClosePanel)});
  choice.panel = &popup.root;

  Node& grid =
      AddGrid(popup.body, "Options", {.cell = CARD_SIZE, .spacing = {Measure::GAP, Measure::GAP}, .align = Align::Top});
  for (const Option& option : options) {
    // A card gets two handlers: what the option opens, and the hiding of this popup.
    Button& card = Bind(AddCard(grid, option.look), 0, option.destination).Bind(HANDLER(choice, HidePanel));
    if (const auto& returnOnClose = option.destination.returnOnClose)
      card.Bind({&choice, [&choice, returnOnClose] { returnOnClose({&choice, &PanelController::ReopenPanel}); }});
  }

  // Holds its own copy of the options, as the test runs after the caller's list may be gone.
  const auto anyExists = [options] {
    return std::ranges::any_of(options, [](const Option& option) { return option.destination.exists(); });
  };
  return {HANDLER(choice, DisplayPanel), anyExists};
}

Button& EntryBuilder::Tile(Node& parent, int unlockStage, const EntryLook& look, const Destination& destination) const {
  return Bind(AddTile(parent, look.name, look.icon, look.caption), unlockStage, destination);
}

Button& EntryBuilder::Bind(Button& button, int unlockStage, const Destination& destination) const {
  lobby_.entries.push_back({&button.GetNode(), unlockStage, destination.exists});
  return button.Bind(destination.open).Hidden();
}

}  // namespace wendle
