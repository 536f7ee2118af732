// The sections that `BuildLobby` puts the lobby together from. Each wires its widgets to the hub.
#pragma once

namespace wendle {

class Node;
class TipsController;
class ZiboLobbyController;
class ZiboSettingController;

void AddTeamPreview(Node& parent, ZiboLobbyController& lobby);
void AddEntries(Node& parent, ZiboLobbyController& lobby);
TipsController& AddNewcomerTip(Node& parent, ZiboLobbyController& lobby);
void AddBoosts(Node& parent, ZiboLobbyController& lobby);
void AddHeader(Node& parent, ZiboLobbyController& lobby, ZiboSettingController& settings);

void AddVotePopup(Node& parent, ZiboLobbyController& lobby);
// Connecting, message and error.
void AddStatusPopups(Node& parent, ZiboLobbyController& lobby);

}  // namespace wendle
