/*
 * Splits the metadata of a crystal item into traits and specials, and converts the text of a trait
 * to its enumeration member only when asked.
 */
#include "data/records/equipment/meta_crystal.h"

#include "data/catalogue/zibo_database_helper.h"

namespace wendle {

MetaTraitObj::MetaTraitObj(const Ref<AccountItemMetadataObj>& metadata)
    : type(metadata->value), category(metadata->name), factor(metadata->factor), accountItemMetadataObj(metadata) {}

MetaTraitType MetaTraitObj::GetMetaTraitType() const {
  // None doubles as the mark for "not converted yet", so a later call returns the stored member
  // without parsing again.
  if (metaTraitType == MetaTraitType::None) metaTraitType = ParseEnum<MetaTraitType>(type);
  return metaTraitType;
}

MetaObj::MetaObj(const Ref<AccountItemObj>& item) {
  if (item.OrEmpty().ItemBase.OrEmpty().type != "MetaCrystal") return;
  metaBaseObj = ZiboDatabaseHelper::GetMetaBase(item->ItemBase->name);
  accountItemObj = item;
  for (const auto& metadata : item->ItemMetadatas.OrEmpty().items) {
    if (metadata->name == "Traits") traits.emplace_back(metadata);
    if (metadata->name == "Specials") specials.emplace_back(metadata);
  }
}

}  // namespace wendle
