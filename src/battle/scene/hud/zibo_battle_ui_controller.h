// Everything around the board. It holds no battle logic: the rules and the controller call it, and each frame it reads
// the battle's numbers.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/rules/battle_presenter.h"
#include "battle/rules/state/mode_helper.h"
#include "battle/scene/hud/creature_card.h"
#include "battle/scene/hud/player_panel.h"
#include "battle/scene/hud/team_field.h"
#include "battle/scene/hud/turn_strip.h"
#include "data/records/enums/battle_enums.h"
#include "engine/nodes/node.h"

namespace wendle {

class Battle;
class ConfirmationController;
class CreaturePopup;
class EndPanels;
class GameModePanel;
class LoadingController;
struct BattleCommands;

class ZiboBattleUIController final : public Component, public BattlePresenter {
 public:
  struct SideViews {
    PlayerPanel panel;
    TeamField field;
    Node& cardRow;
    std::vector<CreatureCard> cards;
    std::map<int, Handle<Node>> resourceTexts;  // The one text by each stock, by gem colour.
  };

  std::vector<SideViews> sides;  // By Side.
  std::optional<TurnStrip> turnStrip;
  Node* boardRoot = nullptr;
  Node* effects = nullptr;
  Label* timerText = nullptr;
  Label* turnText = nullptr;
  Label* damageModifierText = nullptr;
  Node* bossDamageCounterRoot = nullptr;
  Label* bossDamageCounterText = nullptr;
  Button* autoBattleButton = nullptr;
  Button* blitzModeButton = nullptr;

  // While one of these is open, the board takes no moves.
  std::vector<Node*> popups;
  CreaturePopup* creaturePopup = nullptr;
  GameModePanel* gameModePanel = nullptr;
  EndPanels* endPanels = nullptr;
  ConfirmationController* confirmationController = nullptr;
  LoadingController* loadingController = nullptr;
  Node* connectingPanel = nullptr;
  Node* errorMessagePanel = nullptr;
  Label* errorMessageText = nullptr;

  // Once, before the first event. The battle must last as long as the HUD is updated.
  void LoadZiboImages(Battle& battle);
  void SyncStaticUI();
  void RefreshGameModes(const GameModes& modeBaseList);
  void SyncLoadingUI(int count, int maxCount);

  void SetTimerText(int minutes, int seconds);
  void UpdateAutoBattle(bool isDisabled, bool isAuto);
  void UpdateBlitzMode(bool isDisabled, bool isBlitz);
  // The number stays as it is from now on.
  void FinalizeBossDamageCounter();
  // The winners celebrate and the losers fade.
  void ShowOutcome(const PlayerState& loser);

  bool IsPopup() const;
  void ClosePopups();
  void DisplayErrorMessage(std::string_view message);
  void HideErrorMessage();
  void DisplayConnectingPanel();
  void HideConnectingPanel();

 private:
  // hud_presenter.cpp
  void InitializeTurnDisplay(const std::vector<ZiboState*>& turnSequence) override;
  void SetCurrentTurnIndicator(int turnSequenceIndex) override;
  void SetZiboTurnIndicator(const ZiboState& currentZibo) override;
  void SyncDamageModifier() override;
  void InitializeBossDamageCounter() override;
  void RefreshCombo() override;
  void DisplayAction(std::string_view text, const PlayerState& side) override;
  void DisplaySideText(std::string_view text, const PlayerState& side, SideTextStyle style) override;
  void DisplayResourceText(std::string_view text, const PlayerState& side, int color) override;
  void ShowEffect(const ZiboState& slot, SlotEffect effect) override;
  void Animate(const ZiboState& creature, CreatureAnimation animation) override;
  void PlaySound(std::string_view name) override;

  void OnLateUpdate() override { SyncVariableUI(); }
  void SyncVariableUI();
  void SyncSide(const PlayerState& player);
  void SyncBossDamageCounter();
  void SyncTurnText();

  void LoadSide(const PlayerState& player, TeamField::Formation formation);
  SideViews& ViewsOf(const PlayerState& player) { return sides[static_cast<int>(SideOf(player))]; }

  Battle* battle_ = nullptr;
  Handle<Node> comboText_;
  bool bossDamageCounterFinalized_ = false;
};

ZiboBattleUIController& BuildBattleHud(Node& root, BattleType battleType, const BattleCommands& commands);

}  // namespace wendle
