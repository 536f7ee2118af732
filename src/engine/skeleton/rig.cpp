/*
 * Resolves names to entries of the rig by linear search, with null or an empty optional for a name
 * that is not there.
 */
#include "engine/skeleton/rig.h"

#include "engine/skeleton/named_entries.h"

namespace wendle {

const Attachment* RigSkin::Find(int slot, std::string_view attachmentName) const {
  // An unknown name gives null, but a slot index beyond the skin's list throws std::out_of_range.
  const Entry* entry = FindNamed(slots.at(slot), attachmentName);
  return entry ? &entry->attachment : nullptr;
}

std::optional<int> Rig::FindBone(std::string_view name) const { return IndexOfNamed(bones, name); }

std::optional<int> Rig::FindSlot(std::string_view name) const { return IndexOfNamed(slots, name); }

const Motion* Rig::FindMotion(std::string_view name) const { return FindNamed(motions, name); }

const Attachment* Rig::FindAttachment(int slot, std::string_view name) const {
  const RigSkin* skin = FindNamed(skins, DEFAULT_SKIN);
  return skin ? skin->Find(slot, name) : nullptr;
}

}  // namespace wendle
