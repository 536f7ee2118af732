/*
 * Has the C library give unused heap memory back to the system.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace wendle {

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace wendle
