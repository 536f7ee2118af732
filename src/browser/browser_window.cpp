#include "browser/browser_window.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <string_view>

#include "platform/c_handle.h"

namespace wendle {
namespace {

constexpr const char* TITLE = "Sign in to Wendle";
constexpr int WIDTH = 1100;
constexpr int HEIGHT = 680;
constexpr GdkRGBA BACKGROUND{0.13, 0.10, 0.24, 1};

// A page posts with `window.webkit.messageHandlers.wendle.postMessage(text)`. The handler itself lives in a world of
// its own, which only the top frame's script below can reach: a frame of another site inside the page could otherwise
// post through it, and its message would go out under the page's address.
constexpr const char* BRIDGE_NAME = "wendle";
constexpr const char* BRIDGE_WORLD = "wendle-bridge";
constexpr const char* BRIDGE_SIGNAL = "script-message-received::wendle";

// In the page's own world, in the top frame only: what the page calls, which posts to the page's own window.
constexpr const char* PAGE_SIDE = R"(
(() => {
  const wendle = {postMessage: (text) => window.postMessage({wendleBridge: String(text)}, location.origin)};
  const handlers = Object.freeze({wendle: Object.freeze(wendle)});
  Object.defineProperty(window, "webkit", {value: Object.freeze({messageHandlers: handlers}), configurable: false});
})();
)";

// In the bridge's world: only what the top window posted to itself, from its own origin, goes on.
constexpr const char* BRIDGE_SIDE = R"(
window.addEventListener("message", (event) => {
  if (event.source !== window || event.origin !== location.origin) return;
  const text = event.data && event.data.wendleBridge;
  if (typeof text === "string") window.webkit.messageHandlers.wendle.postMessage(text);
});
)";

bool IsWebAddress(std::string_view address) {
  return address.starts_with("https:") || address.starts_with("http:") || address.starts_with("about:");
}

class BrowserWindow {
 public:
  explicit BrowserWindow(BrowserChannel& game) : game_(game) {
    CreateView();
    CreateFrame();
    g_unix_fd_add(game_.InputNumber(), G_IO_IN, OnCommands, this);
    g_unix_signal_add(SIGTERM, OnTerminate, nullptr);
    game_.Send({BrowserMessage::READY});
  }

  BrowserWindow(const BrowserWindow&) = delete;
  BrowserWindow& operator=(const BrowserWindow&) = delete;
  ~BrowserWindow() { gtk_widget_destroy(frame_); }

 private:
  void CreateView() {
    // Nothing of a sign-in is ever written to disk.
    const CHandle<WebKitWebContext, g_object_unref> context(webkit_web_context_new_ephemeral());
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context.get()));
    webkit_web_view_set_background_color(view_, &BACKGROUND);
    // A form needs no graphics card, and some drivers show it blank.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view_),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(gtk_main_quit), nullptr);

    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view_);
    g_signal_connect(content, BRIDGE_SIGNAL, G_CALLBACK(OnPageMessage), this);
    webkit_user_content_manager_register_script_message_handler_in_world(content, BRIDGE_NAME, BRIDGE_WORLD);
    AddTopFrameScript(content, webkit_user_script_new(PAGE_SIDE, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    AddTopFrameScript(content, webkit_user_script_new_for_world(BRIDGE_SIDE, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                                                                BRIDGE_WORLD, nullptr, nullptr));
  }

  static void AddTopFrameScript(WebKitUserContentManager* content, WebKitUserScript* script) {
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }

  void CreateFrame() {
    frame_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(frame_), TITLE);
    gtk_window_set_default_size(GTK_WINDOW(frame_), WIDTH, HEIGHT);
    gtk_window_set_position(GTK_WINDOW(frame_), GTK_WIN_POS_CENTER);
    gtk_container_add(GTK_CONTAINER(frame_), GTK_WIDGET(view_));
    g_signal_connect(frame_, "delete-event", G_CALLBACK(OnCloseButton), nullptr);
    gtk_widget_show_all(frame_);
    gtk_widget_grab_focus(GTK_WIDGET(view_));
    HideGroupLeader();
  }

  // The toolkit gives every program an unseen window that leads its others, 10 by 10 and named after the program,
  // which window lists then show beside the real one. Once the frame is shown it names the leader no more.
  static void HideGroupLeader() {
    GdkWindow* leader = gdk_display_get_default_group(gdk_display_get_default());
    if (!leader) return;
    for (const char* name : {"WM_NAME", "_NET_WM_NAME", "WM_ICON_NAME", "_NET_WM_ICON_NAME"}) {
      gdk_property_delete(leader, gdk_atom_intern_static_string(name));
    }
    gdk_window_move_resize(leader, -1, -1, 1, 1);
  }

  void Obey(const BrowserMessage& command) {
    if (command.verb == BrowserMessage::OPEN) {
      webkit_web_view_load_uri(view_, command.text.c_str());
    } else if (command.verb == BrowserMessage::CLEAR_CACHE) {
      webkit_website_data_manager_clear(webkit_web_view_get_website_data_manager(view_), WEBKIT_WEBSITE_DATA_ALL, 0,
                                        nullptr, nullptr, nullptr);
    }
  }

  static gboolean OnCommands(int, GIOCondition, gpointer window) {
    auto& self = *static_cast<BrowserWindow*>(window);
    while (const auto command = self.game_.Receive()) self.Obey(*command);
    if (self.game_.HasEnded()) gtk_main_quit();
    return !self.game_.HasEnded();
  }

  static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 BrowserWindow* self) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const bool wantsNewWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    // A frame inside the page asks here too, so a web page's own loads are told from the view's load instead.
    if (wantsNewWindow && IsWebAddress(address)) {
      webkit_web_view_load_uri(view, address.c_str());
    } else if (!IsWebAddress(address)) {
      self->game_.Send({BrowserMessage::LOAD_STARTED, address});
    }
    IsWebAddress(address) && !wantsNewWindow ? webkit_policy_decision_use(decision)
                                             : webkit_policy_decision_ignore(decision);
    return TRUE;
  }

  // The view's own address changes as soon as a load starts, when the page that could post is still the old one.
  // It tells of the top frame alone.
  static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, BrowserWindow* self) {
    const char* address = webkit_web_view_get_uri(view);
    if (event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) {
      self->game_.Send({BrowserMessage::LOAD_STARTED, address ? address : ""});
    } else if (event == WEBKIT_LOAD_COMMITTED) {
      self->pageAddress_ = address ? address : "";
    }
  }

  static void OnPageMessage(WebKitUserContentManager*, WebKitJavascriptResult* message, BrowserWindow* self) {
    const CHandle<char, g_free> text(jsc_value_to_string(webkit_javascript_result_get_js_value(message)));
    if (text) self->game_.Send({BrowserMessage::PAGE_MESSAGE, text.get(), self->pageAddress_});
  }

  static gboolean OnCloseButton(GtkWidget*, GdkEvent*, gpointer) {
    gtk_main_quit();
    return GDK_EVENT_STOP;
  }

  static gboolean OnTerminate(gpointer) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  }

  BrowserChannel& game_;
  WebKitWebView* view_ = nullptr;  // Owned by the frame.
  GtkWidget* frame_ = nullptr;
  std::string pageAddress_;
};

}  // namespace

bool RunBrowserWindow(BrowserChannel& game) {
  if (!gtk_init_check(nullptr, nullptr)) return false;
  const BrowserWindow window(game);
  gtk_main();
  return true;
}

}  // namespace wendle
