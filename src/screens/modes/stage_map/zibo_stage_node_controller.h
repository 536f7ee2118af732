// One stage on the road of the stage map.
#pragma once

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
class Picture;
class ZiboStageSelectController;
struct ZiboStage;

class ZiboStageNodeController final : public Component {
 public:
  // The button, which a locked stage hides.
  Node* activeStageRoot = nullptr;
  Node* lockedStageRoot = nullptr;
  Node* leftPath = nullptr;
  Node* rightPath = nullptr;
  // Where the road peters out, after the locked stage.
  Node* trail = nullptr;
  Picture* activeStageImage = nullptr;
  Label* activeStageText = nullptr;
  Node* activeStageFocus = nullptr;
  Node* favouriteIconRoot = nullptr;

  void SetStage(ZiboStageSelectController& panel, Ref<const ZiboStage> stage, bool locked, bool isEnd);
  const Ref<const ZiboStage>& Stage() const { return stageRef_; }

  void SetRoadVisible(bool visible);
  void RefreshFavouriteIcon();
  void SetFocus(bool focused);
  void SelectStage();

 private:
  Handle<ZiboStageSelectController> stageSelectController_;
  Ref<const ZiboStage> stageRef_;
  bool locked_ = false;
  bool rightPathVisibleByDefault_ = true;
};

// "Stage_12". The number also says where on the winding road it stands.
ZiboStageNodeController& BuildStageNode(Node& parent, int stageNo);

}  // namespace wendle
