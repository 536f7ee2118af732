/*
 * Joins a folder and a name into a picture's path, then answers from a cache, from the local
 * resource store or by a download. Local lookups run through LoadSprite and return at once;
 * pictures of resources and land icons run through LoadRemoteSprite and arrive by callback. Both
 * routes share one cache keyed by the resource path, so a path resolved by one is known to the
 * other. Failures are not cached, and the next request tries again.
 */
#include "session/resource_helper.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

#include "base/log.h"
#include "base/named_enum.h"
#include "base/text.h"
#include "data/records/enums/item_enums.h"

namespace wendle {
namespace {

std::string PathOf(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

// Cuts a last word made up wholly of numeral letters: in "Fire Core IV" the last other character
// is the space at index 9, which leaves "Fire Core". A name without such a word, or one that is
// nothing but numeral letters, stays whole.
std::string_view WithoutTierNumeral(std::string_view name) {
  const size_t beforeNumeral = name.find_last_not_of("IVXLCDM");
  const bool hasNumeral = beforeNumeral != name.npos && beforeNumeral + 1 < name.size() && name[beforeNumeral] == ' ';
  return hasNumeral ? name.substr(0, beforeNumeral) : name;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as part of a word. The
// unsigned parameter matters, as std::isalnum is undefined for negative values other than EOF.
bool IsWordCharacter(unsigned char character) {
  return character >= 0x80 || character == '_' || std::isalnum(character);
}

}  // namespace

ResourceHelper::ResourceHelper(const ResourceStore& resources, Download download)
    : resources_(resources), download_(std::move(download)) {}

std::string ResourceHelper::LoadSprite(const std::string& resourcePath) {
  ResourceHelper& self = Instance();
  if (const auto cached = self.spriteCache_.find(resourcePath); cached != self.spriteCache_.end())
    return cached->second;
  if (!self.resources_.Has(ResourceKind::Picture, resourcePath)) {
    Log::Error(resourcePath + " is not found!");
    return "";
  }
  return self.spriteCache_[resourcePath] = resourcePath;
}

std::string ResourceHelper::LoadFrom(std::string_view folder, std::string_view name) {
  return LoadSprite(PathOf(folder, name));
}

std::string ResourceHelper::LoadItemSprite(const Ref<const ItemBaseObj>& itemBase) {
  // No item, or an item without a picture name, gives no sprite and skips the lookup, so no error
  // is logged.
  if (!itemBase) return "";
  if (itemBase->type == EnumName(ItemBaseType::ManaCore)) return LoadManaSprite(itemBase->name);
  return itemBase->imageUrl.empty() ? "" : LoadItemSprite(itemBase->imageUrl);
}

std::string ResourceHelper::LoadManaSprite(std::string_view manaName) {
  return manaName.empty() ? "" : LoadFrom(MANA_ASSETS, WithoutTierNumeral(manaName));
}

std::string ResourceHelper::LoadPrimalSprite(std::string_view primalName) {
  return LoadFrom(PRIMAL_ASSETS, TrimPrimal(primalName));
}

// Ends the name after the first "Core" that closes a word. In "Corecraft Core II" the match at 0
// is followed by "c" and passed over; the one at 10 gives "Corecraft Core". Without a match the
// whole input comes back.
std::string ResourceHelper::TrimPrimal(std::string_view input) {
  constexpr std::string_view CORE = "Core";
  for (size_t start = input.find(CORE); start != input.npos; start = input.find(CORE, start + 1)) {
    const size_t end = start + CORE.size();
    if (end == input.size() || !IsWordCharacter(input[end])) return std::string(input.substr(0, end));
  }
  return std::string(input);
}

void ResourceHelper::LoadResourceSprite(const std::string& resourceName, SpriteCallback callbackAction) {
  const std::string path = PathOf(RESOURCE_ASSETS, resourceName);
  Instance().LoadRemoteSprite(path, ReplaceAll(path, PathOf(RESOURCE_ASSETS, ""), ""), std::move(callbackAction));
}

void ResourceHelper::LoadResourceLandIconSprite(const std::string& iconUrl, SpriteCallback callbackAction) {
  const std::string path = PathOf(LANDICON_ASSETS, iconUrl);
  // For "north" the cache key is "Landicon/north", while the name asked of the host is
  // "landicon/north.png".
  const std::string file = ReplaceAll(path, PathOf(LANDICON_ASSETS, ""), "") + ".png";
  Instance().LoadRemoteSprite(path, PathOf(LANDICON_PATH, file), std::move(callbackAction));
}

void ResourceHelper::LoadRemoteSprite(const std::string& resourcePath, const std::string& downloadName,
                                      SpriteCallback callback) {
  if (const auto cached = spriteCache_.find(resourcePath); cached != spriteCache_.end())
    return callback(cached->second);
  // The lambda holds its own copies of the path and the callback, because the caller's path is a
  // local that may be gone when the answer comes. Requests for one path made before the first
  // answer each start a download.
  download_(downloadName, {this, [this, resourcePath, callback](const std::string& sprite) {
                             // An empty answer still reaches the callback but is not stored.
                             if (!sprite.empty()) spriteCache_[resourcePath] = sprite;
                             callback(sprite);
                           }});
}

}  // namespace wendle
