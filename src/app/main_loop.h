// Runs the engine's frames in real time.
#pragma once

namespace wendle {

class Engine;

// Returns when the player quits.
void RunMainLoop(Engine& engine);

}  // namespace wendle
