// The unchanging definition of an animated figure: its bones, slots, pictures and motions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/bone_frame.h"
#include "engine/skeleton/motion.h"
#include "platform/renderer.h"

namespace wendle {

class RigAtlas;

struct RigBone {
  std::string name;
  std::optional<int> parent;  // Always an earlier bone.
  BonePlacement rest;
  float length = 0;
  Inheritance inheritance = Inheritance::Normal;
  bool skinRequired = false;  // Such a bone waits for a skin that lists it. None does, so its slots are not drawn.
};

struct RigSlot {
  std::string name;
  int bone = 0;
  Color color{1, 1, 1, 1};
  std::string attachment;  // Empty for none.
  BlendMode blend = BlendMode::Normal;
};

// Inverse kinematics: turns one bone, or a bone and its child, so that the last one's tip reaches for the target.
struct RigReach {
  std::string name;
  std::vector<int> bones;
  int target = 0;
  int order = 0;
};

struct RigSkin {
  struct Entry {
    std::string name;
    Attachment attachment;
  };

  const Attachment* Find(int slot, std::string_view attachmentName) const;

  std::string name;
  std::vector<std::vector<Entry>> slots;  // By slot index.
};

// Motions point into the skins, so a rig can be moved but not copied.
struct Rig {
  static constexpr std::string_view DEFAULT_SKIN = "default";

  Rig() = default;
  Rig(Rig&&) = default;
  Rig& operator=(Rig&&) = default;

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  const Motion* FindMotion(std::string_view name) const;

  // Looks in the default skin.
  const Attachment* FindAttachment(int slot, std::string_view name) const;

  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;     // From back to front.
  std::vector<RigReach> reaches;  // In the order in which they are solved.
  std::vector<RigSkin> skins;
  std::vector<std::string> cues;
  std::vector<Motion> motions;

  float scale = 1;                        // What the drawn lengths were multiplied by to give the ones above.
  std::shared_ptr<const RigAtlas> atlas;  // Owns the regions that the attachments show.
};

}  // namespace wendle
