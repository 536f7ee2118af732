/*
 * Starts one SDL subsystem, stops it only where the start succeeded, and quits SDL once none is
 * left.
 */
#include "platform/sdl/sdl_subsystem.h"

#include <SDL.h>

namespace wendle {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace wendle
