// The two frames that screens are built in. Both start hidden, darken what lies behind them and take every press.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/handler.h"
#include "engine/ui/label.h"

namespace wendle {

// The root's name chooses the transition (see UiPanelTransition). The close button is "Button_Close".
struct PanelFrame {
  Node& root;   // What is shown and hidden.
  Node& frame;  // The picture that moves.
  Node& body;   // Where the content goes.
  Label& title;
};

// A feature screen: fills the safe area below the lobby's header. Its body is a bare rectangle.
PanelFrame AddWindow(Node& parent, std::string name, std::string_view title, Handler close);

struct PopupOptions {
  float width = 860;
  Handler close;  // No close button without it.
  std::string frameName = "Popup";
  bool dims = true;    // False for a popup that lies on a backdrop which it shares with others.
  bool placed = true;  // False for a popup that its screen moves itself, such as one that opens beside a button.
  float shift = 0;     // How far right of the middle a placed popup lies, beside another that shares the screen.
};

// The widest popup whose close button stands clear of the close button of a window behind it, at every window size:
// the window is at least 1920 wide, and its close button stands 206 from its right edge, the popup's 18 beyond its
// corner, with a gap of 24 between them.
inline constexpr float POPUP_CLEAR_WIDTH = 1424;

// A box in the middle, as high as its content. Its body is the frame itself: a column that begins with "Text_Title".
// One with a close button that is placed lies no higher than the foot of the lobby's header, so that the button, which
// reaches out over its corner, stays off the header's counters: a popup taller than the room below the header starts
// there.
PanelFrame AddPopup(Node& parent, std::string name, std::string_view title, PopupOptions options = {});

// For a popup's column: a centred text that wraps, and a centred row for buttons.
Label& AddParagraph(Node& parent, std::string name, std::string_view text = {});
Node& AddButtonRow(Node& parent);

}  // namespace wendle
