/*
 * Tests how web addresses are taken apart, how one is handed to the desktop or to the in-app
 * browser, and how a link reaches a game that already runs. Shell scripts take the place of the
 * programs that would be started: they write what they were given into a temporary folder, and the
 * test waits for that file. They are found through a changed PATH or by their full path, so
 * scripts and variables must be in place before an address is opened. Scopes matter too, since
 * ending an opener or a socket is part of what is tested.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "base/files.h"
#include "base/text.h"
#include "platform/linux/desktop_address_opener.h"
#include "platform/linux/process_browser.h"
#include "platform/linux/socket_deep_links.h"
#include "platform/linux/user_folders.h"
#include "platform/url.h"
#include "support/base/temporary_folder.h"
#include "support/platform/fake_devices.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The execute permission has to be set after the file is written, or the script could not be
// started as a program.
void WriteScript(const std::string& path, const std::string& commands) {
  ReplaceFile(path, "#!/bin/sh\n" + commands);
  fs::permissions(path, fs::perms::owner_all);
}

TEST(Urls, AreTakenApartWhateverTheirScheme) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;  // Scheme, host, port, path, query and fragment.
  };
  // Scheme and host are expected in lower case, while the path keeps its case. A scheme without a
  // known port gives 0. Encoded dots count as dots: in /a/%2E%2e/.%2e/b/%2e the first pair removes
  // a, the second finds nothing left to remove, and the last dot leaves /b/. The query starts at
  // the first question mark and ends at the first hash, so later ones are plain text.
  for (const auto& [text, pieces] : std::vector<Case>{
           {"WENDLE://Auth/callBack?state=a%2Bb#rest", {"wendle", "auth", "0", "/callBack", "state=a%2Bb", "rest"}},
           {"https://site.example", {"https", "site.example", "443", "/", "", ""}},
           {"HTTP://Site.Example:8080/a/./b/../c?x=1?y#f?g#h",
            {"http", "site.example", "8080", "/a/c", "x=1?y", "f?g#h"}},
           {"https://site.example?q#f", {"https", "site.example", "443", "/", "q", "f"}},
           {"https://site.example:/a@b", {"https", "site.example", "443", "/a@b", "", ""}},
           {"https://site.example/a/%2E%2e/.%2e/b/%2e", {"https", "site.example", "443", "/b/", "", ""}},
           {"https://site.example//x/..", {"https", "site.example", "443", "//", "", ""}},
           {"wss://chat.example:08088/é", {"wss", "chat.example", "8088", "/é", "", ""}},
           {"http://[0:0:0:0:0:0:0:1]", {"http", "[::1]", "80", "/", "", ""}},
           {"https://[2001:DB8::A]:65535/x", {"https", "[2001:db8::a]", "65535", "/x", "", ""}},
           {"http://127.0.0.1:8088/game-services/", {"http", "127.0.0.1", "8088", "/game-services/", "", ""}},
       }) {
    const auto url = Url::Parse(text);
    ASSERT_TRUE(url) << text;
    // The port becomes text so that the six pieces can be compared as one list, in the order that
    // Case gives.
    EXPECT_THAT((std::vector{url->scheme, url->host, std::to_string(url->port), url->path, url->query, url->fragment}),
                testing::ElementsAreArray(pieces))
        << text;
  }

  const Url site = Url::Parse("https://site.example").value();
  EXPECT_TRUE(site.HasSameOrigin(*Url::Parse("HTTPS://SITE.example:443/auth")));
  // Each differs from the site in one part: the scheme with the port kept equal, the port, and a
  // host that merely begins with the same name.
  for (const char* other :
       {"http://site.example:443", "https://site.example:444", "https://site.example.evil.example"}) {
    EXPECT_FALSE(site.HasSameOrigin(Url::Parse(other).value())) << other;
  }
  EXPECT_TRUE(Url::Parse("http://[::1]:8088/")->IsLoopback());
}

// Each is relative, malformed, or read as another host by some browser or library than by a comparison of names.
TEST(Urls, RefuseWhatIsAmbiguousOrMalformed) {
  // These must give no address at all, not a repaired one. The port 65536 is one above the highest
  // that the test before this accepts, and 127.1 is a short form that some libraries read as
  // 127.0.0.1.
  for (const char* bad :
       {"", "/auth", "site.example/auth", "//site.example/", "https:", "https:/site.example", "https:///site.example",
        "https://", "https://:443/", "1http://a/", "-x://a/", "file:///etc/passwd",
        // A user name, white space, control characters and backslashes.
        "https://site.example@evil.example", "https://user:pw@site.example/", "https://@site.example", "https://a\\b/",
        "https://a/ b", " https://a/", "https://a/\tb", "https://a/\x7f",
        // Ports.
        "https://a:0/", "https://a:65536/", "https://a:-1/", "https://a:+1/", "https://a:8a/", "https://a:1:2/",
        "https://a:99999999999999999999/",
        // Names that a browser decodes, maps or reads as a number.
        "https://a..b/", "https://.a/", "https://a./", "https://ex%61mple.com/", "https://a+b/",
        "https://\xc3\xbcnicode.example/", "http://127.1/", "http://0x7f000001/", "http://2130706433/",
        "http://127.0.0.01/", "http://256.0.0.1/", "http://1.2.3.4.5/", "http://a.0x1/",
        // IPv6 literals.
        "http://[::1/", "http://[::1]x/", "http://[fe80::1%25eth0]/", "http://[::g]/", "http://::1/", "http://[]/",
        "http://[127.0.0.1]/"}) {
    EXPECT_FALSE(Url::Parse(bad)) << bad;
  }
}

TEST(OpeningAnAddress, IsOnlyForTheWebAndTheWallet) {
  FakeAddressOpener opener;
  for (const char* address :
       {"https://site.example/", "file:///etc/passwd", "--help", "ssh://host", "TAVRIN://approve"}) {
    opener.Open(address);
  }
  // The scheme is compared without regard to case, but the address is passed on as it was spelled.
  EXPECT_THAT(opener.opened, ElementsAre("https://site.example/", "TAVRIN://approve"));
}

TEST(OpeningAnAddress, PassesItAsOneArgumentThatNoShellReads) {
  const TemporaryFolder folder;
  // The script notes the number of its arguments and the first of them. It needs nothing but what
  // the shell has built in, since PATH holds no other folder.
  WriteScript(folder / "xdg-open", R"(echo "$# $1" > )" + folder / "opened");
  const ScopedVariable path("PATH", folder.Path().c_str());

  EXPECT_TRUE(DesktopAddressOpener("", folder / "pages").Open("https://site.example/$(id);b='1'&c"));
  // The redirection creates the file before echo fills it, so a missing or empty file means
  // waiting on. The count of 1 shows that nothing was split, and the argument is the address of a
  // page in the folder, not the web address itself.
  EXPECT_TRUE(
      WaitUntil([&] { return ReadFile(folder / "opened").value_or("").starts_with("1 file://" + folder / "pages/"); }));
}

TEST(OpeningAnAddress, NeitherWritesIntoNorChangesTheFolderThatItsPageFolderLinksTo) {
  const TemporaryFolder folder;
  WriteScript(folder / "xdg-open", R"(echo "$1" > )" + folder / "opened");
  const ScopedVariable path("PATH", folder.Path().c_str());
  fs::create_directory(folder / "other");
  fs::permissions(folder / "other", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // The page folder is a link to a folder that others may read. Opening must move the link aside
  // and make a folder of its own instead of following it.
  fs::create_directory_symlink(folder / "other", folder / "pages");

  // This opener has a name because its pages go when it does: a temporary one would leave nothing
  // to find in the folder below.
  DesktopAddressOpener opener("", folder / "pages");
  EXPECT_TRUE(opener.Open("https://site.example/"));
  EXPECT_TRUE(fs::is_empty(folder / "other"));
  EXPECT_FALSE(fs::is_empty(folder / "pages"));
  EXPECT_EQ(fs::status(folder / "other").permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(KindOf(folder / "pages.unreadable"), FileKind::Link);
  // The status of the link itself is asked for, as a followed link to a folder would pass for a
  // folder.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder / "pages")));
  EXPECT_EQ(fs::status(folder / "pages").permissions(), fs::perms::owner_all);
}

TEST(OpeningAnAddress, HearsWhenTheDesktopCouldNotShowIt) {
  const TemporaryFolder folder;
  const ScopedVariable path("PATH", folder.Path().c_str());
  struct Owner : Tracked {};
  const Owner owner;
  for (const bool shows : {true, false}) {
    WriteScript(folder / "xdg-open", shows ? "exit 0" : "exit 3");
    DesktopAddressOpener opener("", folder / "pages");
    int failures = 0;
    EXPECT_TRUE(opener.Open("https://site.example/", {&owner, [&] { ++failures; }}));
    // A failure comes at once; the time for a success to show that none comes is short.
    WaitUntil(
        [&] {
          // Update runs before each look at the count, so a failure that it reports ends the wait
          // in the same turn.
          opener.Update();
          return failures > 0;
        },
        shows ? 1 : 30);
    EXPECT_EQ(failures, shows ? 0 : 1) << shows;
  }
  int refusals = 0;
  // A refused address starts no program, yet the callback has run once by the end of this
  // statement, without a call of Update.
  EXPECT_FALSE(DesktopAddressOpener("", folder / "pages").Open("file:///etc/passwd", {&owner, [&] { ++refusals; }}));
  EXPECT_EQ(refusals, 1);
}

// The server hands over addresses with a session or a code in any part of them.
TEST(OpeningAnAddress, GivesTheOpenerAPageForTheOwnerAloneWhereverASecretLies) {
  const TemporaryFolder folder;
  WriteScript(folder / "xdg-open", R"(echo "$1" > )" + folder / "opened");
  const ScopedVariable path("PATH", folder.Path().c_str());
  struct Case {
    std::string address;
    std::string forwardsTo;  // as the page writes it
  };
  // The page is markup, so an ampersand in the address must be written as &#38; while the other
  // addresses stay as they are.
  const Case cases[] = {
      {"https://site.example/store?sid=secret-sid&handoffCode=c0de",
       "https://site.example/store?sid=secret-sid&#38;handoffCode=c0de"},
      {"tavrin://approve?session=secret-session", "tavrin://approve?session=secret-session"},
      {"TAVRIN://approve/secret-session", "TAVRIN://approve/secret-session"},
      {"https://wallet.example/approve/secret-session", "https://wallet.example/approve/secret-session"},
      {"https://site.example/handoff/secret-code/", "https://site.example/handoff/secret-code/"},
  };
  for (const Case& a : cases) {
    // Otherwise the file of the case before would end the wait at once, with the wrong page in it.
    fs::remove(folder / "opened");
    std::string page;
    {
      // The inner scope ends the opener, and with it the page, before the last check of the case.
      DesktopAddressOpener opener("tavrin", folder / "pages");
      EXPECT_TRUE(opener.Open(a.address));
      ASSERT_TRUE(WaitUntil([&] { return ReadFile(folder / "opened").has_value(); }));
      const std::string opened = *ReadFile(folder / "opened");
      EXPECT_FALSE(Contains(opened, "secret")) << opened;
      ASSERT_TRUE(opened.starts_with("file://" + folder / "pages/")) << opened;
      page = opened.substr(std::string_view("file://").size(), opened.size() - 8);
      EXPECT_EQ(fs::status(page).permissions(), fs::perms::owner_read | fs::perms::owner_write);
      // The closing quote belongs to the search, so that an address with something added at its
      // end would not match.
      EXPECT_TRUE(Contains(*ReadFile(page), "url=" + a.forwardsTo + "\"")) << *ReadFile(page);
      opener.Update();
      // The browser may read the page later than this, so Update must leave it in place while the
      // opener lives.
      EXPECT_TRUE(fs::exists(page));
    }
    EXPECT_FALSE(fs::exists(page));
  }
}

// The system's opener, and the browser that it starts, and the in-app browser, and its web processes after it.
TEST(OpeningAnAddress, LeavesTheGamesSecretsOutOfTheChildsEnvironment) {
  const TemporaryFolder folder;
  // The usual folders stay in PATH behind the test's own, because the script calls env and mv.
  const ScopedVariable path("PATH", (folder.Path() + ":" + std::getenv("PATH")).c_str());
  const ScopedVariable key("WENDLE_RESULT_KEY", "c2VjcmV0LWtleS0xNi1ieXQ=");
  const ScopedVariable token("WENDLE_LAUNCHER_TOKEN", "secret-token");
  const ScopedVariable display("DISPLAY", ":7");
  // The list is written under another name and then renamed, so that once the awaited file exists
  // it is complete.
  const std::string listing =
      "env > " + folder / "environment.tmp; mv " + folder / "environment.tmp " + folder / "environment\n";
  WriteScript(folder / "xdg-open", listing);
  // After its listing the script waits for a line, as a browser waits for its address.
  WriteScript(folder / "browser", listing + "read verb address rest\n");

  FakeAddressOpener systemBrowser;
  ProcessBrowser browser(folder / "browser", systemBrowser);
  DesktopAddressOpener opener("", folder / "pages");
  const std::function<void()> opens[] = {[&] { opener.Open("https://site.example/"); },
                                         [&] { browser.Open("https://site.example/"); }};
  for (const auto& open : opens) {
    fs::remove(folder / "environment");
    open();
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(folder / "environment").has_value(); }));
    const std::string environment = *ReadFile(folder / "environment");
    // The shared beginning of the names covers both secrets. DISPLAY has to remain, as a child
    // needs it to find the screen.
    EXPECT_FALSE(Contains(environment, "WENDLE_")) << environment;
    EXPECT_TRUE(Contains(environment, "DISPLAY=:7\n")) << environment;
  }
}

TEST(DeepLinkSocket, HandsALinkToTheFirstRunningGameOnly) {
  const TemporaryFolder runtime;
  const std::string folder = runtime / "wendle";
  // The link is recognised although its scheme has a capital, and is returned as it was spelled.
  const std::string link = SocketDeepLinks::FindLink({"-token", "x", "Wendle://auth/callback?state=1"});
  EXPECT_FALSE(SocketDeepLinks::HandOver(folder, link));
  {
    SocketDeepLinks first(folder, "");
    // A second game on the same folder receives nothing, and its end must not take the socket from
    // the first, which still gets the link below.
    EXPECT_EQ(SocketDeepLinks(folder, "").Poll(), std::nullopt);
    EXPECT_TRUE(SocketDeepLinks::HandOver(folder, link));
    EXPECT_EQ(first.Poll(), "Wendle://auth/callback?state=1");
    EXPECT_EQ(first.Poll(), std::nullopt);

    // A folder open to other users is not used for a link, even though the game in it is
    // listening. The permissions are put back for the cleaning up.
    fs::permissions(folder, fs::perms::others_all, fs::perm_options::add);
    EXPECT_FALSE(SocketDeepLinks::HandOver(folder, link));
    fs::permissions(folder, fs::perms::owner_all);
  }
  EXPECT_FALSE(SocketDeepLinks::HandOver(folder, link));

  // A leftover file at the socket's place must not keep the next game from listening there.
  ReplaceFile(folder + "/links", "left by a game that was killed");
  const SocketDeepLinks next(folder, "");
  EXPECT_TRUE(SocketDeepLinks::HandOver(folder, link));
}

TEST(DeepLinkSocket, WithoutARuntimeFolderLiesAmongTheUsersOwnFiles) {
  const TemporaryFolder home;
  const ScopedVariable noRuntime("XDG_RUNTIME_DIR", nullptr);
  const ScopedVariable noCache("XDG_CACHE_HOME", nullptr);
  const ScopedVariable ownHome("HOME", home.Path().c_str());
  const std::string folder = UserFolders::Runtime();
  // The slash makes sure that the folder is inside the home folder and not beside it under a
  // longer name.
  EXPECT_TRUE(folder.starts_with(home.Path() + "/")) << folder;

  const SocketDeepLinks game(folder, "");
  EXPECT_TRUE(SocketDeepLinks::HandOver(folder, "wendle://auth/callback?state=1"));
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

// A copy of the program that players, launchers and the desktop start, beside a stand-in game that notes how it was
// started.
TEST(StartingTheGame, HandsALinkToTheRunningGameOrKeepsTheSecretsOffTheGamesCommandLine) {
  const TemporaryFolder folder;
  fs::copy_file(ProgramFolder() + "/wendle", folder / "wendle");
  WriteScript(folder / "wendle-game", R"(echo "$*|$WENDLE_LAUNCHER_TOKEN|$WENDLE_LINK" > )" + folder / "started");
  const ScopedVariable runtime("XDG_RUNTIME_DIR", (folder / "runtime").c_str());
  const std::string link = "wendle://auth/callback?accountTokenId=secret";
  const std::string command = folder / "wendle --local -token launcher-secret '" + link + "'";

  RunCommand(command);
  EXPECT_EQ(ReadFile(folder / "started"), "--local|launcher-secret|" + link + "\n");
  fs::remove(folder / "started");
  {
    // The started program works out the same folder from the inherited XDG_RUNTIME_DIR, and so
    // finds this socket.
    SocketDeepLinks game(UserFolders::Runtime(), "");
    RunCommand(command);
    EXPECT_EQ(game.Poll(), link);
    // As `./play` passes it on.
    RunCommand("WENDLE_LINK='" + link + "' " + folder / "wendle --local");
    EXPECT_EQ(game.Poll(), link);
  }
  // The file was removed before the second run, so its absence shows that neither later run
  // started another game.
  EXPECT_FALSE(fs::exists(folder / "started"));
}

TEST(BrowserProcess, GetsItsAddressOverTheChannelAndReportsBack) {
  const TemporaryFolder folder;
  // The script answers with its argument count, 0, which shows that the address came through its
  // input and not on its command line. The %20 must come back as a space.
  WriteScript(folder / "browser", R"(read verb address rest; echo ready; echo "page-message $#%20arguments $address")");
  FakeAddressOpener systemBrowser;
  ProcessBrowser browser(folder / "browser", systemBrowser);
  browser.Open("https://site.example/?state=a%2Bb");

  std::optional<BrowserEvent> event;
  const auto nextEvent = [&] { return (event = browser.PollEvent()).has_value(); };
  ASSERT_TRUE(WaitUntil(nextEvent));
  EXPECT_EQ(event->text, "0 arguments");
  EXPECT_EQ(event->pageAddress, "https://site.example/?state=a%2Bb");
  // The script ends after its two lines, and that end is reported as an event of its own.
  ASSERT_TRUE(WaitUntil(nextEvent));
  EXPECT_EQ(event->kind, BrowserEvent::Kind::Closed);
  // Once the browser has said that it is ready, its end must not open the page a second time
  // elsewhere.
  EXPECT_THAT(systemBrowser.opened, testing::IsEmpty());
}

TEST(BrowserProcess, LeavesThePageToTheSystemWhenItIsMissingOrCannotStart) {
  // The first program does not exist. The second starts, but ends at once without a word that it
  // is ready.
  for (const char* program : {"/nowhere/wendle-browser", "false"}) {
    FakeAddressOpener systemBrowser;
    ProcessBrowser browser(program, systemBrowser);
    browser.Open("https://site.example/");
    WaitUntil([&] { return browser.PollEvent() || !systemBrowser.opened.empty(); });
    EXPECT_THAT(systemBrowser.opened, ElementsAre("https://site.example/")) << program;
  }
}

}  // namespace
}  // namespace wendle
