// A stage with the services that widgets lean on.
#pragma once

#include <gtest/gtest.h>

#include "figure/mixer.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "support/data/development_catalogue.h"
#include "support/engine/stage.h"
#include "widgets/theme/kit.h"

namespace wendle {

class WidgetStage : public Stage {
 public:
  ~WidgetStage() { engine.DestroyAllNodes(); }

  // Long enough for any panel to come or go.
  void Settle() { Advance(0.3f); }

  ZiboSessionHelper session{platform.preferences, platform.protectedStorage};
  ResourceHelper resources{platform.resources, {}};
  Mixer mixer{platform.resources};
  // Owns the test's callbacks.
  const Tracked* owner = &Root();
};

class WidgetTest : public testing::Test {
 protected:
  WidgetStage stage;
};

}  // namespace wendle
