// Query texts for the server's administrative query interface. The game itself sends none of them.
#pragma once

#include <string>

#include "base/record.h"

namespace wendle {

struct GetAccountWalletRequest {
  std::string accountWalletId;
  RECORD_FIELDS(accountWalletId)

  std::string GenerateQueryJson() const;
};

struct ListAccountWalletRequest {
  std::string username;
  std::string key;
  RECORD_FIELDS(username, key)

  std::string GenerateQueryJson() const;
};

struct ListZiboBasesRequest {
  static std::string GenerateQueryJson();
};

struct ListMonstersRequest {
  static std::string GenerateQueryJson();
};

struct ListStagesRequest {
  static std::string GenerateQueryJson();
};

template <class Variables>
struct GraphQLRequest {
  std::string operationName;
  Variables variables;
  std::string query;
  RECORD_FIELDS(operationName, variables, query)
};

struct GetZiboBriefListVariables {
  int from = 0;
  int size = 100;
  std::string sort = "IdAsc";
  std::string auctionType = "All";
  std::string owner;
  RECORD_FIELDS(from, size, sort, auctionType, owner)
};

struct GetZiboBriefListRequest : GraphQLRequest<GetZiboBriefListVariables> {
  explicit GetZiboBriefListRequest(std::string ownerId);
  GetZiboBriefListRequest(std::string ownerId, int maxSize);
};

}  // namespace wendle
