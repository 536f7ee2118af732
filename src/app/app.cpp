/*
 * Builds the long-lived services, registers the scenes with the engine, and takes both down in a
 * working order. The catalogue can be parsed ahead on another thread and handed to the constructor
 * as a future, or be parsed during construction when there is none. Either way a missing asset
 * ends the construction with an exception.
 */
#include "app/app.h"

#include "api/api_helper.h"
#include "app/scenes.h"
#include "base/record_json.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/engine.h"
#include "figure/mixer.h"
#include "platform/platform.h"
#include "platform/resource_store.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/timer_constants.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

std::optional<std::string> ReadText(const std::string& path) {
  return Platform::Instance().resources.Read(ResourceKind::Text, path);
}

ZiboDatabase ParseCatalogue(const ResourceStore& resources) {
  // The extension is dropped because the store is asked by kind and by a path without one.
  const std::string path = std::filesystem::path(ZiboDatabaseHelper::ASSET_FILE).replace_extension();
  const std::optional<std::string> text = resources.Read(ResourceKind::Text, path);
  if (!text) throw std::runtime_error("The game's assets are missing from " + ResourceStore::InstalledRoot().string());
  return FromJson<ZiboDatabase>(Json::Parse(*text));
}

// A reading that failed throws here, as one made now would.
ZiboDatabase Catalogue(std::future<ZiboDatabase> readAhead) {
  // A default-constructed future is not valid, which is how the caller says that nothing was read
  // ahead. Otherwise get() waits for the reading to finish.
  return readAhead.valid() ? readAhead.get() : ParseCatalogue(Platform::Instance().resources);
}

}  // namespace

// Each may use those above it, up to its own end.
struct App::Services {
  // Members are initialised in the order of their declaration, not of this list. So `platform` is
  // already bound when the catalogue and the mixer read through it, and moving it below them would
  // break both.
  Services(ApiSettings settings, std::future<ZiboMixerStuff> figureData, std::future<ZiboDatabase> catalogue)
      : database(Catalogue(std::move(catalogue)), ReadText),
        api(std::move(settings)),
        mixer(platform.resources, std::move(figureData)) {}

  Platform& platform = Platform::Instance();
  ZiboFormulaHelper formula;
  ZiboDatabaseHelper database;
  ZiboSessionHelper session{platform.preferences, platform.protectedStorage};
  APIHelper api;
  ResourceHelper resources{platform.resources, APIHelper::DownloadImage};
  Mixer mixer;
  TimerConstants timers;
  TransitionHelper transitions;
};

App::App(Engine& engine, ApiSettings settings, std::future<ZiboMixerStuff> figureData,
         std::future<ZiboDatabase> catalogue)
    : engine_(engine),
      services_(std::make_unique<Services>(std::move(settings), std::move(figureData), std::move(catalogue))) {
  AddScenes(engine);
}

std::future<ZiboDatabase> App::ReadCatalogue(const ResourceStore& resources) {
  // The store is captured by reference and used on the other thread. A future from std::async also
  // waits for its task when it is destroyed, so dropping it unread still blocks until the parsing
  // ends.
  return std::async(std::launch::async, [&resources] { return ParseCatalogue(resources); });
}

// The body runs before the members are destroyed, so `services_` is still whole while the nodes
// go.
App::~App() { engine_.DestroyAllNodes(); }

}  // namespace wendle
