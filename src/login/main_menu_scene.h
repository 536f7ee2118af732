// The scene in which the game starts: the title picture, and the ways to sign in.
#pragma once

namespace wendle {

class Node;

void BuildMainMenuScene(Node& root);

}  // namespace wendle
