// A popup that explains something with a picture from the content host.
#pragma once

#include <string>
#include "engine/nodes/component.h"

namespace wendle {

class InlineBusyTarget;
class Picture;
class ZiboLobbyController;

class InfoPanelController final : public Component {
 public:
  ZiboLobbyController* lobby = nullptr;
  Node* infoPanelPopup = nullptr;
  Picture* infoImage = nullptr;
  Node* failureNotice = nullptr;
  Handle<InlineBusyTarget> panelBusyTarget;

  void DisplayInfoPanel(const std::string& resourceName);
  // With and without a click.
  void CloseInfoPanel();
  void HideInfoPanel();
  void SetLoading(bool loading);

 private:
  void PopulateInfoImage(const std::string& sprite);
  void Clear();

  // Tells the picture that is wanted from one that was asked for earlier.
  int showing_ = 0;
};

// "InfoPopup", with "Image_Info".
InfoPanelController& BuildInfoPanel(Node& parent, ZiboLobbyController& lobby);

}  // namespace wendle
