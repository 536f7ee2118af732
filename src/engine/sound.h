// Plays a sound effect by name. Music and volumes are the audio adapter's.
#pragma once

#include <string_view>

namespace wendle {

// PlaySound("ButtonClick") plays the resource "Sounds/ButtonClick" once.
void PlaySound(std::string_view name);

}  // namespace wendle
