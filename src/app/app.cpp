#include "app/app.h"

#include "api/api_helper.h"
#include "app/scenes.h"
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

std::string CatalogueAsset() {
  const std::string path = std::filesystem::path(ZiboDatabaseHelper::ASSET_FILE).replace_extension();
  if (auto text = ReadText(path)) return *std::move(text);
  throw std::runtime_error("The game's assets are missing from " + ResourceStore::InstalledRoot().string());
}

}  // namespace

// Each may use those above it, up to its own end.
struct App::Services {
  Services(ApiSettings settings, std::future<ZiboMixerStuff> figureData)
      : api(std::move(settings)), mixer(platform.resources, std::move(figureData)) {}

  Platform& platform = Platform::Instance();
  ZiboFormulaHelper formula;
  ZiboDatabaseHelper database{CatalogueAsset(), ReadText};
  ZiboSessionHelper session{platform.preferences, platform.protectedStorage};
  APIHelper api;
  ResourceHelper resources{platform.resources, APIHelper::DownloadImage};
  Mixer mixer;
  TimerConstants timers;
  TransitionHelper transitions;
};

App::App(Engine& engine, ApiSettings settings, std::future<ZiboMixerStuff> figureData)
    : engine_(engine), services_(std::make_unique<Services>(std::move(settings), std::move(figureData))) {
  AddScenes(engine);
}

App::~App() { engine_.DestroyAllNodes(); }

}  // namespace wendle
