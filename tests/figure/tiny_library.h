// The least figure data that builds: one class's parts, three bodies, an accessory for two slots and a monster.
#pragma once

#include <optional>
#include <string>

#include "figure/genes/body_structure.h"
#include "figure/mixer.h"
#include "support/base/temporary_folder.h"

namespace wendle {

class TinyLibrary {
 public:
  // With `readAhead`, the figure data is read on a thread of its own from the moment the files are there, and has been
  // read when this returns.
  explicit TinyLibrary(bool readAhead = false);

  void Write(const std::string& path, const std::string& text) const;

  // A bird whose parts are a beast's; a mystic one has skin 1 on its horn.
  static std::string Genes(bool mystic = false);

 private:
  TemporaryFolder folder_;
  ResourceStore resources_{folder_.Path()};
  std::optional<Mixer> mixer_;
};

// The name under which the slot's present attachment is filed; empty when it shows nothing.
std::string ShownIn(RigView& view, std::string_view slotName);

}  // namespace wendle
