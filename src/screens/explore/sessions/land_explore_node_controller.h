// One scouting session in the scouting panel, or its empty slot: the creature, the land, a countdown or the walk's
// stats, and exactly the buttons that the session's state allows.
#pragma once

#include <memory>
#include <string>

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class FadeGroup;
class Label;
class LandExploreController;
class Picture;
class ZiboMixerController;
class ZiboState;
struct LandBaseObj;
struct ScoutSessionObj;
struct Zibo;

class LandExploreNodeController final : public Component {
 public:
  // Opacity of a button that is shown but cannot be pressed; lower values fade it further.
  static constexpr float ButtonOffAlpha = 0.8f;

  Node* backdrop = nullptr;  // Stands in for the land while none is known and no countdown shows.
  // Its active state doubles as the sign that a land is shown, which ShowBackdrop reads.
  Node* landMask = nullptr;
  Picture* landImage = nullptr;
  Node* timerRoot = nullptr;
  Node* statusRoot = nullptr;
  Node* mapStatsRoot = nullptr;
  Node* dropRateInfoButton = nullptr;
  Label* statusText = nullptr;
  Label* timerText = nullptr;
  Label* timerStatusText = nullptr;
  Label* mapSizeStatText = nullptr;
  Label* healthText = nullptr;
  Label* staminaText = nullptr;
  Label* scoutEnergyRequiredText = nullptr;
  Label* energyRequiredText = nullptr;
  Label* honorPlatesRequiredText = nullptr;
  Label* speedScoutGemCostText = nullptr;
  Label* missingZiboText = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  // This root and the two below exclude one another: the creature, the empty slot's question mark,
  // or the missing note.
  Node* ziboMixerRoot = nullptr;
  Node* placeholderZiboRoot = nullptr;
  Node* missingZiboRoot = nullptr;
  Node* selectButton = nullptr;
  Node* revealButton = nullptr;
  Node* reloadButton = nullptr;
  Node* cancelButton = nullptr;
  Node* scoutButton = nullptr;
  Node* rescoutButton = nullptr;
  Node* speedScoutButton = nullptr;
  Node* exploreButton = nullptr;
  Node* exploreHonorPlatesButton = nullptr;
  Node* continueButton = nullptr;
  // The groups dim and block a button, whereas the nodes above hide it; a button can be active and
  // still refuse presses.
  FadeGroup* scoutButtonCanvasGroup = nullptr;
  FadeGroup* rescoutButtonCanvasGroup = nullptr;
  FadeGroup* exploreButtonCanvasGroup = nullptr;
  FadeGroup* exploreHonorPlatesButtonCanvasGroup = nullptr;

  LandExploreNodeController();
  ~LandExploreNodeController() override;

  // Returns whether the scout creature is one of the account's.
  bool SetSession(LandExploreController& panel, Ref<ScoutSessionObj> session);
  // Also stores the panel, which SetSessionZibo needs, so it comes first when a creature is put on
  // an empty slot.
  void SetEmptySession(LandExploreController& panel);
  void SetSessionZibo(const Ref<Zibo>& zibo);
  // Ends the scouting state itself once completeDate has passed; does nothing without a session.
  void RefreshDuration();

  // The buttons.
  void RefreshLandExplore();
  void DisplayZiboSelection();
  void DisplayDropRateInfo();
  void InitiateScouting();
  void CancelSession();
  void InitiateRescouting();
  void InitiateSpeedScout();
  void InitiateExplore(bool useHonorPlates);
  void ContinueExplore();

  // Null on an empty slot and before the first Set call.
  const Ref<ScoutSessionObj>& Session() const { return sessionRef_; }
  // Stays true after SetSessionZibo, since a chosen creature is not a session yet.
  bool IsEmpty() const { return isEmpty_; }
  bool IsScouting() const { return isScouting_; }

 private:
  void OnUpdate() override;

  void ShowCreature(const std::string& animation);
  void ShowMissingCreature();
  void ComputeStats(const Ref<Zibo>& zibo);
  void ShowLand(const LandBaseObj& land);
  void ClearLandImage();
  void SetLandImage(const std::string& picture, const std::string& key);
  void ShowSizeUnknown();
  void ShowBackdrop();
  void ActionsOff();
  void DrawExploring(const Ref<Zibo>& zibo);
  void DrawScouting(const Ref<Zibo>& zibo);
  void DrawScouted(const Ref<Zibo>& zibo);

  // Unset until SetSession or SetEmptySession; the button handlers do nothing without it.
  Handle<LandExploreController> landExploreController_;
  Ref<ScoutSessionObj> sessionRef_;
  // Created once and refilled for each creature, never null.
  std::unique_ptr<ZiboState> selectedZiboRef_;
  // True only while the countdown runs; a scout that is back counts as not scouting even before
  // its land is revealed.
  bool isScouting_ = false;
  // Starts false although no session is there yet, so it tells an empty slot only after a Set
  // call.
  bool isEmpty_ = false;
  // The image key of the land on show, kept beside the path to spot a change; empty when no land
  // is shown.
  std::string currentLandImageKey_;
};

// "SessionNode".
LandExploreNodeController& BuildLandExploreNode(Node& parent);

}  // namespace wendle
