/*
 * Builds the battle's whole screen under one root and leaves in the Hud component the pointers
 * through which it is driven later. The layers are added from the backdrop and the field through
 * the safe area, effects and popups to the end panels, the error popup and the loading screen.
 * Helpers take nodes made earlier, so the order of the calls matters beyond looks. Which controls
 * exist or are active depends on the handlers set in BattleCommands.
 */
#include "battle/scene/battle_commands.h"
#include "battle/scene/hud/battle_menu.h"
#include "battle/scene/hud/creature_popup.h"
#include "battle/scene/hud/game_mode_panel.h"
#include "battle/scene/hud/locked_switch.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "battle/scene/results/end_panels.h"
#include "data/catalogue/zibo_database_helper.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"

namespace wendle {
namespace {

using Hud = ZiboBattleUIController;

// From the middle of the canvas.
constexpr Vec2 BOARD_CENTRE{0, -98};
constexpr float BOARD_SIZE = 714;
// Above the board: half its size is 357, so the centre lies at -98 + 357 + 42 = 301.
constexpr Vec2 TURN_TEXT_CENTRE = BOARD_CENTRE + Vec2{0, BOARD_SIZE / 2 + 42};

std::string BackdropOf(BattleType battleType) { return "Backdrops/" + EnumName(battleType); }

// Auto battle comes with its premium, or for the hours of a charm activated in the laboratory.
std::string AutoBattleNeed() {
  const auto charm = ZiboDatabaseHelper::GetItemBaseByType("AuthCharm");
  // The fallback serves both a missing item and one with an empty name, so the name has a first
  // letter to look at below.
  const std::string name = charm && !charm->name.empty() ? charm->name : "Authority Charm";
  // Goes by the first letter alone: "Authority Charm" takes "an", a name that starts with C takes
  // "a".
  const bool vowel = std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos;
  return "AUTO needs the premium or " + std::string(vowel ? "an " : "a ") + name;
}

void AddSides(Node& field, Node& safeArea, Hud& hud) {
  for (const Side side : {Side::Left, Side::Right}) {
    Node& root = safeArea.AddChild(side == Side::Left ? "Player1" : "Player2");
    Node& cards = AddRow(root, "Cards", {.spacing = 8, .align = Align::Center});
    // The width of 484 holds three cards of 156 and the two gaps of 8 between them.
    cards.Anchor(Mirrored(side, Align::BottomLeft), {0, 22}, {484, CreatureCard::SIZE.y});
    // The left side is pushed first and so has index 0 in `sides`. TeamField is handed the
    // effects' node, which must exist by now.
    hud.sides.push_back({PlayerPanel(root, side), TeamField(field, *hud.effects, side), cards});
  }

  const Counter damage = AddCounter(safeArea, "BossDamage", "Stats/Damage", 250);
  // Made for every type of battle and left hidden; what shows it later goes through
  // bossDamageCounterRoot.
  damage.root.Anchor(Align::TopRight, {0, -214}).Hidden();
  hud.bossDamageCounterRoot = &damage.root.GetNode();
  hud.bossDamageCounterText = &damage.amount;
}

// Answers the row, for the menu's button.
Node& AddClock(Node& safeArea, Hud& hud) {
  Node& row =
      AddRow(safeArea, "Clock", {.spacing = 18, .align = Align::Center}).Anchor(Align::Top, {0, -10}, {690, 74});
  const Counter modifier = AddCounter(row, "DamageModifier", "Stats/Damage", 160);
  modifier.icon.Sized(60, 60).At({-6, 0});
  hud.damageModifierText = &modifier.amount.Named("Text_ModValue").Stretch({52, 0, 18, 0});

  Node& pill = AddPlate(row, "Timer", Plate::Pill).Sized(190, Measure::CONTROL_HEIGHT);
  hud.timerText = &AddLabel(pill, "Text_Timer", "", Type::HEADING);
  return row;
}

// Off for an account without what the switch needs, which a press on it names.
Button& AddSpeedSwitch(Node& row, std::string name, std::string_view caption, std::string_view icon, Handler handler,
                       Node& needPlace, std::string need) {
  // The handler is passed on without a move, unlike the name, because it is tested again below.
  Button& button = AddTextButton(row, std::move(name), caption, Tone::Quiet, handler, icon).Sized(216, 76);
  CaptionOf(button).SetStyle(Type::NUMBER);
  // An empty handler makes the switch inactive, though it is still built, so the Hud's pointer to
  // it is never null.
  button.SetActive(static_cast<bool>(handler));
  button.GetNode().Add<LockedSwitch>(needPlace, std::move(need));
  return button;
}

// It swallows presses but darkens nothing, so that the last blow can be seen.
Node& AddConnecting(Node& parent) {
  Node& root = parent.AddChild("ConnectingPanel").Hidden();
  AddFill(root, "Dim", Palette::DIM.WithAlpha(0));
  Node& pill = AddPlate(root, "Popup", Plate::Card).Anchor(Align::Center, BOARD_CENTRE, {420, 130});
  pill.AsRow({.spacing = 20, .align = Align::Center});
  AddSpinner(pill, "Spinner", 76);
  AddLabel(pill, "Text", "Connecting", Type::HEADING);
  return root;
}

LoadingController& AddLoading(Node& parent, BattleType battleType) {
  LoadingController& loading = BuildLoadingScreen(parent, BackdropOf(battleType));
  loading.progressFillSpeed = 1.75f;
  loading.finalProgressDuration = 0.4f;
  loading.minimumFinalProgressFillSpeed = 0.3f;
  loading.fadingOutDelay = 0.2f;
  return loading;
}

}  // namespace

Hud& BuildBattleHud(Node& root, BattleType battleType, const BattleCommands& commands) {
  auto& hud = root.Add<Hud>();
  AddBackdrop(root, BackdropOf(battleType));
  Node& field = root.AddChild("Field");
  hud.boardRoot = &root.AddChild("BoardRoot").Anchor(Align::Center, BOARD_CENTRE, {BOARD_SIZE, BOARD_SIZE});
  Node& safeArea = AddSafeArea(root);
  // Set before AddSides and the place for the switches' needs, which both use it.
  hud.effects = &root.AddChild("Effects");
  Node& popups = root.AddChild("Popups");

  AddSides(field, safeArea, hud);
  hud.turnStrip.emplace(safeArea);
  hud.turnText = &AddLabel(safeArea, "Text_Turn", "", Type::Outlined(44)).Hidden();
  hud.turnText->Anchor(Align::Center, TURN_TEXT_CENTRE, {600, 64});

  // What a switch that is off needs is said over the turn's text, on a plate: below the switches there is no room on a
  // wide window, and above them it would hide their labels or the board.
  Node& needPlace = hud.effects->AddChild("NeedPlace").Anchor(Align::Center, TURN_TEXT_CENTRE, {0, 64});

  Node& controls = AddRow(safeArea, "Controls", {.spacing = 18, .align = Align::Center});
  // Below the board, whose lower edge is at -98 - 357 = -455. The row's centre lies at -498 and
  // its height is 76, so it starts at -460, 5 units under the edge.
  controls.Anchor(Align::Center, BOARD_CENTRE - Vec2{0, BOARD_SIZE / 2 + 43}, {BOARD_SIZE, 76});
  hud.autoBattleButton = &AddSpeedSwitch(controls, "Button_Auto", "AUTO", "Icons/Auto", commands.toggleAutoBattle,
                                         needPlace, AutoBattleNeed());
  hud.blitzModeButton = &AddSpeedSwitch(controls, "Button_Fast", "FAST", "Icons/Speed", commands.toggleBlitzMode,
                                        needPlace, "FAST needs the season pass");

  // Its buttons go into the same row as the two switches, after them, while its popup goes into
  // the popups' layer.
  hud.gameModePanel = &BuildGameModePanel(controls, popups);
  hud.creaturePopup = &BuildCreaturePopup(popups);
  // Needs both panels built, since it copies their root pointers. The menu and the tip join the
  // list below if there are any.
  hud.popups = {hud.gameModePanel->gameModePopupRoot, hud.creaturePopup->popupInfo};
  Node& clock = AddClock(safeArea, hud);
  // Without a way to give up, the battle gets neither menu nor tip. Braces are evaluated from left
  // to right, so the menu is added to the layer before the tip.
  if (commands.giveUp)
    hud.popups.insert(hud.popups.end(), {&AddBattleMenu(clock, popups, commands), &AddBattleTip(popups)});

  hud.endPanels = &BuildEndPanels(root, commands);
  hud.confirmationController = &BuildConfirmation(root);
  hud.connectingPanel = &AddConnecting(root);
  const ErrorPopup error = AddErrorPopup(root, HANDLER(hud, HideErrorMessage));
  hud.errorMessagePanel = &error.root;
  hud.errorMessageText = &error.message;
  hud.loadingController = &AddLoading(root, battleType);
  return hud;
}

}  // namespace wendle
