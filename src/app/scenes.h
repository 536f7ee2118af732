// The table of scenes. Any of them can be the first: wendle --scene NAME.
#pragma once

namespace wendle {

class Engine;

void AddScenes(Engine& engine);

}  // namespace wendle
