// Index arithmetic for the steppers that run round a list: past the last entry to the first, below the first to the
// last.
#pragma once

namespace wendle {

// An empty list has no entry to point at: each answers 0, so that a later list of any length starts at its first entry.
int NextCyclicIndex(int index, int count);
int PrevCyclicIndex(int index, int count);
// One step forward for a positive step, one back otherwise: what a stepper's two arrows share.
int StepCyclicIndex(int index, int step, int count);
// For a list that may have shrunk since the index was chosen.
int ClampIndex(int index, int count);

// The same round a closed range of values, such as levels 1 to 10. A value outside the range re-enters at its nearer
// end before it steps.
int NextInRange(int value, int first, int last);
int PrevInRange(int value, int first, int last);

}  // namespace wendle
