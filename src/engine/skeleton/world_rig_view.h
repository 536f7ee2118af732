// A rig in a scene of free-standing things, where a sorting order says what is in front instead of the tree.
#pragma once

#include <string>

#include "engine/skeleton/rig_view.h"

namespace wendle {

class WorldRigView : public RigView {
 public:
  static constexpr std::string_view DEFAULT_LAYER = "Default";

  const std::string& SortingLayerName() const { return sortingLayerName_; }
  int SortingOrder() const { return sortingOrder_; }

  // Sorts the sibling views of that layer again, the highest order in front.
  void SetSorting(std::string layerName, int order);

 private:
  std::string sortingLayerName_{DEFAULT_LAYER};
  int sortingOrder_ = 0;
};

}  // namespace wendle
