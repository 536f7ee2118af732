// The window of `wendle-browser`: one web page, steered by the game and reporting back to it.
#pragma once

#include "platform/linux/browser_channel.h"

namespace wendle {

// Shows the window until the player closes it or the game goes away. False when there is no display.
bool RunBrowserWindow(BrowserChannel& game);

}  // namespace wendle
