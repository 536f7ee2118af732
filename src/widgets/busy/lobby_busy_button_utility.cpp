#include "widgets/busy/lobby_busy_button_utility.h"

#include "engine/ui/picture.h"
#include "widgets/theme/theme.h"

namespace wendle::LobbyBusyButtonUtility {
namespace {

constexpr const char* BUTTON_OVERLAY = "__BusyButtonOverlay";
constexpr const char* PANEL_OVERLAY = "__BusyPanelOverlay";
// The colour of the wells that lists lie in, so that a loading list keeps the look of the screen around it.
constexpr Color PANEL_SHADE = Palette::WELL.WithAlpha(0.92f);
constexpr float PANEL_CORNER = 20;
constexpr TextStyle DEFAULT_STYLE{.size = 32, .minSize = 18};

Node& EnsureChild(Node& parent, const char* name) {
  Node* existing = parent.FindChild(name);
  return (existing ? *existing : parent.AddChild(name)).Stretch();
}

Node& EnsureOverlay(Node& root, const char* name) {
  Node& overlay = EnsureChild(root, name).IgnoreLayout().Hidden();
  overlay.GetOrAdd<FadeGroup>();
  overlay.BringToFront();
  return overlay;
}

Label& EnsureCenteredLabel(Node& overlay, const Label* source) {
  TextStyle style = source ? source->Style() : DEFAULT_STYLE;
  style.color.a = 1;  // The source is transparent when its button is busy already.
  style.align = Align::Center;
  style.wrap = false;
  return EnsureChild(overlay, "Label").GetOrAdd<Label>().SetStyle(style).SetText("");
}

// Where the caption lies within its button: above the button's lip, beside its icon.
void PlaceLike(Node& node, const Node& source) {
  const Placement& from = source.GetPlacement();
  node.SetAnchors(from.anchorMin, from.anchorMax);
  node.SetPivot(from.pivot);
  node.SetSizeDelta(from.sizeDelta);
  node.SetPosition(from.position);
}

// A target that is busy keeps the controls and the idle look that it recorded before.
InlineBusyTarget& Complete(InlineBusyTarget& target, Node& overlay) {
  target.hardLock = true;
  target.allowDelayedSpinner = false;
  target.spinnerDelayOverride = 0;
  target.spinnerRoot = overlay;
  if (!target.IsBusy()) {
    const auto controls = target.GetNode().FindAllInChildren<Control>();
    target.disableWhileBusy.assign(controls.begin(), controls.end());
    target.CaptureCurrentIdleState(true, true, true);
  }
  target.SyncState();
  return target;
}

}  // namespace

Handle<InlineBusyTarget> Prepare(Handle<Node> buttonRoot, std::string_view busyText, Label* label) {
  if (!buttonRoot) return nullptr;
  if (!label) label = buttonRoot->FindInChildren<Label>();
  Node& overlay = EnsureOverlay(*buttonRoot, BUTTON_OVERLAY);

  auto& target = buttonRoot->GetOrAdd<InlineBusyTarget>();
  target.targetFadeGroup = buttonRoot->GetOrAdd<FadeGroup>();
  target.primaryLabel = label;
  Label& busyLabel = EnsureCenteredLabel(overlay, label);
  // The overlay covers the button, so a caption of the button itself gives the busy text the caption's own place.
  if (label && label->GetNode().Parent() == buttonRoot.Get()) PlaceLike(busyLabel.GetNode(), label->GetNode());
  target.busyLabel = busyLabel;
  target.hidePrimaryLabelWhileBusy = target.busyLabel != target.primaryLabel;
  target.busyText = target.slowText = target.longWaitText = NormalizeBusyText(busyText, "...");
  target.busyAlpha = 0.92f;
  return Complete(target, overlay);
}

Handle<InlineBusyTarget> PreparePanel(Handle<Node> panelRoot, std::string_view busyText) {
  if (!panelRoot) return nullptr;
  const Label* styleSource = panelRoot->FindInChildren<Label>();
  Node& overlay = EnsureOverlay(*panelRoot, PANEL_OVERLAY);
  overlay.GetOrAdd<Picture>().SetPath("UI/RoundedRect").SetSlice(PANEL_CORNER).SetColor(PANEL_SHADE);

  auto& target = panelRoot->GetOrAdd<InlineBusyTarget>();
  target.busyLabel = EnsureCenteredLabel(overlay, styleSource);
  target.busyText = NormalizeBusyText(busyText, "Loading...");
  target.slowText = "Still loading...";
  target.longWaitText = "Still syncing...";
  target.busyAlpha = 1;
  return Complete(target, overlay);
}

std::string NormalizeBusyText(std::string_view busyText, std::string_view fallback) {
  return std::string(busyText.empty() ? fallback : busyText);
}

void SetButtonLook(const Handle<InlineBusyTarget>& target, bool usable, float offAlpha,
                   std::optional<std::string> caption) {
  if (!target) return;
  target->SetIdleState({.alpha = usable ? 1 : offAlpha,
                        .interactable = usable,
                        .blocksRaycasts = usable,
                        .labelText = std::move(caption),
                        .selectableInteractable = usable});
}

}  // namespace wendle::LobbyBusyButtonUtility
