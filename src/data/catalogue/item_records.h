// The catalogue's item kinds, shop offers and morph-scroll outcomes.
#pragma once

#include <cstdint>
#include <string>

#include "data/catalogue/catalogue_list.h"
#include "data/records/enums/item_enums.h"

namespace wendle {

struct ItemBaseMetadataObj {
  std::string id;
  std::string name;
  std::string value;
  float factor = 0;
  std::string imageUrl;
  RECORD_FIELDS(id, name, value, factor, imageUrl)
};

struct ItemBaseMetadataObjList : CatalogueList<ItemBaseMetadataObj> {
  Ref<const ItemBaseMetadataObj> GetItemBaseMetadataByName(ItemMetadataName name) const;
};

struct ItemBaseObj {
  std::string id;
  int rank = 0;
  std::string category;
  std::string name;
  std::string desc;
  std::string type;  // Mostly an ItemBaseType name, but the server is free to add kinds.
  std::string imageUrl;
  std::string infoUrl;
  int listable = 0;
  int basePrice = 0;
  Ref<ItemBaseMetadataObjList> metadatas;
  RECORD_FIELDS(id, rank, category, name, desc, type, imageUrl, infoUrl, listable, basePrice, metadatas)

  // Like the list's own look-up, but also answers none for a kind without metadata.
  Ref<const ItemBaseMetadataObj> FindMetadata(ItemMetadataName metadataName) const;
};
using ItemBaseObjList = CatalogueList<ItemBaseObj>;

struct OfferBaseObj {
  std::string id;
  int price = 0;
  int quantity = 0;
  std::string type;
  std::string category;
  std::string priceType;
  int dailyLimit = 0;
  std::int64_t startDate = 0, endDate = 0;
  std::string offerBaseItemBaseId;
  int shardQuantity = 0;
  std::string profileIconId;
  RECORD_FIELDS(id, price, quantity, type, category, priceType, dailyLimit, startDate, endDate, offerBaseItemBaseId,
                shardQuantity, profileIconId)
};
using OfferBaseObjList = CatalogueList<OfferBaseObj>;

// One outcome of a morph scroll; the outcomes of one scroll share its name.
struct ScrollBaseObj {
  std::string id;
  std::string name;
  std::string partId;
  int rate = 0;
  RECORD_FIELDS(id, name, partId, rate)
};
using ScrollBaseObjList = CatalogueList<ScrollBaseObj>;

}  // namespace wendle
