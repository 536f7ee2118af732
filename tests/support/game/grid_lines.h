// What a grid padded with empty cells shows.
#pragma once

namespace wendle {

class VirtualizedGridView;

// The lines wholly in view that hold none of the first `filled` entries: more than none means that the grid has been
// scrolled past its last entry into the empty cells that pad it.
int EmptyLinesInView(VirtualizedGridView& grid, int filled);

}  // namespace wendle
