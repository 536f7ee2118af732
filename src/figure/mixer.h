// The entry to the figure library: loads the figure data once per run and hands out the builder.
#pragma once

#include <optional>
#include <string_view>

#include "base/service.h"
#include "figure/library/figure_assets.h"
#include "figure/library/zibo_2d_builder.h"

namespace wendle {

class RigView;
class WorldRigView;

class Mixer : public Service<Mixer> {
 public:
  static constexpr std::string_view StuffName = "zibo-2d-v3-stuff";

  explicit Mixer(const ResourceStore& resources) : assets_(resources) {}

  // Only the first call loads. A failure is logged, and leaves the run without a builder.
  static void Init();

  // Null before `Init`, and after one that failed.
  static const Zibo2dBuilder* Builder();

  static FigureAssets& Assets() { return Instance().assets_; }

  // Builds the creature into the view, with its mystic marks. False, and no change, when it cannot be built.
  static bool SpawnSkeletonAnimation(WorldRigView& view, std::string_view id, std::string_view genes, float scale);
  // The same for an interface view, which also gets the interface material and the mix layers.
  static bool SpawnSkeletonAnimation(RigView& view, std::string_view id, std::string_view genes, float scale);

 private:
  void Load();

  FigureAssets assets_;
  bool initialized_ = false;
  ZiboMixerMaterials materials_;
  std::optional<Zibo2dBuilder> builder_;
};

}  // namespace wendle
