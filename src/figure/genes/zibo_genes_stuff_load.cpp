/*
 * Fills the genes store from JSON text, one reader function to each kind of row. After the version
 * check, each table is read completely before it replaces the old one, in the order bodies, parts,
 * colours. A missing table or a malformed number throws, while an unknown enum name is quietly
 * given a default.
 */
#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "figure/genes/zibo_genes_stuff.h"
#include "figure/samples/json_lists.h"

namespace wendle {
namespace {

const Json& RequireArray(const Json& items, std::string_view key) {
  if (!items[key].IsArray()) throw JsonError(fmt::format("The genes text has no array \"{}\"", key));
  return items[key];
}

int ReadDigits(const Json& json, int base) {
  // An absent number counts as 0, but an empty text is an error, as from_chars finds no digits in
  // it.
  if (json.IsNull()) return 0;
  const std::string text = json.AsText();
  const char* end = text.data() + text.size();
  // Unsigned, so that eight hexadecimal digits fit; "ffffffff" ends up as -1 in the int.
  std::uint32_t value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // The whole text must be digits: a sign, a prefix such as "0x" or trailing characters are
  // refused.
  if (error != std::errc{} || stop != end) throw JsonError(fmt::format("\"{}\" is not a base-{} number", text, base));
  return static_cast<int>(value);
}

template <NamedEnum Enum>
Enum ReadMember(const Json& json) {
  // An unknown name becomes the enum's zero value and raises no error.
  return TryParseEnum<Enum>(json.AsText()).value_or(Enum{});
}

ZiboBodySample ReadBody(const Json& row) {
  // The values are matched to the struct's members by position, so their order must follow its
  // declaration.
  return {row["skin"].AsInt(), row["bodyValue"].AsInt(), row["mysticValue"].AsInt(), row["bodyName"].AsText()};
}

ZiboPartSample ReadPart(const Json& row) {
  return {ReadMember<CharacterClass>(row["class"]), ReadMember<ZiboPartType>(row["partType"]), row["partValue"].AsInt(),
          ReadTexts(row["skins"]), ReadTexts(row["skinsLv2"])};
}

ZiboSkinColor ReadColor(const Json& row) {
  // "any" is not a member of the enum, so without this case it would be read as an unknown name
  // and tie the row to one class.
  const bool isForAnyClass = row["class"].AsText() == "any";
  return {.skin = row["skin"].AsInt(),
          .characterClass = isForAnyClass ? CharacterClass::none : ReadMember<CharacterClass>(row["class"]),
          .colorValue = row["color_value"].AsInt(),
          .primary1 = ReadDigits(row["primary1"], 16),
          .shaded1 = ReadDigits(row["shaded1"], 16),
          .primary2 = ReadDigits(row["primary2"], 16),
          .shaded2 = ReadDigits(row["shaded2"], 16),
          .line = ReadDigits(row["line"], 16),
          .partColorShift = ReadDigits(row["partColorShift"], 2)};
}

}  // namespace

void ZiboGenesStuff::Load(std::string_view jsonStr) {
  const Json root = Json::Parse(jsonStr);
  // Checked before anything is assigned, so that the tables already loaded survive a text of
  // another version.
  if (root["version"].AsInt() != VersionNumber) return;
  const Json& items = root["items"];
  bodySamples = ReadEachItem(RequireArray(items, "bodies"), ReadBody);
  partSamples = ReadEachItem(RequireArray(items, "parts"), ReadPart);
  ziboSkinColors = ReadEachItem(RequireArray(items, "colors"), ReadColor);
}

}  // namespace wendle
