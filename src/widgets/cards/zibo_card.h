// A creature on a card: its figure, name, level, spirit grade and class, on a plate tinted with its class's colour.
// The team editor's slots and roster, the forges and the market show creatures this way.
#pragma once

#include <string>

#include "base/ref.h"
#include "engine/geometry.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
class Picture;
class ZiboMixerController;
struct Zibo;

class ZiboCard final : public Component {
 public:
  Picture* cardBaseImage = nullptr;  // tinted with the class's colour
  Picture* ziboClassImage = nullptr;
  ZiboMixerController* ziboMixer = nullptr;
  Label* ziboName = nullptr;
  Label* ziboLevel = nullptr;
  Label* ziboSpiritGrade = nullptr;
  Node* filledRoot = nullptr;  // everything that shows the creature

  // An absent creature leaves the bare plate. The figure is built once the card is first in sight, and only again for
  // another creature, so that a long list costs no more than what shows of it.
  void SetZibo(Ref<Zibo> zibo);
  // Redraws the texts, the class and the tint from the record, which may have changed.
  void RefreshZibo();
  const Ref<Zibo>& GetZibo() const { return zibo_; }

 private:
  void OnLateUpdate() override;
  bool IsInSight() const;

  Ref<Zibo> zibo_;
  Ref<const Zibo> shownFigure_;
  bool figureDue_ = false;
};

// A card of that size, its figure standing on the lower third.
ZiboCard& AddZiboCard(Node& parent, std::string name, Vec2 size);

}  // namespace wendle
