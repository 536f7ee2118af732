// The stage map: a road of story stages, filtered by tabs, from which the player starts a wild hunt.
#pragma once

#include <map>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class AutoRetryController;
class FadeGroup;
class ScrollView;
class StagePopupController;
class ZiboLobbyController;
class ZiboStageGroupNodeController;
class ZiboStageNodeController;
struct ZiboStage;

// The chosen stage is both the focused node and the session's stage for the next battle.
class ZiboStageSelectController final : public Component, public LobbyScreen {
 public:
  static constexpr int AllStageGroupId = 0;
  static constexpr int FavouriteStageGroupId = -1;

  ZiboLobbyController* ziboLobbyController = nullptr;
  Node* stageSelectRoot = nullptr;
  ScrollView* scrollView = nullptr;
  Node* stageMapContentRoot = nullptr;
  Node* stageGroupMapContentRoot = nullptr;
  StagePopupController* stagePopup = nullptr;
  AutoRetryController* autoRetry = nullptr;
  FadeGroup* battleButtonCanvasGroup = nullptr;
  Node* favouriteButtonRoot = nullptr;
  Node* starOnRoot = nullptr;
  Node* starOffRoot = nullptr;

  Node* Panel() const override { return stageSelectRoot; }
  void Show() override { DisplayStageSelect(); }
  void Hide() override { HideStageSelect(); }
  void Rebuild() override { InitializeStageSelect(); }
  // The start button and the retries that the energy left allows.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Team; }

  void InitializeStageSelect();
  void DisplayStageSelect();
  void CloseStageSelect();
  void HideStageSelect();

  // A tab that is missing or locked is ignored.
  void SelectStageGroup(int stageStart);
  void SelectStage(const Ref<const ZiboStage>& stage);
  void ToggleFavouriteSelectedStage();

  void RefreshStartButton();
  void InitiateBattle();

 private:
  void OnLateUpdate() override;

  void CreateStageNodes(int cleared, int maxStage);
  void CreateNumberedGroups(int cleared, int maxStage);
  ZiboStageGroupNodeController& CreateGroup(int stageStart, int stageEnd, bool locked);

  void FocusStageGroup(ZiboStageGroupNodeController& group);
  void DeselectStageGroup();
  void FilterByStageGroup();

  // False when that stage has no node.
  bool SelectStageNo(int stageNo);
  void FocusLatestStage();
  void FocusStage(const ZiboStage& stage);
  void RemoveCurrentFocusStage();
  void DeselectStage();
  // 0 when none is chosen.
  int FocusedStageNo() const;

  void ForceScrollViewMin();
  void ForceScrollViewMax();

  // In stage_favourites.cpp.
  bool IsFavouriteGroupSelected() const;
  bool SelectFirstFavouriteStage();
  void OnFavouritesChanged();
  void RefreshFavouriteGroup();
  void CreateFavouriteGroup();
  void RemoveFavouriteGroup();
  void RefreshStageFavouriteIcons();
  void RefreshFavouriteButton();
  void DisplayFavouriteLimitReachedMessage();

  std::map<int, Handle<ZiboStageNodeController>> stageNodeMap_;
  std::map<int, Handle<ZiboStageGroupNodeController>> stageGroupNodeMap_;  // By `stageStart`.
  Handle<ZiboStageNodeController> focusedStageNode_;
  Handle<ZiboStageGroupNodeController> focusedStageGroupNode_;
  float roadWidth_ = 0;  // As last laid out.
};

// "StageMapPanel", with "Tabs", "Road" and "StagePopup".
ZiboStageSelectController& BuildStageMap(ZiboLobbyController& lobby);

}  // namespace wendle
