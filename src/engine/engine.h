// Runs the game's frames and owns its scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/service.h"
#include "engine/nodes/node.h"

namespace wendle {

class Platform;

// Builds a scene below its root. No hook runs before it has returned.
using SceneBuilder = std::function<void(Node& root)>;

class Engine : public Service<Engine> {
 public:
  // The canvas is never smaller; it grows along one axis to fill a wider or taller window.
  static constexpr Vec2 MIN_CANVAS_SIZE{1920, 1080};

  explicit Engine(Platform& platform);
  ~Engine();

  void AddScene(std::string name, SceneBuilder build);

  // Platform, input, updates, routines, late updates, destruction, change of scene, layout; then drawing.
  void Frame(float seconds);
  // The halves of a frame, for those who step without drawing. `Draw` leaves it to the caller to end the frame.
  void Update(float seconds);
  void Draw();
  // Draws the frame with every picture at its own size, waiting for those that other threads are making: for a frame
  // that must show them as they are, such as a screenshot.
  void DrawWhole();

  // Destroys every node while the services that their hooks use are still there. The destructor does so too.
  void DestroyAllNodes();

  static bool HasScene(std::string_view name);
  // Replaces the scene, also by itself, at the end of the frame. The last call of a frame wins.
  static void LoadScene(std::string_view name);
  static const std::string& SceneName();

  // The parent of the three roots below, which are drawn in this order. Its centre is the origin of the world.
  static Node& Canvas();
  static Node& SceneRoot();
  // Its children survive a change of scene.
  static Node& PersistentRoot();
  // For what floats above everything, such as an open drop-down list.
  static Node& OverlayRoot();

  // The first component of that type anywhere.
  template <class T>
  static T* Find(Search search = Search::IncludeInactive) {
    return Canvas().FindInChildren<T>(search);
  }

  // Brings all layouts up to date, which otherwise happens at the end of the frame.
  static void LayOutNow();

  // Of the last frame that was drawn.
  struct DrawStats {
    int drawCalls = 0;
    int imagesRasterized = 0;
    bool imagesComing = false;  // Being made on other threads, for a later frame.
  };
  DrawStats LastDrawStats() const;

  static void Quit();
  static bool IsQuitting();

 private:
  struct Systems;

  void FitCanvasToWindow();
  void LoadPendingScene();

  std::unique_ptr<Systems> systems_;
};

}  // namespace wendle
