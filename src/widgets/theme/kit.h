// All that a layout file builds with.
#pragma once

#include "engine/layout/layout.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/panels.h"
#include "widgets/theme/surfaces.h"
#include "widgets/theme/theme.h"
