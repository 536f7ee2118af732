/*
 * Moves an index round a list by clamping it into the list and then wrapping at the ends. The
 * versions for a closed range shift the value to a zero-based index, take the same step and shift
 * it back.
 */
#include "widgets/controls/cyclic_index.h"

#include <algorithm>

namespace wendle {

int NextCyclicIndex(int index, int count) {
  if (count <= 0) return 0;
  const int next = ClampIndex(index, count) + 1;
  return next >= count ? 0 : next;
}

int PrevCyclicIndex(int index, int count) {
  if (count <= 0) return 0;
  const int previous = ClampIndex(index, count) - 1;
  return previous < 0 ? count - 1 : previous;
}

int StepCyclicIndex(int index, int step, int count) {
  return step > 0 ? NextCyclicIndex(index, count) : PrevCyclicIndex(index, count);
}

int ClampIndex(int index, int count) { return count <= 0 ? 0 : std::clamp(index, 0, count - 1); }

int NextInRange(int value, int first, int last) {
  if (last < first) return first;
  // In the range 1 to 10, the value 10 becomes index 9 of 10, wraps to 0 and comes back as 1.
  return first + NextCyclicIndex(value - first, last - first + 1);
}

int PrevInRange(int value, int first, int last) {
  if (last < first) return first;
  return first + PrevCyclicIndex(value - first, last - first + 1);
}

}  // namespace wendle
