// The replies that list and change creatures. A "raw" list lacks the catalogue links that the other getter attaches.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/progress_records.h"
#include "data/records/creature/zibo.h"
#include "data/records/envelopes.h"

namespace wendle {

// One page of `total` creatures.
struct GetZiboListResponse : Reply {
  int total = 0;
  int from = 0;
  int size = 0;
  std::vector<Ref<Zibo>> data;
  RECORD_FIELDS_AFTER(Reply, total, from, size, data)

  std::vector<Ref<Zibo>> GetRawZiboList() const { return data; }
  std::vector<Ref<Zibo>> GetZiboList() const;
};

struct GetZiboListResponseData {
  std::vector<Ref<Zibo>> data;
  RECORD_FIELDS(data)

  std::vector<Ref<Zibo>> GetRawZiboList() const { return data; }
  std::vector<Ref<Zibo>> GetZiboList() const;
};

// The shape of the catalogue's canned creature lists.
struct GetZiboBriefListResponse : BareReply<ZiboListWrapper> {
  std::vector<Ref<Zibo>> GetRawZiboList() const;
  std::vector<Ref<Zibo>> GetZiboList() const;
};
using GetZiboBriefListResponseWrapper = ResponseWrapper<GetZiboBriefListResponse>;

struct GetZiboDetailResponse : DataReply<Zibo> {
  Ref<Zibo> GetZibo() const;
};

struct TransferExpResponseData {
  Ref<ZiboExtDataObj> fromZiboExtData;
  Ref<ZiboExtDataObj> toZiboExtData;
  std::vector<Ref<AccountItemObj>> obtainedItems;
  RECORD_FIELDS(fromZiboExtData, toZiboExtData, obtainedItems)
};
using TransferExpResponse = DataReply<TransferExpResponseData>;

struct ExtractMorphPartResponseData : GenericItemResponseData {
  std::string ziboId;
  std::string sourcePartId;
  std::string morphPartId;
  RECORD_FIELDS_AFTER(GenericItemResponseData, ziboId, sourcePartId, morphPartId)
};
using ExtractMorphPartResponse = DataReply<ExtractMorphPartResponseData>;

}  // namespace wendle
