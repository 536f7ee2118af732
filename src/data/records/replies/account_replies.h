// The replies that bring the server's settings, the account and its blessing.
#pragma once

#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_wallet.h"
#include "data/records/envelopes.h"
#include "data/rules/setting_list.h"

namespace wendle {

// Two lists of the same type, told apart by their keys alone, so swapping them would still
// compile. Either may be null without the other.
struct ListSettingsResponseData {
  Ref<SettingList> listClientSettings;
  Ref<SettingList> listFormulaFactors;
  RECORD_FIELDS(listClientSettings, listFormulaFactors)
};
using ListSettingsResponse = DataReply<ListSettingsResponseData>;

// The account sits one level down, under `getAccountWallet`. `LoginResponse` has the account
// itself as its payload, so the two replies are not read alike.
struct GetAccountWalletResponseData {
  Ref<AccountWalletObj> getAccountWallet;
  RECORD_FIELDS(getAccountWallet)
};
using GetAccountWalletResponse = BareReply<GetAccountWalletResponseData>;
using GetAccountWalletResponseWrapper = ResponseWrapper<GetAccountWalletResponse>;

// Travels in a `DataReply`, unlike the account's `BareReply`, so code written for one reply does
// not fit the other. The items come as a list record behind a Ref, to be tested before use.
struct GetAccountItemsResponseData {
  Ref<AccountItemObjList> listAccountItems;
  RECORD_FIELDS(listAccountItems)
};
using GetAccountItemsResponse = DataReply<GetAccountItemsResponseData>;
using GetAccountItemsResponseWrapper = ResponseWrapper<GetAccountItemsResponse>;

// One shard entry, which may be null, beside a list of item entries, which may be empty. Handle
// each without counting on the other.
struct ReceiveBlessingResponseData {
  Ref<ShardAuditObj> shardAudit;
  std::vector<AccountItemAuditObj> accountItemAuditList;
  RECORD_FIELDS(shardAudit, accountItemAuditList)
};
using ReceiveBlessingResponse = DataReply<ReceiveBlessingResponseData>;

using LoginResponse = DataReply<AccountWalletObj>;
using UpdateProfileZiboIdResponse = Reply;

}  // namespace wendle
