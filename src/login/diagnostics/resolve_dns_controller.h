// Finds out why the game server cannot be reached: tries its heartbeat, a TLS handshake and a public resolver.
#pragma once

#include <string>

#include "engine/nodes/component.h"

namespace wendle {

class DebugController;

class ResolveDNSController final : public Component {
 public:
  DebugController* debugController = nullptr;
  Node* progressNotice = nullptr;  // Shown while a diagnosis runs.
  std::string diagnostics;         // The last report.

  void RunDiagnostics() { StartRoutine(CallRunDiagnostics()); }
  void CompleteResolveDNS();

 private:
  Routine CallRunDiagnostics();

  int running_ = 0;
};

}  // namespace wendle
