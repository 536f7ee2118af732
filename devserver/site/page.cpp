/*
 * Builds the pages of the site as strings of HTML. Small builders make cards and buttons, rows
 * gather them, and Page sets the finished content and the style sheet into one complete document.
 * Texts and addresses are escaped at the point where they enter a fragment, so callers hand them
 * over plain. Content that is already HTML passes through unchanged, so whoever built it must have
 * escaped its parts.
 */
#include "devserver/site/page.h"

#include <fmt/format.h>

#include "base/encoding.h"

namespace wendle::devserver {
namespace {

// Page passes this as a format argument and not as the format string, so its braces need no
// doubling. The div.card rules reach only cards without an address, because the others are links.
// The [hidden] rule must stay below .card, which sets a display of its own with equal weight.
constexpr std::string_view STYLE = R"(
* { box-sizing: border-box; }
body { margin: 0; min-height: 100vh; display: grid; place-items: center; padding: 24px; color: #fff8ec;
       font: 700 17px Lato, "DejaVu Sans", sans-serif; text-align: center;
       background: radial-gradient(circle at 50% 0, #5c4ea3, #261e4d 55%, #221a3d); }
main { width: min(940px, 100%); padding: 24px 32px 28px; border: 5px solid #221a3d; border-radius: 30px;
       background: #342a63; box-shadow: inset 0 0 0 3px #5c4ea3, 0 12px 0 #0004; }
.brand { color: #ffd45e; font-weight: 900; letter-spacing: .3em; }
h1 { margin: 4px 0; font-size: 38px; font-weight: 900; text-shadow: 0 4px 0 #221a3d; }
p, small { color: #b9aee6; }
p { margin: 0 0 20px; }
a { color: inherit; text-decoration: none; outline: none; }
.row { display: flex; flex-wrap: wrap; justify-content: center; gap: 14px; margin-top: 16px; }
.card { display: flex; flex-direction: column; align-items: center; gap: 6px; width: 200px; padding: 16px;
        border: 4px solid #221a3d; border-radius: 22px; background: #261e4d; transition: transform .1s; }
.card img { width: 96px; height: 96px; }
.card.code { width: 340px; }
.card.code img { width: 300px; height: 300px; padding: 14px; border-radius: 12px; background: #fff; }
.card b { font-size: 22px; font-weight: 900; }
.card small { margin-bottom: auto; padding-bottom: 6px; }
.card .button { width: 100%; }
.button { padding: 11px 20px; border: 4px solid #221a3d; border-radius: 16px; font-weight: 900;
          text-shadow: 0 2px 0 #221a3d; box-shadow: inset 0 3px 0 #fff5, 0 4px 0 #221a3d;
          background: linear-gradient(#8be36a, #3aa84a); }
.main { background: linear-gradient(#ffd45e, #f29a2e); }
.other { background: linear-gradient(#6fc3ff, #3a7be0); }
.quiet, div.card .button { background: linear-gradient(#7a69d1, #52449e); }
.danger { background: linear-gradient(#ff7d7d, #d93a55); }
div.card .button { opacity: .6; }
a:hover, a:focus { border-color: #ffd45e; }
a:active { transform: translateY(3px); }
[hidden] { display: none; }
)";

// The picture is a path below /assets without its .svg ending.
std::string CardHtml(const Card& card) {
  const std::string inside = fmt::format(
      R"(<img src="/assets/{}.svg" alt=""><b>{}</b><small>{}</small><span class="button">{}</span>)",
      EscapeUri(card.picture, "/"), EscapeHtml(card.title), EscapeHtml(card.detail), EscapeHtml(card.action));
  // A card without an address becomes a div, so it cannot be pressed or focused, and its id and
  // hasFocus are dropped.
  if (card.address.empty()) return fmt::format(R"(<div class="card">{}</div>)", inside);
  return fmt::format(R"(<a id="{}" href="{}" class="card"{}>{}</a>)", EscapeHtml(card.id), EscapeHtml(card.address),
                     card.hasFocus ? " autofocus" : "", inside);
}

}  // namespace

// The title is used twice, for the tab and for the heading. FRAME is the format string, so a
// literal brace added to it would have to be doubled. The headers keep the page out of caches, its
// address out of the Referer header and the page itself out of frames.
Response Page(std::string_view title, std::string_view subtitle, std::string_view contentHtml) {
  constexpr std::string_view FRAME = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} - Wendle</title><style>{1}</style>
<main><div class="brand">WENDLE</div><h1>{0}</h1><p>{2}</p>{3}</main></html>)";
  // Pages carry tokens and tickets in their links.
  return {.contentType = "text/html; charset=utf-8",
          .headers = {{"Cache-Control", "no-store"}, {"Referrer-Policy", "no-referrer"}, {"X-Frame-Options", "DENY"}},
          .body = fmt::format(FRAME, EscapeHtml(title), STYLE, EscapeHtml(subtitle), contentHtml)};
}

// The message becomes the subtitle, so Page escapes it. Only the status differs from an ordinary
// page.
Response RefusalPage(std::string_view message) {
  Response page = Page("That did not work", message, "");
  page.status = Status::BAD_REQUEST;
  return page;
}

// Cards keep the order of the vector, and an empty vector gives an empty row.
std::string CardsHtml(const std::vector<Card>& cards) {
  std::string html;
  for (const Card& card : cards) html += CardHtml(card);
  return RowHtml(html);
}

// Addresses come with a plain &, which is escaped here and turned back by the browser. The look is
// inserted as it stands.
std::string ButtonHtml(std::string_view id, std::string_view address, std::string_view label, std::string_view look) {
  return fmt::format(R"(<a id="{}" href="{}" class="button {}">{}</a>)", EscapeHtml(id), EscapeHtml(address), look,
                     EscapeHtml(label));
}

// Escaping here would show the tags of the content as text.
std::string RowHtml(std::string_view contentHtml) { return fmt::format(R"(<div class="row">{}</div>)", contentHtml); }

}  // namespace wendle::devserver
