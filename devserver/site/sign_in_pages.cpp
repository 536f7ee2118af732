// The sign-in page, the stand-in for the wallet app, and the login QR codes. Whoever can reach them may be any player.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/encoding.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/population.h"
#include "devserver/rules/sessions.h"
#include "devserver/site/page.h"
#include "devserver/site/qr_code_png.h"

namespace wendle::devserver {
namespace {

// This is both the redirect that a state must name and the start of every answer, so a sign-in can
// lead only back to the game.
constexpr std::string_view CALLBACK = "wendle://auth/callback";

// The two wallet choices talk to the game, so they show only inside its own browser.
constexpr std::string_view BRIDGE_SCRIPT = R"(<script>
const game = window.webkit?.messageHandlers?.wendle;
for (const link of document.querySelectorAll('a[href^="wdl."]')) {
  link.hidden = !game;
  link.onclick = () => (game.postMessage(link.getAttribute("href")), false);
}
</script>)";

// The escaped state of a sign-in that answers to the game, and to nothing else.
std::string CheckedState(const Request& request) {
  // The state is Base64 around a JSON object. One that does not decode becomes an empty text, and
  // one that does not parse becomes null, so missing, broken and foreign states all come down to
  // the one comparison below. The state is returned escaped, because Base64 may contain +, / and
  // =, and the callers paste it into links as it is.
  const std::string state = request.Query("state");
  const Json fields = Json::TryParse(Base64Decode(state).value_or("")).value_or(nullptr);
  Require(fields["redirect"].AsText() == CALLBACK, "Please start the sign-in from the game.");
  return EscapeUri(state);
}

std::string Answer(const std::string& state, std::string_view fields) {
  return fmt::format("{}?state={}&{}", CALLBACK, state, fields);
}

// The lists of players and the lookup by name both go through this filter, so a link can name only
// an account that the pages would also show.
std::vector<Ref<Account>> Players(const Realm& realm) {
  return Filtered(realm.state.accounts, [](const auto& account) { return account->IsPlayed(); });
}

Account& NamedPlayer(const Call& call) {
  return *Required(FindBy(Players(call.Realm()), &Account::username, call.request.Query("account")),
                   "There is no such player.");
}

// The address must already be escaped for a link. An account without an icon of its own gets the
// first of the world's icons, so the world needs at least one.
Card PlayerCard(const Realm& realm, const Account& account, std::string address, std::string action) {
  const int stage = account.AccountStat->latestStageCleared;
  const std::string& icon =
      account.profileIconId.empty() ? realm.world.profileIcons.at(0)->profileIconId : account.profileIconId;
  return {.id = account.username,
          .address = std::move(address),
          .picture = "ProfileIcon/" + icon,
          .title = account.nickname,
          .detail = stage > 0 ? fmt::format("Stage {} cleared", stage) : "Just setting out",
          .action = std::move(action)};
}

// The state arrives escaped. The whole page address is encoded once more, so that its own ? and &
// stay inside the command. Both commands must begin with "wdl.", by which BRIDGE_SCRIPT finds the
// links to hide or to hand to the game.
std::string WalletButtons(const Realm& realm, const std::string& state) {
  const std::string page = fmt::format("{}/auth/login?state={}", realm.siteUrl, state);
  return ButtonHtml("wallet-app", "wdl.startWalletPolling:" + Base64UrlEncode(page + "&inApp=1&walletPoll=1"),
                    "Wallet app", "other") +
         ButtonHtml("wallet-browser", "wdl.openExternal:" + Base64UrlEncode(page + "&walletIntent=1"), "Wallet browser",
                    "other");
}

// Each card links straight to the game's callback with that player's token, so pressing one calls
// no further handler here.
Response LoginPage(Call& call) {
  const std::string state = CheckedState(call.request);
  std::vector<Card> cards;
  for (const auto& player : Players(call.Realm())) {
    cards.push_back(PlayerCard(call.Realm(), *player, Answer(state, "accountTokenId=" + player->accountToken), "Play"));
  }
  // The first player can be chosen with the Enter key alone. There must be at least one played
  // account, since at() throws on an empty list.
  cards.at(0).hasFocus = true;
  const std::string ways = ButtonHtml("new-account", "/auth/new?state=" + state, "New player", "main") +
                           (call.request.Query("inApp") == "1" ? WalletButtons(call.Realm(), state) : "");
  // Both ways out also answer the callback, with an error in place of a token, so that the game
  // learns how the sign-in ended.
  const std::string exits =
      ButtonHtml("no-wallet", Answer(state, "error=no_wallet&resultCode=3"), "I have no wallet", "quiet") +
      ButtonHtml("refuse", Answer(state, "error=access_denied"), "Cancel", "danger");
  // The script looks for its links as soon as it runs, so it has to follow the rows that contain
  // them.
  return Page("Who is playing?", "Choose a player on this development server.",
              CardsHtml(cards) + RowHtml(ways + exits) + std::string(BRIDGE_SCRIPT));
}

// Each load creates another account. The state is checked first, so that a refused request leaves
// none behind.
Response NewPlayerPage(Call& call) {
  const std::string state = CheckedState(call.request);
  const Account& account = CreateAccount(call.Realm());
  Card card = PlayerCard(call.Realm(), account, Answer(state, "accountTokenId=" + account.accountToken), "Play");
  card.id = "continue";
  card.hasFocus = true;
  return Page("Welcome!", "Three Zibos are waiting for you.", CardsHtml({card}));
}

// The wallet's own browser, which only ever opens this site's sign-in page.
Response WalletBrowser(Call& call) {
  // The url field holds a complete sign-in address. Making it the target of a request of its own
  // lets CheckedState read the state from that address instead of from the outer one. Only the
  // state is carried over into the redirect.
  const std::string state = CheckedState({.target = call.request.Query("url")});
  return Response::Redirect("/auth/login?walletIntent=1&state=" + state);
}

// A login is pending while it has neither an account nor a denial. Approving and denying both pass
// through here, so the first answer stands and a later one is refused.
Ticket& PendingWalletLogin(const Call& call) {
  const auto login = FindTicket(call.Realm(), call.Realm().state.walletLogins, call.request.Query("session"));
  Require(login && login->accountId.empty() && !login->denied,
          "This sign-in is over. Please start again from the game.");
  return *login;
}

Response WalletPage(Call& call) {
  // An answered or unknown session is refused here, before any player is listed.
  const std::string session = PendingWalletLogin(call).id;
  std::vector<Card> cards;
  for (const auto& player : Players(call.Realm())) {
    const std::string address =
        fmt::format("/wallet/approve?session={}&account={}", session, EscapeUri(player->username));
    cards.push_back(PlayerCard(call.Realm(), *player, address, "Approve"));
  }
  return Page("Tavrin Wallet", "Wendle asks to sign in with your wallet.",
              CardsHtml(cards) + RowHtml(ButtonHtml("deny", "/wallet/deny?session=" + session, "Deny", "danger")));
}

Response ApproveWalletLogin(Call& call) {
  const Account& account = NamedPlayer(call);
  // Setting the account is the whole approval, and it also ends the pending state.
  PendingWalletLogin(call).accountId = account.id;
  return Page("Approved", "You can close this page and return to the game.", "");
}

Response DenyWalletLogin(Call& call) {
  PendingWalletLogin(call).denied = true;
  return Page("Denied", "You can close this page and return to the game.", "");
}

// These links carry only names. The codes themselves are issued when the pictures on the next page
// are loaded.
Response HomePage(Call& call) {
  std::vector<Card> cards;
  for (const auto& player : Players(call.Realm())) {
    cards.push_back(PlayerCard(call.Realm(), *player, "/qr?account=" + EscapeUri(player->username), "Show codes"));
  }
  return Page("Login QR codes", "Choose a player, then scan a code from the game's sign-in screen.", CardsHtml(cards));
}

Response QrPage(Call& call) {
  const Account& account = NamedPlayer(call);
  // The kind is part of the picture's path, so it must match a route: "handoff" asks for
  // /qr/handoff.png. The title and the detail are not escaped, so they have to be fixed texts like
  // those below.
  const auto code = [&](std::string_view kind, std::string_view title, std::string_view detail) {
    return fmt::format(
        R"(<div class="card code"><img src="/qr/{}.png?account={}" alt=""><b>{}</b><small>{}</small></div>)", kind,
        EscapeUri(account.username), title, detail);
  };
  const std::string codes = code("handoff", "Hand-off", "Works once, within five minutes") +
                            code("service", "Account service", "Works for an hour");
  return Page(account.nickname, "Scan either code from the game's sign-in screen.",
              RowHtml(codes) + RowHtml(ButtonHtml("back", "/", "Back", "quiet")));
}

// Every load of a picture issues a new code. Without no-store the browser could show an old
// picture whose code is already used.
Response QrPicture(const std::string& text) {
  return {.contentType = "image/png", .headers = {{"Cache-Control", "no-store"}}, .body = QrCodePng(text)};
}

// The hand-off code is written with its field name in front, while the service token below stands
// alone.
Response HandoffQr(Call& call) { return QrPicture("handoffCode=" + IssueHandoff(call.Realm(), NamedPlayer(call))->id); }
Response ServiceTokenQr(Call& call) { return QrPicture(IssueServiceToken(call.Realm(), NamedPlayer(call))); }

}  // namespace

// The links built above repeat these paths as text, so a path has to change in both places. All
// are GET because they are reached through links, pictures and redirects.
Routes SignInPageRoutes() {
  return {
      {Method::Get, "/auth/login", LoginPage},
      {Method::Get, "/auth/new", NewPlayerPage},
      {Method::Get, "/in_app_browser", WalletBrowser},
      {Method::Get, "/wallet", WalletPage},
      {Method::Get, "/wallet/approve", ApproveWalletLogin},
      {Method::Get, "/wallet/deny", DenyWalletLogin},
      {Method::Get, "/", HomePage},
      {Method::Get, "/qr", QrPage},
      {Method::Get, "/qr/handoff.png", HandoffQr},
      {Method::Get, "/qr/service.png", ServiceTokenQr},
  };
}

}  // namespace wendle::devserver
