#include "platform/sdl/state_preparation.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "base/format.h"
#include "base/log.h"

namespace wendle {
namespace {

constexpr int HIDDEN_SIDE = 16;

// SDL makes a context current on X between swaps of the process's one handler of X errors, which two threads doing so
// at once would leave swapped.
std::mutex makingCurrent;

bool MakeCurrent(SDL_Window* window, SDL_GLContext context) {
  const std::scoped_lock lock(makingCurrent);
  return SDL_GL_MakeCurrent(window, context) == 0;
}

std::string_view KindOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
}

// The index of SDL's renderer of that kind, so that no other is tried first.
int IndexOf(std::string_view kind) {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name && kind == info.name) return index;
  }
  return -1;
}

}  // namespace

StatePreparation::StatePreparation(SDL_Window* window, std::vector<DrawOnce> draws)
    : window_(window), context_(SDL_GL_GetCurrentContext()), asked_(static_cast<int>(draws.size())) {
  const std::string_view kind = KindOf(SDL_GetRenderer(window));
  const int index = IndexOf(kind);
  if (!context_ || index < 0) return;
  helpers_.reserve(draws.size());
  // A window with OpenGL has the same pixel format as the game's, which the driver's states depend on.
  for (DrawOnce& draw : draws) {
    SDL_Window* hidden = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, HIDDEN_SIDE,
                                          HIDDEN_SIDE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = hidden ? SDL_CreateRenderer(hidden, index, 0) : nullptr;
    // SDL made the new renderer's context current here; its thread makes it current there.
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (KindOf(renderer) != kind || !context || context == context_) {
      if (renderer) SDL_DestroyRenderer(renderer);
      if (hidden) SDL_DestroyWindow(hidden);
      continue;
    }
    SDL_GL_MakeCurrent(hidden, nullptr);
    helpers_.push_back({hidden, renderer, context, std::move(draw)});
  }
  SDL_GL_MakeCurrent(window_, context_);

  int started = 0;
  for (Helper& helper : helpers_) {
    try {
      helper.thread = std::thread(&StatePreparation::Help, this, std::ref(helper));
      ++started;
    } catch (const std::exception&) {
      // Without a thread the state waits for the frame that draws with it.
    }
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return current_ == started; });
}

void StatePreparation::Help(Helper& helper) {
  const bool current = MakeCurrent(helper.window, helper.context);
  {
    const std::scoped_lock lock(mutex_);
    ++current_;
  }
  changed_.notify_all();
  const bool drawn = current && helper.draw(helper.renderer);
  std::unique_lock lock(mutex_);
  helper.drawn = drawn;
  changed_.wait(lock, [&] { return released_; });
  if (current) MakeCurrent(helper.window, nullptr);
  SDL_TLSCleanup();
}

StatePreparation::~StatePreparation() {
  Finish();
  for (const Helper& helper : helpers_) {
    SDL_DestroyRenderer(helper.renderer);
    SDL_DestroyWindow(helper.window);
  }
  if (!helpers_.empty()) SDL_GL_MakeCurrent(window_, context_);
}

void StatePreparation::Finish() {
  if (std::exchange(finished_, true)) return;
  {
    const std::scoped_lock lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
  for (Helper& helper : helpers_) {
    if (helper.thread.joinable()) helper.thread.join();
  }
  const auto drawn = std::ranges::count(helpers_, true, &Helper::drawn);
  Log::Info(
      Format("The graphics driver prepared {0} of {1} drawing states before the first frame drew.", drawn, asked_));
}

}  // namespace wendle
