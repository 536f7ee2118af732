// Gives the system back memory that the program has freed.
#pragma once

namespace wendle {

// The allocator keeps freed blocks for the next allocation, so a program that once held much memory still seems to.
// Call it after letting go of much at once, not every frame: it walks all the free memory.
void ReturnFreedMemory();

}  // namespace wendle
