// The place for reading a login QR code from an image file. This platform does not offer that, so it is only ever
// closed.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class DesktopQrLoginImporter final : public Component {
 public:
  static constexpr bool IsSupported() { return false; }

  Node* importerModal = nullptr;

  bool IsOpen() const { return importerModal->IsActiveSelf(); }
  void CloseSilently() { importerModal->SetActive(false); }
};

}  // namespace wendle
