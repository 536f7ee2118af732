// The game's own folders among the user's, by the XDG conventions. They need not exist yet.
#pragma once

#include <string>

namespace wendle::UserFolders {

std::string Config();
std::string Data();
// For what can be made again, but takes a while.
std::string Cache();

// For what lasts only while the game runs; only the user can enter it once it is made.
std::string Runtime();

}  // namespace wendle::UserFolders
