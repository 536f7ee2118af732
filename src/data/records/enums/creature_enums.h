// The classes of creatures and the slots of their body parts.
#pragma once

#include "base/named_enum.h"

namespace wendle {

// A value-initialised class is Plant, not None.
NAMED_ENUM(ZiboClass, Plant, Reptile, Dusk, Beast, Bug, Mech, Aquatic, Bird, Dawn, None);

// A value-initialised slot is Mouth, not None.
NAMED_ENUM(PartType, Mouth, Horn, Back, Tail, Ears, Eyes, None);

}  // namespace wendle
