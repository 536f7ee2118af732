// The creature picker of the scouting panel's empty slot: one creature at a time, with its exploration stats and the
// accessories that improve them.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class FadeGroup;
class Label;
class LandExploreController;
class Picture;
class ZiboMixerController;
class ZiboState;
struct Zibo;

class LandExploreZiboSelectController final : public Component {
 public:
  static constexpr int AccessorySlots = 5;
  static constexpr float BusyAlpha = 0.5f;

  struct AccessorySlot {
    Node* root = nullptr;
    Label* name = nullptr;
    Label* statNames = nullptr;
    Label* statValues = nullptr;
    Picture* image = nullptr;
    Picture* statImage = nullptr;
  };

  LandExploreController* landExploreController = nullptr;
  Node* landExploreZiboSelectPanel = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Label* exploreEnergyText = nullptr;
  Label* staminaText = nullptr;
  Label* healthText = nullptr;
  Label* ziboName = nullptr;
  FadeGroup* selectCanvasGroup = nullptr;
  Node* selectButton = nullptr;
  Label* noAccessoriesText = nullptr;
  std::array<AccessorySlot, AccessorySlots> accessorySlots;

  LandExploreZiboSelectController();
  ~LandExploreZiboSelectController() override;

  void InitiateZiboUIList(std::vector<Ref<Zibo>> zibos, int index);
  void PopulateZiboUI(int index);
  void NextChar();
  void PrevChar();
  void SelectZibo();
  void CloseLandExploreZiboSelectPanel();
  void DisplayLandExploreZiboSelectPanel();
  void HideLandExploreZiboSelectPanel();
  void DisplayWildExploreAccessoryBenefits();
  bool IsCurrentZiboIdle(const std::string& ziboId) const;
  Node* GetGuidanceFirstIdleZiboSelectTarget();
  int ZiboIndex() const { return ziboIndex_; }

 private:
  void Step(int direction);
  void ShowAccessories(const Zibo& zibo);

  std::vector<Ref<Zibo>> zibos_;
  int ziboIndex_ = 0;
  // Its own: the empty slot that it chooses for may be rebuilt while it is open.
  std::unique_ptr<ZiboState> ziboState_;
};

}  // namespace wendle
