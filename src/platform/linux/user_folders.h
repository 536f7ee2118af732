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

// Sets aside each link in the place of a folder of the game's own on the way to `folder` (see `SetLinkedFoldersAside`):
// every folder below the user's own that holds it, the deepest of their data, cache, configuration and runtime
// folders, or only `folder` itself when it lies outside them all. Answers whether the game may keep its files there.
bool SetLinksAside(const std::string& folder);

}  // namespace wendle::UserFolders
