// What an account holds, pays and is given.
#pragma once

#include <string_view>

#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_mail.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

// How many of an item the account holds and has not put on sale.
int AvailableQuantity(const Account& account, const ItemBaseObj& kind);
// The caller has checked that there is enough.
void TakeItems(Account& account, const ItemBaseObj& kind, int quantity);
void SpendShards(Account& account, int shards);
void SpendGems(Account& account, int gems);

// Gives to an account and keeps the receipt that a reply carries.
class Grant {
 public:
  Grant(Realm& realm, Account& account) : realm_(realm), account_(account) {}

  void Shards(int amount);
  void Gems(int amount);
  void HunterPoints(int amount);
  // Raises the season level as the points fill it.
  void SeasonPoints(int amount);
  void Valor(int amount);
  // Nothing for an icon that the account has already.
  void ProfileIcon(const std::string& iconId);
  // An unknown kind gives nothing.
  void Item(const Ref<const ItemBaseObj>& kind, int quantity);
  void ItemNamed(std::string_view name, int quantity);
  // The item as another account held it: a piece with a grade, an enchant, traits or a part keeps them.
  void ItemAsHeld(const AccountItemObj& held, const Ref<const ItemBaseObj>& kind, int quantity);
  // A JSON text of rewards.
  void Bundle(std::string_view bundle);

  const GenericItemResponseData& Receipt() const { return receipt_; }

 private:
  Ref<AccountItemObj> NewStack(const ItemBaseObj& kind);
  void AddTo(AccountItemObj& stack, int quantity);

  Realm& realm_;
  Account& account_;
  GenericItemResponseData receipt_;
};

// Fills in the id, the dates and the flags.
void SendMail(Realm& realm, Account& account, AccountMailObj mail);

}  // namespace wendle::devserver
