/*
 * Puts an InlineBusyTarget on a button or panel, with an overlay child that carries the busy text.
 * Prepare and PreparePanel take the same path: pick a label whose style to copy, find or add the
 * overlay, fill in the target's references and texts, then hand over to Complete. The label is
 * looked up before the overlay is added, so a first call cannot mistake the overlay's own label
 * for a caption. SetButtonLook changes the look that such a target rests in.
 */
#include "widgets/busy/lobby_busy_button_utility.h"

#include "engine/ui/picture.h"

namespace wendle::LobbyBusyButtonUtility {
namespace {

constexpr const char* BUTTON_OVERLAY = "__BusyButtonOverlay";
constexpr const char* PANEL_OVERLAY = "__BusyPanelOverlay";
constexpr Color PANEL_SHADE{0.07f, 0.09f, 0.14f, 0.88f};
constexpr float PANEL_CORNER = 20;
constexpr TextStyle DEFAULT_STYLE{.size = 32, .minSize = 18};

Node& EnsureChild(Node& parent, const char* name) {
  Node* existing = parent.FindChild(name);
  return (existing ? *existing : parent.AddChild(name)).Stretch();
}

Node& EnsureOverlay(Node& root, const char* name) {
  // Outside the layout, the overlay can cover a root that arranges its children in a row without
  // taking a place among them.
  Node& overlay = EnsureChild(root, name).IgnoreLayout().Hidden();
  overlay.GetOrAdd<FadeGroup>();
  overlay.BringToFront();
  return overlay;
}

// A caption of the button itself is replaced where it stands: a button's face has a lip below it, and may hold an
// icon beside it.
void PlaceLike(Node& node, const Node& source) {
  const Placement& placement = source.GetPlacement();
  node.SetAnchors(placement.anchorMin, placement.anchorMax);
  node.SetPivot(placement.pivot);
  node.SetSizeDelta(placement.sizeDelta);
  node.SetPosition(placement.position);
}

Label& EnsureCenteredLabel(Node& overlay, const Label* source) {
  TextStyle style = source ? source->Style() : DEFAULT_STYLE;
  style.color.a = 1;  // The source is transparent when its button is busy already.
  style.align = Align::Center;
  style.wrap = false;
  Node& node = EnsureChild(overlay, "Label");
  // Anchors and position are relative to the parent. They carry over from a direct child of the
  // root because the overlay is stretched over that root; for a label nested deeper, the text
  // stays stretched across the overlay.
  if (source && source->GetNode().Parent() == overlay.Parent()) PlaceLike(node, source->GetNode());
  return node.GetOrAdd<Label>().SetStyle(style).SetText("");
}

// A target that is busy keeps the controls and the idle look that it recorded before.
InlineBusyTarget& Complete(InlineBusyTarget& target, Node& overlay) {
  target.hardLock = true;
  target.allowDelayedSpinner = false;
  target.spinnerDelayOverride = 0;
  target.spinnerRoot = overlay;
  // Recording the idle look during a request would take the busy look for it, and the button would
  // come back dimmed. The controls are listed first because the capture is asked for their states
  // too.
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
  target.busyLabel = EnsureCenteredLabel(overlay, label);
  // When the button has no caption of its own, a second call finds the overlay's label as the
  // first one. Both handles then name the same label, and hiding the primary would hide the busy
  // text.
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
  // With `usable` false and an `offAlpha` of 0.5, the target rests at alpha 0.5 and takes no
  // presses. The label colour is not given, so it stays as it was.
  target->SetIdleState({.alpha = usable ? 1 : offAlpha,
                        .interactable = usable,
                        .blocksRaycasts = usable,
                        .labelText = std::move(caption),
                        .selectableInteractable = usable});
}

}  // namespace wendle::LobbyBusyButtonUtility
