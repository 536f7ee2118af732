// Software OpenGL compiles a drawing state the first time that it is drawn with, and keeps it in its cache on disk for
// later starts. On a first start that compiling costs the title's first picture more than all else, one state after
// another on the window's thread. Here each state is drawn once at the start in a hidden window of its own, on a thread
// of its own, while the window's thread lays out and rasterises the first frame, which then finds them in the cache.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace wendle {

class StatePreparation {
 public:
  // Draws with one state in a renderer of the same kind as the window's, and sends that to the driver, which compiles
  // the state as it takes the drawing. Answers whether the renderer took it.
  using DrawOnce = std::function<bool(SDL_Renderer*)>;

  // Called where the window's OpenGL context is current, which it still is on return. A state that cannot be
  // prepared, for want of a window, a context or a thread, is left for the frame that first draws with it. The
  // threads make their contexts current before this returns, and let go of them only in `Finish`, while the window's
  // thread waits: no two threads talk to the display through SDL at once.
  StatePreparation(SDL_Window* window, std::vector<DrawOnce> draws);
  StatePreparation(const StatePreparation&) = delete;
  StatePreparation& operator=(const StatePreparation&) = delete;
  // Closes the hidden windows, on the window's thread, once their threads are done.
  ~StatePreparation();

  // Waits until every state has been drawn once. Until then the window's own context must draw nothing: a state that
  // it compiled itself would change what the driver looks for in its cache, and it would compile the others again.
  void Finish();

 private:
  struct Helper {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    void* context = nullptr;
    DrawOnce draw;
    std::thread thread;
    bool drawn = false;
  };

  void Help(Helper& helper);

  SDL_Window* window_;
  void* context_;
  int asked_;
  std::vector<Helper> helpers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int current_ = 0;  // Of the threads, those whose contexts are current.
  bool released_ = false;
  bool finished_ = false;
};

}  // namespace wendle
