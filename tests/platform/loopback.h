// Real servers on the loopback interface, as plain or as broken as a test needs them.
#pragma once

#include <string>

#include "platform/linux/child_processes.h"
#include "platform/linux/descriptor.h"
#include "support/base/temporary_folder.h"

namespace wendle {

// Takes connections and says only what the test writes. None of its calls waits.
class LoopbackServer {
 public:
  LoopbackServer();

  int Port() const { return port_; }
  std::string Address(const std::string& path = "/") const;

  // Everything that the client has sent so far.
  const std::string& Received();
  bool ClientHungUp();
  void Write(const std::string& bytes);
  void HangUp();

 private:
  int port_ = 0;  // written as the listener is made
  Descriptor listener_;
  Descriptor connection_;
  std::string received_;
  bool clientHungUp_ = false;
};

// Serves TLS with a certificate for "localhost" that it signed itself.
class SelfSignedServer {
 public:
  SelfSignedServer();
  ~SelfSignedServer() { children_.Stop(process_); }

  int Port() const { return port_; }
  std::string CertificateFile() const { return folder_ / "certificate.pem"; }

 private:
  TemporaryFolder folder_;
  ChildProcesses children_;
  int port_ = LoopbackServer().Port();
  pid_t process_ = 0;
};

}  // namespace wendle
