// Each family of feature screens attaches its screens and hooks to the hub in a file of its own.
#pragma once

namespace wendle {

class ZiboLobbyController;

void AttachTeam(ZiboLobbyController& lobby);
void AttachModes(ZiboLobbyController& lobby);
void AttachForge(ZiboLobbyController& lobby);
void AttachExplore(ZiboLobbyController& lobby);
void AttachProgress(ZiboLobbyController& lobby);
void AttachMarket(ZiboLobbyController& lobby);

}  // namespace wendle
