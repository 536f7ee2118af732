/*
 * Builds the popup that offers five forges side by side and binds a controller to it. The
 * controller sits on a holder node in the popup layer and receives its lobby, panel and frame
 * pointers here; each card then passes its press to one of the controller's methods.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/choice/forge_mode_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Vec2 CARD_SIZE{210, 220};
constexpr int CARDS = 5;

void AddChoice(Node& row, std::string name, std::string_view icon, std::string_view caption, Handler handler) {
  Button& card = AddTile(row, std::move(name), icon, caption, std::move(handler));
  card.GetNode().Sized(CARD_SIZE.x, CARD_SIZE.y);
  // The tile has to hold a child named "Icon", since the result is used directly.
  card.GetNode().FindChild("Icon")->Sized(130, 130).At({0, 24});
  CaptionOf(card).SetStyle(Type::CAPTION).Dock(Edge::Bottom, 40, {10, 26});
}

}  // namespace

ForgeModeSelectController& BuildForgeModeSelect(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("ForgeModeSelect");
  auto& choice = holder.Add<ForgeModeSelectController>();
  choice.lobby = &lobby;

  // The width follows the card count: five cards of 210 take 1050, plus five small gaps and 90. A
  // sixth AddChoice needs CARDS raised as well.
  const PanelFrame popup = AddPopup(holder, "ForgeModeSelectPanel", "Forge",
                                    {.width = CARDS * (CARD_SIZE.x + Measure::SMALL_GAP) + 90,
                                     .close = HANDLER(choice, CloseForgeModeSelect),
                                     .placed = false});
  choice.forgeModeSelectPopupPanel = &popup.root;
  choice.popupContentRect = &popup.frame;
  Node& row = AddRow(popup.body, "Forges", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(CARD_SIZE.y);
  AddChoice(row, "ButtonMeta", "Item/MetaCrystal", "Crystals", HANDLER(choice, DisplayMetaForge));
  AddChoice(row, "ButtonPrimal", "Item/PrimalCore", "Cores", HANDLER(choice, DisplayPrimalForge));
  AddChoice(row, "ButtonMana", "Item/ManaCore", "Runes", HANDLER(choice, DisplayManaForge));
  AddChoice(row, "ButtonSpirit", "Item/SpiritScroll", "Spirit", HANDLER(choice, DisplaySpiritForge));
  AddChoice(row, "ButtonScroll", "Item/MorphScroll", "Scrolls", HANDLER(choice, DisplayScrollForge));
  return choice;
}

}  // namespace wendle
