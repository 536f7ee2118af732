#include "platform/sdl/state_preparation.h"

#include <SDL.h>

#include <mutex>
#include <string_view>
#include <system_error>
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

}  // namespace

StatePreparation::StatePreparation(SDL_Window* window, std::vector<DrawOnce> draws)
    : window_(window), context_(SDL_GL_GetCurrentContext()), asked_(static_cast<int>(draws.size())) {
  const std::string_view kind = KindOf(SDL_GetRenderer(window));
  if (!context_ || kind.empty()) return;
  // A window with OpenGL has the same pixel format as the game's, which the driver's states depend on.
  for (DrawOnce& draw : draws) {
    SDL_Window* hidden = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, HIDDEN_SIDE,
                                          HIDDEN_SIDE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = hidden ? SDL_CreateRenderer(hidden, -1, 0) : nullptr;
    if (KindOf(renderer) != kind || SDL_GL_GetCurrentContext() == context_) {
      if (renderer) SDL_DestroyRenderer(renderer);
      if (hidden) SDL_DestroyWindow(hidden);
      continue;
    }
    // SDL made its context current here; its thread makes it current there.
    if (SDL_GLContext context = SDL_GL_GetCurrentContext()) {
      helpers_.push_back({hidden, renderer, context, std::move(draw)});
      SDL_GL_MakeCurrent(hidden, nullptr);
    } else {
      SDL_DestroyRenderer(renderer);
      SDL_DestroyWindow(hidden);
    }
  }
  SDL_GL_MakeCurrent(window_, context_);
  for (Helper& helper : helpers_) {
    try {
      helper.thread = std::thread([&helper] {
        if (!MakeCurrent(helper.window, helper.context)) return;
        helper.draw(helper.renderer);
        MakeCurrent(helper.window, nullptr);
      });
    } catch (const std::system_error&) {
      // Without a thread the state waits for the frame that draws with it.
    }
  }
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
  int prepared = 0;
  for (Helper& helper : helpers_) {
    if (!helper.thread.joinable()) continue;
    helper.thread.join();
    ++prepared;
  }
  Log::Info(
      Format("The graphics driver prepared {0} of {1} drawing states before the first frame drew.", prepared, asked_));
}

}  // namespace wendle
