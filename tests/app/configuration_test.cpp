/*
 * Gives ParseConfiguration text with a map in place of the environment, and LoadConfiguration
 * files in a temporary folder. The parsing tests touch no disk and look at the settings or at the
 * message of the ConfigurationError. The loading tests look at what a load leaves behind: the
 * settings, the file's mode, the link and the lines in the log. Where a log line may also come
 * from another load, it is counted before and after, and only the difference matters.
 */
#include "app/configuration.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "base/files.h"
#include "platform/linux/user_folders.h"
#include "support/base/other_programs_file.h"
#include "support/base/temporary_folder.h"
#include "support/base/test_environment.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

ApiSettings Parse(std::string_view file, const std::map<std::string, std::string>& variables = {}) {
  return ParseConfiguration(file, [&](const std::string& name) {
    // A name that the map lacks gives nullopt, which is not the same as a variable set to an empty
    // text. It is looked for first because at() throws on a missing name.
    return variables.contains(name) ? std::optional(variables.at(name)) : std::nullopt;
  });
}

TEST(Configuration, TheEnvironmentOverridesTheFile) {
  EXPECT_EQ(Parse("").host, "");
  // The host stands in the file alone and siteUrl in both places, so one parse shows that a
  // variable replaces its own key and leaves the others as the file has them.
  const ApiSettings settings = Parse(R"({"host": "play.example:8443", "siteUrl": "https://a.example"})",
                                     {{"WENDLE_SITE_URL", "https://b.example"}});
  EXPECT_EQ(settings.host, "play.example:8443");
  EXPECT_EQ(settings.siteUrl, "https://b.example");
}

TEST(Configuration, ARefusalNamesTheKeyAndNotItsValue) {
  const auto refusal = [](const char* piece) {
    return testing::ThrowsMessage<ConfigurationError>(
        testing::AllOf(testing::HasSubstr(piece), testing::Not(testing::HasSubstr("c2VjcmV0"))));
  };
  // The key is looked for with its quotes, so a message that merely uses the word host does not
  // pass. The last text breaks off inside the value: there is no key to name yet, and a message
  // that quoted the text would give the value away.
  const std::pair<const char*, const char*> cases[] = {{R"({"host": "https://play.example"})", "\"host\""},
                                                       {R"({"host": 5})", "\"host\""},
                                                       {R"({"hots": ""})", "\"hots\""},
                                                       {R"({"resultKey": "c2VjcmV0"})", "\"resultKey\""},
                                                       {R"({"storeUrl": "file:///etc"})", "\"storeUrl\""},
                                                       {R"({"walletScheme": "2wallet"})", "\"walletScheme\""},
                                                       {R"({"resultKey": "c2VjcmV0)", "not a JSON object"}};
  for (const auto& c : cases) EXPECT_THAT([&] { Parse(c.first); }, refusal(c.second));
  // A value from the environment is refused under the variable's name, since the player has no key
  // in a file to look for.
  EXPECT_THAT([] { Parse("", {{"WENDLE_RESULT_KEY", "c2VjcmV0"}}); }, refusal("WENDLE_RESULT_KEY"));
}

// A player writes the file as the editor makes it, which every user of the machine may read.
TEST(Configuration, AFileThatHoldsTheResultKeyIsKeptToItsOwner) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const std::string path = folder / "config.json";
  const fs::perms readable =
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  // Each text goes with the mode that the file must have after the load.
  const std::pair<const char*, fs::perms> cases[] = {
      {R"({"resultKey": "MDEyMzQ1Njc4OWFiY2RlZg=="})", fs::perms::owner_read | fs::perms::owner_write},
      {R"({"host": "play.example"})", readable},
  };
  for (const auto& [text, kept] : cases) {
    ReplaceFile(path, text);
    // The mode is set by hand, so that the test does not rest on the one that ReplaceFile or the
    // umask gives.
    fs::permissions(path, readable);
    const int warned = CountLogged("for its owner alone");
    LoadConfiguration(path);
    EXPECT_EQ(fs::status(path).permissions(), kept) << text;
    // The comparison counts as 1 or 0: the file with the key must add one warning, the file with
    // only a host none.
    EXPECT_EQ(CountLogged("for its owner alone"), warned + (kept != readable)) << text;
  }
}

// A configuration that is a link, such as a tool that keeps a user's files together leaves, may lead to a file that
// another program reads: its keys configure nothing and its mode stays as it is.
TEST(Configuration, ALinkIsSetAsideAndLeavesTheFileThatItLeadsToAlone) {
  const TemporaryFolder folder;
  const std::string path = folder / "config.json";
  const OtherProgramsFile theirs(path);
  const int warned = CountLogged("for its owner alone");
  const ApiSettings settings = LoadConfiguration(path);
  EXPECT_EQ(settings.resultKey, "");
  EXPECT_TRUE(theirs.IsUntouched());
  EXPECT_TRUE(theirs.WasSetAside());
  EXPECT_EQ(CountLogged(path + " is a link to another file"), 1);
  // Changing the mode through a link would change the file that it leads to, so the step that
  // warns must not be reached at all.
  EXPECT_EQ(CountLogged("for its owner alone"), warned);
}

// The same when the game's folder that holds the file is a link into another program's folder.
TEST(Configuration, ALinkedFolderIsSetAsideAndNothingInItIsRead) {
  const TemporaryFolder folder;
  // This has to come before the first UserFolders::Config() below, which is to lie in the
  // temporary folder.
  const ScopedVariable user("XDG_CONFIG_HOME", (folder / "user").c_str());
  const std::string theirs = folder / "theirs";
  ReplaceFile(theirs + "/config.json", OtherProgramsFile::CONTENT);
  // Only the parent is made: the link itself must take the place of the game's folder, and it
  // cannot be made where a folder already stands.
  std::filesystem::create_directories(folder / "user");
  std::filesystem::create_directory_symlink(theirs, UserFolders::Config());

  // The last part of this path is a plain file. Only its folder is a link, so looking at the file
  // alone would not tell.
  const ApiSettings settings = LoadConfiguration(UserFolders::Config() + "/config.json");
  EXPECT_EQ(settings.resultKey, "");
  EXPECT_EQ(ReadFile(theirs + "/config.json"), OtherProgramsFile::CONTENT);
  // What bears the new name is still a link, so the link itself was moved and not the folder
  // behind it.
  EXPECT_EQ(KindOf(UserFolders::Config() + ".unreadable"), FileKind::Link);
  EXPECT_EQ(CountLogged(UserFolders::Config() + " is a link to another folder"), 1);
}

}  // namespace
}  // namespace wendle
