// The three holders of accessories: for interface figures, for world figures, and one that a scene configures.
#pragma once

#include <string>

#include "figure/dressing/accessory_holder.h"

namespace wendle {

// Later slots are later children, and so are drawn over earlier ones.
class AccessoryGraphicController final : public AccessoryHolder {
 private:
  RigView& AddView(Node& node, ZiboAccessoryType type, std::string_view alias) override;
  void Arrange() override;
};

// Keeps each accessory on the figure's sorting layer, as many places in front of it as its slot's number.
class AccessoryController final : public AccessoryHolder {
 private:
  void OnUpdate() override;
  RigView& AddView(Node& node, ZiboAccessoryType type, std::string_view alias) override;
  void Arrange() override;

  std::string rootSortingLayerName_;
  int rootSortingOrder_ = 0;
};

// Puts its aliases on a world figure at its first frame, in front of `bodyLayer`.
class ZiboAccessoryBehaviour final : public AccessoryHolder {
 public:
  float scale = DEFAULT_SCALE;
  int bodyLayer = 0;
  std::string air;
  std::string cheek;
  std::string ground;
  std::string hip;
  std::string neck;

 private:
  void OnStart() override;
  RigView& AddView(Node& node, ZiboAccessoryType type, std::string_view alias) override;
  void Arrange() override;
};

}  // namespace wendle
