#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <filesystem>
#include <functional>
#include <map>

#include "base/files.h"
#include "platform/linux/desktop_address_opener.h"
#include "platform/linux/desktop_protected_storage.h"
#include "platform/linux/file_preferences.h"
#include "platform/linux/folder_picture_cache.h"
#include "platform/linux/socket_deep_links.h"
#include "platform/linux/user_folders.h"
#include "platform/resource_store.h"
#include "support/base/other_programs_file.h"
#include "support/base/temporary_folder.h"
#include "support/base/test_environment.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

TEST(StoredPreferences, KeepTheirValuesAndKindsBetweenRuns) {
  const TemporaryFolder folder;
  FilePreferences first(folder / "new/preferences.json");
  first.SetInt("BGM", 1);
  first.SetString("LOCALHOST", "1");
  first.SetString("gone", "soon");
  first.Save();
  first.DeleteKey("gone");
  first.Save();

  const FilePreferences second(folder / "new/preferences.json");
  EXPECT_EQ(second.GetInt("BGM"), 1);
  EXPECT_EQ(second.GetString("LOCALHOST"), "1");
  EXPECT_EQ(second.GetInt("LOCALHOST", -1), -1);
  EXPECT_FALSE(second.HasKey("gone"));
}

TEST(StoredPreferences, AnUnreadableFileIsSetAsideNotOverwritten) {
  for (const std::string broken : {R"({"BGM":)", "[1]", R"({"BGM":{}})"}) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "preferences.json", broken);
    FilePreferences(folder / "preferences.json").SetInt("SFX", 0);

    std::vector<std::string> contents;
    for (const auto& file : fs::directory_iterator(folder.Path())) contents.push_back(ReadFile(file.path()).value());
    EXPECT_THAT(contents, testing::UnorderedElementsAre(broken, R"({"SFX":0})"));
  }
}

TEST(StoredSecrets, WithoutAKeyringLieInAFileForTheOwnerAlone) {
  // Without a bus the keyring is never asked; with one that does not answer it is asked and fails.
  for (const char* bus : {static_cast<const char*>(nullptr), "disabled:", "unix:path=/nonexistent/bus"}) {
    SCOPED_TRACE(bus ? bus : "no bus");
    const TemporaryFolder profile;
    const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", bus);
    const ScopedVariable noRuntime("XDG_RUNTIME_DIR", nullptr);

    DesktopProtectedStorage(profile.Path()).Set("accessToken", "secret");
    EXPECT_EQ(fs::status(profile / "secrets.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DesktopProtectedStorage(profile.Path()).Get("accessToken"), "secret");

    DesktopProtectedStorage(profile.Path()).Delete("accessToken");
    EXPECT_FALSE(DesktopProtectedStorage(profile.Path()).Has("accessToken"));
    // The deletion is on record, against a keyring that comes back with an older token.
    EXPECT_EQ(ReadFile(profile / "secrets.json"), R"({"accessToken":1})");

    DesktopProtectedStorage(profile.Path()).Set("accessToken", "newer");
    EXPECT_EQ(DesktopProtectedStorage(profile.Path()).Get("accessToken"), "newer");
  }
  // Only the bus that does not answer reached the library: once for each storage that asked the keyring.
  EXPECT_EQ(CountLogged("Loaded libsecret-1.so.0 for the desktop's keyring."), 3);
}

// A store whose file is a link to another program's JSON takes none of its keys, leaves it as it was, and keeps its own
// values in a file of its own.
TEST(StoredPreferences, ALinkInTheirFilesPlaceIsSetAsideAndWhatItLeadsToIsLeftAlone) {
  const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  const ScopedVariable noRuntime("XDG_RUNTIME_DIR", nullptr);
  struct Case {
    const char* file;
    std::function<void(const std::string& profile)> use;
    const char* kept;
  };
  const Case cases[] = {
      {"preferences.json",
       [](const std::string& profile) {
         FilePreferences preferences(profile + "/preferences.json");
         EXPECT_FALSE(preferences.HasKey(OtherProgramsFile::KEY));
         preferences.SetInt("SFX", 0);
       },
       R"({"SFX":0})"},
      {"secrets.json",
       [](const std::string& profile) {
         DesktopProtectedStorage secrets(profile);
         EXPECT_FALSE(secrets.Get(OtherProgramsFile::KEY));
         secrets.Set("accessToken", "secret");
       },
       R"({"accessToken":"secret"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const TemporaryFolder profile;
    const OtherProgramsFile theirs(profile / c.file);
    c.use(profile.Path());
    EXPECT_TRUE(theirs.IsUntouched());
    EXPECT_TRUE(theirs.WasSetAside());
    EXPECT_EQ(ReadFile(profile / c.file), c.kept);
    EXPECT_EQ(fs::symlink_status(profile / c.file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

// Every file below a folder, by its path there, with its content.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    contents[fs::relative(entry.path(), folder)] = entry.is_regular_file() ? ReadFile(entry.path()).value() : "/";
  }
  return contents;
}

// Makes `linked` a link to `theirs`, and answers what `theirs` holds, which the game must leave as it is.
std::map<std::string, std::string> LinkToTheirs(const std::string& theirs, const std::string& linked) {
  fs::create_directories(fs::path(linked).parent_path());
  fs::create_directory_symlink(theirs, linked);
  return Contents(theirs);
}

// Opens an address as the game does when no browser is at hand, through a page in the run folder; answers whether the
// page stood there while the opener lived.
bool OpenAPage() {
  const ScopedVariable noOpener("PATH", "/nonexistent");
  const std::string pages = UserFolders::Runtime() + "/pages";
  DesktopAddressOpener opener("", pages);
  opener.Open("https://site.example/");
  return fs::is_directory(pages) && !fs::is_empty(pages);
}

// Listens for sign-in links in the run folder as the game does; answers whether one was handed over.
bool HandOverALink() {
  const SocketDeepLinks links(UserFolders::Runtime(), "");
  return SocketDeepLinks::HandOver(UserFolders::Runtime(), "wendle://auth/callback?state=1");
}

// Reads and writes the preferences and the secrets as the game does, finding none of another program's; answers the
// profile's folder.
std::string UseTheProfile() {
  const std::string profile = UserFolders::Data() + "/local";
  FilePreferences preferences(profile + "/preferences.json");
  EXPECT_FALSE(preferences.HasKey(OtherProgramsFile::KEY));
  preferences.SetInt("SFX", 0);
  preferences.Save();
  DesktopProtectedStorage secrets(profile);
  EXPECT_FALSE(secrets.Get(OtherProgramsFile::KEY));
  secrets.Set("accessToken", "secret");
  return profile;
}

// A folder of the game's that is a link leads into another user's, here one that holds what the game would take for
// its own: the link is set aside before anything is read, nothing is read or written through it, and the game keeps
// its files in a folder of its own made in the link's place.
TEST(OwnFolders, ALinkInTheirPlaceIsSetAsideAndNothingGoesThroughIt) {
  const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  struct Case {
    const char* what;
    const char* variable;  // Names the user's folder that holds the game's.
    const char* linked;    // Below it.
    std::function<void(const std::string& theirs)> plant;
    std::function<void()> use;
  };
  const Case cases[] = {
      {"the profile", "XDG_DATA_HOME", "wendle/local",
       [](const std::string& theirs) {
         ReplaceFile(theirs + "/preferences.json", OtherProgramsFile::CONTENT);
         ReplaceFile(theirs + "/secrets.json", OtherProgramsFile::CONTENT);
       },
       [] {
         const std::string profile = UseTheProfile();
         EXPECT_EQ(ReadFile(profile + "/preferences.json"), R"({"SFX":0})");
         EXPECT_EQ(ReadFile(profile + "/secrets.json"), R"({"accessToken":"secret"})");
       }},
      {"the pictures", "XDG_CACHE_HOME", "wendle",
       [](const std::string& theirs) {
         FolderPictureCache planted(theirs + "/pictures");
         planted.Store("key", Image(4, 4, {10, 20, 30, 255}));
         planted.Find("key");
         planted.FirstFrameShown();
       },
       [] {
         FolderPictureCache cache(UserFolders::Cache() + "/pictures");
         EXPECT_FALSE(cache.KnowsAnEarlierStart());
         EXPECT_FALSE(cache.Find("key"));
         cache.Store("key", Image(2, 2));
         cache.FirstFrameShown();
         EXPECT_TRUE(cache.Find("key"));
       }},
      {"the opener's pages in the run folder", "XDG_RUNTIME_DIR", "wendle", [](const std::string&) {},
       [] { EXPECT_TRUE(OpenAPage()); }},
      {"the deep links in the run folder", "XDG_RUNTIME_DIR", "wendle", [](const std::string&) {},
       [] { EXPECT_TRUE(HandOverALink()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TemporaryFolder folder;
    const std::string theirs = folder / "theirs";
    const std::string linked = folder / "user/" + c.linked;
    fs::create_directories(theirs);
    c.plant(theirs);
    const std::map<std::string, std::string> planted = LinkToTheirs(theirs, linked);
    const ScopedVariable user(c.variable, (folder / "user").c_str());

    c.use();
    EXPECT_EQ(Contents(theirs), planted);
    EXPECT_EQ(KindOf(linked + ".unreadable"), FileKind::Link);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(linked)));
    EXPECT_EQ(CountLogged(linked + " is a link to another folder, which the game does not follow, and was set aside"),
              1);
  }
}

// Keeps anything from being renamed in, made in or removed from a folder until the end of the scope, even by root.
class UnchangeableFolder {
 public:
  explicit UnchangeableFolder(const std::string& path) : folder_(open(path.c_str(), O_RDONLY | O_DIRECTORY)) {
    int flags = 0;
    held_ = ioctl(folder_.Number(), FS_IOC_GETFLAGS, &flags) == 0 &&
            (flags |= FS_IMMUTABLE_FL, ioctl(folder_.Number(), FS_IOC_SETFLAGS, &flags) == 0);
  }
  UnchangeableFolder(const UnchangeableFolder&) = delete;
  UnchangeableFolder& operator=(const UnchangeableFolder&) = delete;
  ~UnchangeableFolder() {
    int flags = 0;
    if (held_ && ioctl(folder_.Number(), FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(folder_.Number(), FS_IOC_SETFLAGS, &flags);
    }
  }

  bool IsHeld() const { return held_; }

 private:
  Descriptor folder_;
  bool held_ = false;
};

// Where a linked folder of the game's cannot be set aside, the game keeps nothing there: nothing is read or written
// through it, nor is a folder made in what it leads to, and the game says so.
TEST(OwnFolders, ALinkThatCannotBeSetAsideIsNeverGoneThrough) {
  const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // Without a run folder the game's runs in its cache folder.
  const ScopedVariable noRuntime("XDG_RUNTIME_DIR", nullptr);
  struct Case {
    const char* what;
    const char* variable;  // Names the user's folder that holds the game's, which is linked.
    std::function<void()> use;
  };
  const Case cases[] = {
      {"the profile", "XDG_DATA_HOME", UseTheProfile},
      {"the pictures", "XDG_CACHE_HOME",
       [] {
         FolderPictureCache cache(UserFolders::Cache() + "/pictures");
         EXPECT_FALSE(cache.Find("key"));
         cache.Store("key", Image(2, 2));
         cache.FirstFrameShown();
       }},
      {"the opener's pages", "XDG_CACHE_HOME", OpenAPage},
      {"the deep links", "XDG_CACHE_HOME", [] { EXPECT_FALSE(HandOverALink()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TemporaryFolder folder;
    const std::string theirs = folder / "theirs";
    const std::string linked = folder / "user/wendle";
    ReplaceFile(theirs + "/local/preferences.json", OtherProgramsFile::CONTENT);
    ReplaceFile(theirs + "/local/secrets.json", OtherProgramsFile::CONTENT);
    ReplaceFile(theirs + "/pictures/" + std::string(FolderPictureCache::FIRST_FRAME_LIST), "key\n");
    const std::map<std::string, std::string> planted = LinkToTheirs(theirs, linked);
    const ScopedVariable user(c.variable, (folder / "user").c_str());
    const UnchangeableFolder unchangeable(folder / "user");
    if (!unchangeable.IsHeld()) GTEST_SKIP() << "This file system, or this user, cannot keep a folder unchanged";

    c.use();
    EXPECT_EQ(Contents(theirs), planted);
    EXPECT_EQ(KindOf(linked), FileKind::Link);
    EXPECT_GE(CountLogged(linked + " is a link to another folder, which the game does not follow, and could not be set "
                                   "aside"),
              1);
  }
}

TEST(Resources, AreFoundWithoutExtensionAndNeverOutsideTheirRoot) {
  const TemporaryFolder folder;
  for (const char* file :
       {"assets/Stats/Damage.svg", "assets/Stats/Armor.png", "assets/Stats/Names.json", "secret.json"}) {
    ReplaceFile(folder / file, file);
  }
  const ResourceStore resources(folder / "assets");

  EXPECT_EQ(resources.Read(ResourceKind::Picture, "Stats/Damage"), "assets/Stats/Damage.svg");
  EXPECT_THAT(resources.List(ResourceKind::Picture, "Stats"), testing::ElementsAre("Stats/Armor", "Stats/Damage"));
  for (const std::string& path : {std::string(), std::string("Stats/Damage"), std::string("Stats/../../secret"),
                                  folder / "secret", std::string("Stats/Names.json\0", 17), std::string(5000, 'x')}) {
    EXPECT_FALSE(resources.Has(ResourceKind::Text, path)) << path;
  }
}

}  // namespace
}  // namespace wendle
