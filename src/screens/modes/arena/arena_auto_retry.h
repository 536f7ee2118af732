// How the arena's automatic retries count: by ones, fives and tens, never beyond the battles left today or the badges
// held. The count is the session's own, shared with the stage map and the battle scene.
#pragma once

namespace wendle::ArenaAutoRetry {

inline constexpr int MAX_COUNT = 100;

int Cap(int dailyLimit, int dailyCount, int badges);
int Add(int count, int cap);
// Steps down more slowly than `Add` steps up, and from 2 straight to off.
int Minus(int count);
int Toggle(int count, int cap);
// What is stored for a requested count.
int Stored(int requested, int cap);

}  // namespace wendle::ArenaAutoRetry
