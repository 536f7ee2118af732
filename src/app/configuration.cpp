/*
 * Builds the server settings from a JSON file and then from environment variables, which win
 * because they are assigned later. One table of keys drives both sources, so a new setting needs
 * only a row there to gain its file key, its variable and its check. Loading from a path first
 * sets links aside, then reads, parses, and finally restricts the file if it holds the result key.
 * Whatever cannot be accepted ends in a ConfigurationError.
 */
#include "app/configuration.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/linux/user_folders.h"
#include "platform/url.h"

namespace wendle {
namespace {

// The characters are checked first, since an address with a path would parse as well:
// "example.com:8080" passes, while "example.com/api" is refused for its slash.
bool IsHost(const std::string& value) {
  return value.find_first_of("/?#@ ") == std::string::npos && Url::Parse("https://" + value).has_value();
}

bool IsWebAddress(const std::string& value) {
  const auto url = Url::Parse(value);
  return url && (url->scheme == "http" || url->scheme == "https");
}

bool IsWebFolder(const std::string& value) { return IsWebAddress(value) && value.ends_with('/'); }

// One that the wallet's addresses can be read with.
bool IsScheme(const std::string& value) { return Url::IsScheme(value); }

// Judges the size after decoding, not the length of the text; a text that is not Base64 is refused
// too.
bool IsAesKey(const std::string& value) {
  const auto key = Base64Decode(value);
  return key && IsAesKeySize(key->size());
}

struct Form {
  bool (*accepts)(const std::string& value);
  std::string_view description;
};

constexpr Form HOST{IsHost, "a host name, with or without a port"};
constexpr Form ADDRESS{IsWebAddress, "an http or https address"};
constexpr Form FOLDER{IsWebFolder, "an http or https address that ends in \"/\""};
constexpr Form SCHEME{IsScheme, "an address scheme without \"://\""};
constexpr Form AES_KEY{IsAesKey, "the Base64 of 16, 24 or 32 bytes"};

// Ties a key's name in the file to the field that it fills and the form that its value must have.
// The member pointer lets one loop assign to any of the fields.
struct Key {
  std::string_view name;
  std::string ApiSettings::*setting;
  Form form;
};

constexpr Key KEYS[] = {
    {"host", &ApiSettings::host, HOST},
    {"localHost", &ApiSettings::localHost, HOST},
    {"resourceUrl", &ApiSettings::resourceUrl, FOLDER},
    {"trackingUrl", &ApiSettings::trackingUrl, ADDRESS},
    {"siteUrl", &ApiSettings::siteUrl, ADDRESS},
    {"localSiteUrl", &ApiSettings::localSiteUrl, ADDRESS},
    {"storeUrl", &ApiSettings::storeUrl, ADDRESS},
    {"ratingUrl", &ApiSettings::ratingUrl, ADDRESS},
    {"resolverUrl", &ApiSettings::resolverUrl, ADDRESS},
    {"walletHost", &ApiSettings::walletHost, HOST},
    {"walletScheme", &ApiSettings::walletScheme, SCHEME},
    {"creatureQueryUrl", &ApiSettings::creatureQueryUrl, ADDRESS},
    {"resultKey", &ApiSettings::resultKey, AES_KEY},
};

// Puts an underscore before each capital and then raises the whole: "localSiteUrl" becomes
// "WENDLE_local_Site_Url" and then "WENDLE_LOCAL_SITE_URL".
std::string VariableOf(const Key& key) {
  std::string variable = "WENDLE_";
  for (const char letter : key.name)
    variable += letter >= 'A' && letter <= 'Z' ? std::string{'_', letter} : std::string{letter};
  return ToUpper(variable);
}

void Assign(ApiSettings& settings, const Key& key, const std::string& value, std::string_view source) {
  // An empty value skips the check and is assigned, so a variable that is set but empty clears
  // what the file gave. The message carries `source`, the key or the variable, and not the value.
  if (!value.empty() && !key.form.accepts(value)) {
    throw ConfigurationError(Format("\"{0}\" must be {1}", source, key.form.description));
  }
  settings.*key.setting = value;
}

void ReadFileText(ApiSettings& settings, std::string_view text) {
  // A blank file counts as an empty object, because the parser is not asked to accept a text
  // without any JSON in it.
  const std::optional<Json> file = IsWhiteSpace(text) ? Json::Object() : Json::TryParse(text);
  if (!file || !file->IsObject()) throw ConfigurationError("the file is not a JSON object");
  for (const auto& [name, value] : file->Members()) {
    const Key* key = std::ranges::find(KEYS, name, &Key::name);
    // An unknown name is an error rather than ignored, so a misspelt key does not silently leave
    // its setting empty.
    if (key == std::end(KEYS)) throw ConfigurationError(Format("\"{0}\" is not a known key", name));
    if (!value.IsText()) throw ConfigurationError(Format("\"{0}\" must be a text", name));
    Assign(settings, *key, value.AsText(), name);
  }
}

// The result key is a secret, which a file that other users can read would give to them all.
void KeepKeyToOwner(const std::string& path, std::string_view text) {
  // Parses the file again with an environment that has no variables, so that only a key written in
  // the file itself counts. A key that comes from WENDLE_RESULT_KEY leaves the file's mode alone.
  if (ParseConfiguration(text, [](const std::string&) { return std::nullopt; }).resultKey.empty()) return;
  const std::optional<bool> wasShared = KeepFileToOwner(path);
  // No answer means that the file could not be restricted, and the configuration is then refused
  // instead of used.
  if (!wasShared) throw ConfigurationError("the file holds the result key, and other users can read it");
  if (*wasShared) {
    Log::Warning(
        Format("{0} holds the result key, and other users could read it: it is now for its owner alone.", path));
  }
}

std::optional<std::string> ProcessVariable(const std::string& variable) {
  // getenv gives null for an unset variable and an empty text for one set to nothing; the
  // difference matters, as only the latter overrides the file.
  const char* value = std::getenv(variable.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

ApiSettings ParseConfiguration(std::string_view fileText, const Environment& environment) {
  ApiSettings settings;
  ReadFileText(settings, fileText);
  for (const Key& key : KEYS) {
    const std::string variable = VariableOf(key);
    // Runs after the file has been read, so a variable replaces its key. A bad value in the file
    // still throws, even when a variable would have overridden it.
    if (const auto value = environment(variable)) Assign(settings, key, *value, variable);
  }
  return settings;
}

ApiSettings LoadConfiguration(const std::string& path) {
  // So does a link in the place of the game's folder that holds it, which would lead to another program's folder.
  if (!UserFolders::SetLinksAside(std::filesystem::path(path).parent_path())) {
    throw ConfigurationError("its folder is a link to another folder that could not be set aside, or no folder");
  }
  // A link leads to another program's file, whose keys are not the game's, nor its mode the game's to change.
  if (KindOf(path) == FileKind::Link && !SetFileAside(path)) {
    throw ConfigurationError("the file is a link to another file, and could not be set aside");
  }
  const std::optional<std::string> text = ReadFile(path);
  // Only a file that is missing may be unread; one that exists but cannot be read must not pass
  // for an empty configuration.
  if (!text && KindOf(path) != FileKind::Missing) throw ConfigurationError("the file cannot be read");
  ApiSettings settings = ParseConfiguration(text.value_or(""), ProcessVariable);
  // Comes after the parsing, so a file with an error in it is reported before its mode is touched.
  if (text) KeepKeyToOwner(path, *text);
  return settings;
}

}  // namespace wendle
