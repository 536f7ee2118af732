/*
 * Holds the engine's systems and steps them in a fixed order. Update brings platform, clock and
 * layout up to date, then lets input, hooks and routines run, and only then carries out a change
 * of scene, which LoadScene merely notes down. Frame adds the drawing, and goes on updating while
 * the window is minimised. The static functions reach the systems through the one instance, so
 * they need a living Engine.
 */
#include "engine/engine.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "base/log.h"
#include "engine/drawing/canvas_renderer.h"
#include "engine/drawing/picture_library.h"
#include "engine/guarded.h"
#include "engine/input/input.h"
#include "engine/nodes/life_cycle.h"
#include "engine/routines/off_frame.h"
#include "engine/routines/scheduler.h"
#include "engine/time.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace wendle {

// Members are built in this order and destroyed in reverse. The canvas must precede the input,
// which is given it, and the three roots, which are its children and are added in the order in
// which they are drawn.
struct Engine::Systems {
  explicit Systems(Platform& platform)
      : platform(platform),
        pictures(platform.resources, platform.pictureCache),
        renderer(platform.renderer),
        input(platform.window, canvas) {}

  Platform& platform;
  OffFrame offFrame;  // First, so that it is the last to go: its thread is done by then.
  Time time;
  Scheduler scheduler;
  LifeCycle lifeCycle;
  PictureLibrary pictures;
  CanvasRenderer renderer;
  Node canvas{"Canvas"};
  Input input;
  Handle<Node> scene = canvas.AddChild("Scene");
  Handle<Node> persistent = canvas.AddChild("Persistent");
  Handle<Node> overlay = canvas.AddChild("Overlay");
  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::string sceneName;
  std::optional<std::string> pendingScene;
  bool quitting = false;
};

Engine::Engine(Platform& platform) : systems_(std::make_unique<Systems>(platform)) { FitCanvasToWindow(); }

Engine::~Engine() { DestroyAllNodes(); }

void Engine::AddScene(std::string name, SceneBuilder build) { systems_->builders[std::move(name)] = std::move(build); }

void Engine::Frame(float seconds) {
  Update(seconds);
  if (systems_->platform.window.IsMinimized()) return;
  // A frame that would show the same is left out.
  if (systems_->renderer.Draw(systems_->canvas, systems_->platform.window.Size())) {
    systems_->platform.renderer.EndFrame();
  }
}

void Engine::Update(float seconds) {
  Systems& systems = *systems_;
  systems.platform.Update();
  systems.time.BeginFrame(seconds);
  FitCanvasToWindow();
  // Pointer positions are tested against the layout, so that of a resized window must be in place
  // before the input is polled.
  LayOutNow();
  systems.input.Poll();
  systems.lifeCycle.Update();
  systems.scheduler.Step();
  systems.lifeCycle.LateUpdate();
  LoadPendingScene();
  systems.lifeCycle.EndFrame();
  LayOutNow();
}

void Engine::Draw() { systems_->renderer.Draw(systems_->canvas, systems_->platform.window.Size()); }

void Engine::DrawWhole() {
  Draw();
  // The first pass brings up the images that the frame needs; a second one is drawn only if some
  // of them were not ready.
  if (!systems_->renderer.GetAtlas().HasComing()) return;
  systems_->renderer.GetAtlas().WaitForComing();
  Draw();
}

Engine::DrawStats Engine::LastDrawStats() const {
  return {systems_->renderer.DrawCalls(), systems_->renderer.ImagesRasterized(),
          systems_->renderer.GetAtlas().HasComing()};
}

void Engine::DestroyAllNodes() {
  // Routines stop first, so that none goes on among nodes that are being destroyed.
  systems_->scheduler.StopAll();
  // The roots stay to the last, for hooks that look at them.
  for (Node* root : Canvas().Children()) root->SetActive(false);
  for (Node* root : Canvas().Children()) root->DestroyChildren();
  systems_->lifeCycle.EndFrame();
  Canvas().DestroyChildren();
  systems_->lifeCycle.EndFrame();
}

void Engine::FitCanvasToWindow() {
  const PixelSize window = systems_->platform.window.Size();
  const Vec2 pixels{static_cast<float>(window.width), static_cast<float>(window.height)};
  // The tighter axis decides: 2560 x 1080 pixels give a scale of 1 and a canvas of 2560 x 1080,
  // and 1280 x 1024 give 2/3 and 1920 x 1536.
  const float scale = std::min(pixels.x / MIN_CANVAS_SIZE.x, pixels.y / MIN_CANVAS_SIZE.y);
  systems_->canvas.SetSizeDelta(scale > 0 ? pixels / scale : MIN_CANVAS_SIZE);
}

void Engine::LoadPendingScene() {
  Systems& systems = *systems_;
  if (!systems.pendingScene) return;
  // Emptied before anything is built, so that a LoadScene from the builder or a hook stays noted
  // for the next frame.
  const std::string name = *std::exchange(systems.pendingScene, std::nullopt);

  if (systems.scene) systems.scene->Destroy();
  Node& root = systems.canvas.AddChild(name).Hidden();
  // Puts the scene below the persistent and the overlay root, which are drawn after it.
  root.SetSiblingIndex(0);
  systems.scene = root;
  systems.lifeCycle.EndFrame();

  systems.sceneName = name;
  // After an exception the scene is still shown, with what was built until then. The name is
  // known, since LoadScene checked it and builders are not removed.
  Guarded("a scene's builder", [&] { systems.builders.at(name)(root); });
  // Laid out while still hidden, so that hooks that run on activation find sizes in place.
  root.LayOutNow();
  root.SetActive(true);
}

bool Engine::HasScene(std::string_view name) { return Instance().systems_->builders.contains(name); }

void Engine::LoadScene(std::string_view name) {
  if (HasScene(name)) {
    Instance().systems_->pendingScene = name;
  } else {
    // An unknown name leaves an earlier request of the same frame standing.
    Log::Error(fmt::format("There is no scene \"{}\"", name));
  }
}

const std::string& Engine::SceneName() { return Instance().systems_->sceneName; }
Node& Engine::Canvas() { return Instance().systems_->canvas; }
Node& Engine::SceneRoot() { return *Instance().systems_->scene; }
Node& Engine::PersistentRoot() { return *Instance().systems_->persistent; }
Node& Engine::OverlayRoot() { return *Instance().systems_->overlay; }
void Engine::LayOutNow() { Canvas().LayOutNow(); }
void Engine::Quit() { Instance().systems_->quitting = true; }
bool Engine::IsQuitting() { return Instance().systems_->quitting; }

}  // namespace wendle
