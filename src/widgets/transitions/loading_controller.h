// The loading screen: a bar that follows a counter or explicit targets, and fades away once loading is complete.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class Bar;
class FadeGroup;
class Label;

class LoadingController final : public Component {
 public:
  Node* loadingPanel = nullptr;
  FadeGroup* loadingFadeGroup = nullptr;
  Bar* loadingSlider = nullptr;
  Label* loadingText = nullptr;
  Node* downloadRoot = nullptr;
  Label* downloadingText = nullptr;

  float progressFillSpeed = 1.5f;
  float finalProgressDuration = 0.45f;
  float minimumFinalProgressFillSpeed = 0.25f;
  float finishProgressThreshold = 0.995f;
  float fadingOutDelay = 2;

  // Loading is complete once the bar gets to its target.
  bool finishLoading = false;

  void SetLoadCount(int initialCount, int inMaxCount);
  void IncreaseLoadCount(int incCount);
  void SyncLoadingUI();
  void BypassLoading();

  // Any new target shows the screen again, also in mid-fade.
  void SetProgressTarget(float progress01, bool finish, bool resetDisplayedIfLower);
  void SetRangedProgress(float rangeStart01, float rangeEnd01, float progressWithinRange01, bool finish);

  void SetDownloadProgress(float downloadProgress);
  void HideProgress();

 private:
  void OnCreated() override { Redraw(); }
  void OnUpdate() override;

  float FillSpeed() const;
  void Fill(float seconds);
  void Fade(float seconds);
  void Redraw();

  int maxCount_ = 1;
  int currCount_ = 0;
  float targetProgress_ = 0;
  float displayedProgress_ = 0;
  float currTimer_ = 0;
  bool fadingOut_ = false;
};

// "LoadingPanel", shown from the start, over the given backdrop.
LoadingController& BuildLoadingScreen(Node& parent, std::string_view backdrop = "Backdrops/Title");

}  // namespace wendle
