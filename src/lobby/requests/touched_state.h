// What the client holds of the parts of an account that a change touches, written so that two can be compared.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "data/records/account/account_wallet.h"
#include "lobby/screens/lobby_ui_scope.h"

namespace wendle {

// The account as the session cache holds it now, its lists included. The items and the counters are copies, so that a
// later change to the cache leaves them as they were.
Ref<AccountWalletObj> HeldAccount();

// The touched parts of an account, in an order of their own, and without what a load and a patch write differently:
// two accounts that agree on those parts give the same text. Parts that the account does not carry (scouting sessions,
// maps, quest lists) give nothing.
std::string TouchedState(const AccountWalletObj& account, LobbyUiScope touches);

// What one change can give the account, read from the account as it stands when the change is sent: the amount of
// each counter, the energy given back of what was spent today, the profile icons, and the amount of each kind of item.
// Only this counts as the change's gain after a reload, so that what reached the account from elsewhere meanwhile is
// not credited to the press.
struct Yield {
  static constexpr int ANY = std::numeric_limits<int>::max();  // for a roll or an amount that only the server knows

  struct Items {
    std::string kind;  // the id or the name of an item of the catalogue, the name of a type of item, or empty for any
    int most = ANY;
  };

  int gems = 0;
  int shards = 0;
  int dojoPoints = 0;
  int valor = 0;
  int seasonPoints = 0;
  int energy = 0;
  std::vector<std::string> profileIcons;
  std::vector<Items> items;

  // Both, as the rewards of two changes made at once.
  Yield& operator+=(const Yield& other);
  // Whether the change gives something that it knows: an icon, or an amount that is not ANY. Such a change that was
  // made shows it in the account.
  bool Promises() const;
};

// What the account gained from one to the other within what `within` names, in the shape of a reply's rewards: gems,
// shards, dojo points, valor, season points, the energy by which what was spent today fell, profile icons, and each
// kind of item by the amount by which what is not on sale of it grew.
Ref<GenericItemResponseData> Gains(const AccountWalletObj& before, const AccountWalletObj& after, const Yield& within);

// The pieces that a change made: the items of `now` whose ids `before` did not hold, of the kinds that `within` names
// and no more of each than it gives (the last of `now` first), in the order of `now`. So a crafted crystal is found
// alike after the reply's patch and after a reload that brought it.
std::vector<Ref<AccountItemObj>> Made(const AccountWalletObj& before, const std::vector<Ref<AccountItemObj>>& now,
                                      const Yield& within);

}  // namespace wendle
