// The game on top of an engine and a platform: owns the long-lived services and knows every scene.
#pragma once

#include <future>
#include <memory>

#include "api/api_settings.h"
#include "data/catalogue/zibo_database.h"
#include "figure/mixing/zibo_mixer_stuff.h"

namespace wendle {

class Engine;
class ResourceStore;

class App {
 public:
  // The caller then loads the first scene. `figureData` is what `Mixer::ReadAhead` has begun to read, and `catalogue`
  // what `ReadCatalogue` has, if anything.
  App(Engine& engine, ApiSettings settings, std::future<ZiboMixerStuff> figureData = {},
      std::future<ZiboDatabase> catalogue = {});

  // Reads the catalogue that the game ships with on a thread of its own, from the resources, which must outlive it.
  static std::future<ZiboDatabase> ReadCatalogue(const ResourceStore& resources);
  // Takes the engine's nodes down first, while the services that they use are still there.
  ~App();

 private:
  struct Services;

  Engine& engine_;
  std::unique_ptr<Services> services_;
};

}  // namespace wendle
