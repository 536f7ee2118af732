// The client's catalogue asset and the development world, for tests and benchmarks that need real content.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_wallet.h"
#include "data/rules/zibo_formula_helper.h"

namespace wendle {

std::string AssetText();
// A file of the development world, such as "catalogue.json".
std::string WorldText(const std::string& fileName);

// The two catalogue services as they are before anything has been downloaded.
struct ClientCatalogue {
  ClientCatalogue();

  ZiboFormulaHelper formula;
  ZiboDatabaseHelper database;
};

// The same once the development catalogue has arrived, with every skill level open.
struct DevelopmentCatalogue : ClientCatalogue {
  DevelopmentCatalogue();
};

// "newcomer", "adventurer" or "veteran", with the catalogue's bases attached to its creatures and items.
Ref<AccountWalletObj> LoadAccount(const std::string& username);
// Those three, and then the rivals.
std::vector<Ref<AccountWalletObj>> LoadAccounts();

}  // namespace wendle
