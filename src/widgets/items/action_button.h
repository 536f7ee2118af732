// The enabled and dimmed looks of an action button, kept as its idle look so that a busy button shows them afterwards.
#pragma once

#include "widgets/busy/inline_busy_target.h"

namespace wendle {

inline constexpr float DIMMED_ALPHA = 0.5f;

void SetActionEnabled(const Handle<InlineBusyTarget>& target, bool enabled, float dimmedAlpha = DIMMED_ALPHA);

}  // namespace wendle
