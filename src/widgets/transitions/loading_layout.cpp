/*
 * Builds the nodes of the loading screen and hands the controller a pointer to each part that it
 * drives.
 */
#include "engine/ui/fade_group.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"

namespace wendle {

LoadingController& BuildLoadingScreen(Node& parent, std::string_view backdrop) {
  Node& root = parent.AddChild("Loading");
  // The controller sits above the panel that it hides, on a node that it does not switch off
  // itself.
  auto& loading = root.Add<LoadingController>();
  loading.fadingOutDelay = 0.5f;

  Node& panel = root.AddChild("LoadingPanel");
  loading.loadingPanel = &panel;
  loading.loadingFadeGroup = &panel.Add<FadeGroup>();
  AddBackdrop(panel, backdrop);
  AddPicture(panel, "Logo", "UI/Logo").Anchor(Align::Center, {0, 190}, {900, 380});

  // The controller already moves the value a step each frame, so the bar adds no glide.
  Bar& bar = AddBar(panel, "Progress", "UI/BarFillGold", 56).SetGlide(0).Anchor(Align::Bottom, {0, 150}, {1000, 56});
  loading.loadingSlider = &bar;
  loading.loadingText = &AddLabel(bar, "Text_Loading", "", Type::NUMBER);

  Label& download = AddLabel(panel, "Text_Download", "", Type::CAPTION).Anchor(Align::Bottom, {0, 96}, {1000, 40});
  loading.downloadRoot = &download.Hidden().GetNode();
  loading.downloadingText = &download;
  return loading;
}

}  // namespace wendle
