// The entry to the figure library: loads the figure data once per run and hands out the builder.
#pragma once

#include <future>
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

  // Reads the samples and the animations, the most of the figure data, on a thread of its own: a game that shows a
  // figure at once starts it before it opens its window. The store must outlive the reading.
  static std::future<ZiboMixerStuff> ReadAhead(const ResourceStore& resources);

  // With `readAhead`, the first `Init` takes what it read rather than reading again.
  explicit Mixer(const ResourceStore& resources, std::future<ZiboMixerStuff> readAhead = {})
      : assets_(resources), readAhead_(std::move(readAhead)) {}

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
  std::future<ZiboMixerStuff> readAhead_;
  bool initialized_ = false;
  ZiboMixerMaterials materials_;
  std::optional<Zibo2dBuilder> builder_;
};

}  // namespace wendle
