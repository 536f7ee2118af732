// Opens the web store signed in, for gems or the weekly freebie, and catches up when the player comes back.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "lobby/hub_facet.h"

namespace wendle {

class Node;

class WebStore : private HubFacet {
 public:
  using HubFacet::HubFacet;

  static constexpr const char* BROWSER_MISSING_TITLE = "No Browser";
  static constexpr const char* BROWSER_MISSING_MESSAGE =
      "The store could not be opened: no web browser on this computer answered. Set one up, and try again.";

  // Shown only while there is a freebie to claim.
  Node* freebieButton = nullptr;

  void BuyGem();
  void OpenWeeklyFreebieStore();
  void DisplayWebUrl(const std::string& url);

  void RefreshWeeklyFreebieEligibility();
  void SetWeeklyFreebieEntryState(bool visible);

 protected:
  void NoteFocusForFreebie(bool focused);

 private:
  // A visit to the store, for gems or the freebie, from its opening to the player's return.
  enum class StoreVisit { None, Opened, Away };

  void CheckEligibility(const std::string& sid, const Callback& done);
  void BeginFreebieReturn();
  void FinishFreebieReturn();
  void ReportStoreNotOpened();

  // The session that the running check was made for.
  std::optional<std::string> weeklyFreebieEligibilitySid_;
  StoreVisit storeVisit_ = StoreVisit::None;
};

}  // namespace wendle
