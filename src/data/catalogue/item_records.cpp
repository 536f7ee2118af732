/*
 * Finds item metadata by the text of an enum name: FindMetadata reads an absent list as empty,
 * then the first exact, case-sensitive match wins.
 */
#include "data/catalogue/item_records.h"

namespace wendle {

Ref<const ItemBaseMetadataObj> ItemBaseMetadataObjList::GetItemBaseMetadataByName(ItemMetadataName name) const {
  const std::string wanted = EnumName(name);
  for (const auto& metadata : EntriesOf(*this)) {
    if (metadata->name == wanted) return metadata;
  }
  return nullptr;
}

Ref<const ItemBaseMetadataObj> ItemBaseObj::FindMetadata(ItemMetadataName metadataName) const {
  return metadatas.OrEmpty().GetItemBaseMetadataByName(metadataName);
}

}  // namespace wendle
