// One tab above the stage map: all stages, the favourites, or a numbered group.
#pragma once

#include "engine/nodes/component.h"

namespace wendle {

class Button;
class Label;
class ZiboStageSelectController;

class ZiboStageGroupNodeController final : public Component {
 public:
  Button* tab = nullptr;
  Label* activeStageText = nullptr;
  Node* favouriteIconRoot = nullptr;
  Node* activeStageLock = nullptr;

  // `stageStart` is also the tab's key: 0 for all stages and -1 for the favourites.
  void SetStageGroup(ZiboStageSelectController& panel, int stageStart, int stageEnd, bool selected, bool locked);
  void SetSelected(bool selected);
  void SelectStageGroup();

  bool IsLocked() const { return locked_; }
  bool IsFavouriteGroup() const { return stageStart_ < 0; }
  bool Covers(int stageNo) const { return stageStart_ <= stageNo && stageNo <= stageEnd_; }

 private:
  void RefreshLabel();
  void RefreshState();

  Handle<ZiboStageSelectController> stageSelectController_;
  int stageStart_ = 0;
  int stageEnd_ = 0;
  bool selected_ = false;
  bool locked_ = false;
};

// Named for its label once it is set: "Tab_ALL", "Tab_FAV", "Tab_51".
ZiboStageGroupNodeController& BuildStageGroupNode(Node& parent);

}  // namespace wendle
