/*
 * Hands the name of a sound to the platform's audio.
 */
#include "engine/sound.h"

#include "platform/audio.h"
#include "platform/platform.h"

namespace wendle {

void PlaySound(std::string_view name) { Platform::Instance().audio.PlaySound(name); }

}  // namespace wendle
