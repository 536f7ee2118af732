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
  enum class FreebieVisit { None, Opened, Away };

  void CheckEligibility(const std::string& sid, const Callback& done);
  void BeginFreebieReturn();
  void FinishFreebieReturn();

  // The session that the running check was made for.
  std::optional<std::string> weeklyFreebieEligibilitySid_;
  FreebieVisit freebieVisit_ = FreebieVisit::None;
};

}  // namespace wendle
