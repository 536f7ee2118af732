// The error, message and rating popups, which all screens of the lobby share.
#pragma once

#include <string_view>
#include "lobby/hub_facet.h"

namespace wendle {

class Label;
class Node;

class LobbyDialogs : private HubFacet {
 public:
  using HubFacet::HubFacet;

  Node* errorPanel = nullptr;
  Label* errorText = nullptr;
  Node* enlistButton = nullptr;
  Node* messagePanel = nullptr;
  Label* messageTitleText = nullptr;
  Label* messageText = nullptr;
  Node* voteUsPanel = nullptr;

  void DisplayErrorPanel(std::string_view errorMessage, bool showEnlist = false);
  // For an error that the lobby cannot go on from: closing it leads back to the sign-in.
  void DisplayFatalError(std::string_view errorMessage);
  void HideErrorPanel();
  void OpenEnlistZibo();

  void DisplayMessagePanel(std::string_view title, std::string_view message);
  void HideMessagePanel();

  // Asks only a regular player, and only until they have answered.
  void CheckDisplayVoteUs();
  void DisplayVoteUsPanel();
  void CloseVoteUsPanel();
  void VoteLater();
  void VoteNow();

 private:
  bool errorIsFatal_ = false;
};

}  // namespace wendle
