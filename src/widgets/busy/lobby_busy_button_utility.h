// Gives a button or a panel its busy look. Call it right before each request; what exists is used again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "widgets/busy/inline_busy_target.h"

namespace wendle::LobbyBusyButtonUtility {

// The busy text takes the place of `label`, or else of the button's first label. None for a button that is gone.
Handle<InlineBusyTarget> Prepare(Handle<Node> buttonRoot, std::string_view busyText = {}, Label* label = nullptr);
// Darkens the whole panel and swallows its presses.
Handle<InlineBusyTarget> PreparePanel(Handle<Node> panelRoot, std::string_view busyText = {});

std::string NormalizeBusyText(std::string_view busyText, std::string_view fallback);

// The look that a button takes, or returns to once its request ends: usable, or dimmed to `offAlpha` and deaf to
// presses, with a new caption when one is given.
void SetButtonLook(const Handle<InlineBusyTarget>& target, bool usable, float offAlpha,
                   std::optional<std::string> caption = std::nullopt);

}  // namespace wendle::LobbyBusyButtonUtility
