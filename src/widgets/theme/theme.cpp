/*
 * Plays the click sound under the name that the theme's header gives it.
 */
#include "widgets/theme/theme.h"

#include "engine/sound.h"

namespace wendle {

void PlayClick() { PlaySound(CLICK_SOUND); }

}  // namespace wendle
