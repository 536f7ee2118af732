// The pieces that the sign-in scene is built from, back to front. Each wires its share of the controller.
#pragma once

namespace wendle {

class LoginController;
class Node;
class ResolveDNSController;

void BuildTitleScenery(Node& scene);
void BuildLoginPanel(Node& scene, LoginController& login, ResolveDNSController& network);
void BuildStatusPopups(Node& backdrop, LoginController& login, ResolveDNSController& network);
void BuildQrScanner(Node& backdrop, LoginController& login);
void BuildUnofferedControls(Node& backdrop, LoginController& login);
void BuildDiagnostics(Node& scene, LoginController& login, ResolveDNSController& network);

}  // namespace wendle
