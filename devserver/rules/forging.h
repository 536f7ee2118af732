// The rules of the forges: whose a piece is, whether it may change, what it costs and what it becomes.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

// The caller's own stack of that item type, not listed on the market. Refused otherwise.
AccountItemObj& OwnPiece(const Realm& realm, Account& account, std::string_view stackId, ItemBaseType type);
const ItemBaseObj& KindOf(const Realm& realm, const AccountItemObj& stack);
// Whether a saved team wears it.
bool IsWorn(const Account& account, std::string_view stackId);
// Writes "null" in each slot of each team that holds it.
void TakeOffEverywhere(Account& account, std::string_view stackId);

int GradeOf(const AccountItemObj& piece);
void SetMetadata(AccountItemObj& piece, std::string_view name, std::string value, float factor);
void DropMetadata(AccountItemObj& piece, std::string_view name);

// How many the account holds of the first kind of that type, and takes them: the caller has checked.
int Held(const Realm& realm, const Account& account, ItemBaseType type);
void Take(const Realm& realm, Account& account, ItemBaseType type, int quantity);
void Require(const Realm& realm, const Account& account, ItemBaseType type, int quantity);
void RequireShards(const Account& account, int shards);

// A new piece of one, which the reply lists as the account now has it.
Ref<AccountItemObj> NewPiece(Realm& realm, Account& account, const ItemBaseObj& kind);
// Draws a crystal's traits and specials anew from its kind.
void RollTraits(Realm& realm, AccountItemObj& crystal, const MetaBaseObj& kind);
void RemoveStack(Account& account, std::string_view stackId);

}  // namespace wendle::devserver
