// The bodies that craft, upgrade and salvage items, and that refine and morph creatures.
#pragma once

#include <string>

#include "base/record.h"
#include "data/records/envelopes.h"

namespace wendle {

struct GenericZiboRequestData {
  std::string accountWalletId;
  std::string ziboId;
  RECORD_FIELDS(accountWalletId, ziboId)
};
using GenericZiboRequest = Request<GenericZiboRequestData>;

struct MorphPartRequestData {
  std::string accountWalletId;
  std::string ziboId;
  std::string accountItemId;
  RECORD_FIELDS(accountWalletId, ziboId, accountItemId)
};
using MorphPartRequest = Request<MorphPartRequestData>;

struct ExtractMorphPartRequestData {
  std::string accountWalletId;
  std::string ziboId;
  std::string sourcePartId;
  std::string expectedMorphId;
  RECORD_FIELDS(accountWalletId, ziboId, sourcePartId, expectedMorphId)
};
using ExtractMorphPartRequest = Request<ExtractMorphPartRequestData>;

struct TransferExpRequestData {
  std::string accountWalletId;
  std::string fromZiboId;
  std::string toZiboId;
  std::string itemBaseId;
  RECORD_FIELDS(accountWalletId, fromZiboId, toZiboId, itemBaseId)
};
using TransferExpRequest = Request<TransferExpRequestData>;

struct GenericItemRequestData {
  std::string accountWalletId;
  std::string accountItemId;
  RECORD_FIELDS(accountWalletId, accountItemId)
};
using GenericItemRequest = Request<GenericItemRequestData>;

struct GenericItemBaseRequestData {
  std::string accountWalletId;
  std::string itemBaseId;
  int quantity = 0;
  RECORD_FIELDS(accountWalletId, itemBaseId, quantity)
};
using GenericItemBaseRequest = Request<GenericItemBaseRequestData>;

}  // namespace wendle
