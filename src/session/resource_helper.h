// Turns the names in the game's data into sprites. A sprite is the resource path of a picture; empty means none.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/callback.h"
#include "base/handle.h"
#include "base/ref.h"
#include "base/service.h"
#include "data/catalogue/item_records.h"
#include "platform/resource_store.h"

namespace wendle {

// The static methods work on the object that Instance() gives, so it must exist before the first
// lookup. A local lookup returns its sprite directly; a remote one hands it to a callback, which
// runs before the call returns when the picture is already cached.
class ResourceHelper : public Service<ResourceHelper>, public Tracked {
 public:
  using SpriteCallback = CallbackOf<const std::string& /*sprite*/>;
  // Fetches a picture from the content host and answers exactly once.
  using Download = std::function<void(const std::string& name, SpriteCallback done)>;

  // Folder names carry no slash at the end; LoadFrom adds it, so MONSTER_ASSETS with "wolf"
  // becomes "Monsters/wolf".
  static constexpr std::string_view MONSTER_ASSETS = "Monsters";
  static constexpr std::string_view DOJO_ASSETS = "Dojo";
  static constexpr std::string_view ITEM_ASSETS = "Item";
  static constexpr std::string_view PRIMAL_ASSETS = "Primal";
  static constexpr std::string_view MANA_ASSETS = "Mana";
  static constexpr std::string_view META_ASSETS = "Meta";
  static constexpr std::string_view STATS_ASSETS = "Stats";
  static constexpr std::string_view EFFECT_ASSETS = "Effect";
  static constexpr std::string_view QUESTS_ASSETS = "Quests";
  static constexpr std::string_view PARTS_ASSETS = "Parts";
  static constexpr std::string_view MODES_ASSETS = "Modes";
  static constexpr std::string_view GEMS_ASSETS = "Gems";
  static constexpr std::string_view LANDS_ASSETS = "Lands";
  static constexpr std::string_view ENCHANT_ASSETS = "Enchant";
  // Folder of the land icons looked up in the local store. It differs from the two similar names
  // below, which serve downloaded icons, and the three can't be swapped.
  static constexpr std::string_view LANDICONS_ASSETS = "LandIcons";
  static constexpr std::string_view ACCESSORY_ASSETS = "Accessory";
  static constexpr std::string_view PROFILE_ICON_ASSETS = "ProfileIcon";
  // Prefix of the cache key for downloaded resources. It is taken off again before the name goes
  // to the host.
  static constexpr std::string_view RESOURCE_ASSETS = "Resources";
  // Prefix of the cache key for downloaded land icons.
  static constexpr std::string_view LANDICON_ASSETS = "Landicon";
  // Folder of the land icons in the names sent to the host.
  static constexpr std::string_view LANDICON_PATH = "landicon";

  // The store is kept by reference and must outlive this object; the download function is moved
  // in.
  ResourceHelper(const ResourceStore& resources, Download download);

  // A picture that the game does not have is logged as an error, and gives none.
  static std::string LoadSprite(const std::string& resourcePath);
  // This loader and the one-line ones after it use the name exactly as given. An empty name is not
  // caught: it would look up "Monsters/" and log an error if the store has no such picture.
  static std::string LoadMonsterSprite(std::string_view monsterName) { return LoadFrom(MONSTER_ASSETS, monsterName); }
  static std::string LoadPartSprite(std::string_view partName) { return LoadFrom(PARTS_ASSETS, partName); }
  static std::string LoadItemSprite(std::string_view itemName) { return LoadFrom(ITEM_ASSETS, itemName); }
  static std::string LoadModeSprite(std::string_view modeName) { return LoadFrom(MODES_ASSETS, modeName); }
  static std::string LoadStatSprite(std::string_view statName) { return LoadFrom(STATS_ASSETS, statName); }
  static std::string LoadLandSprite(std::string_view landKey) { return LoadFrom(LANDS_ASSETS, landKey); }
  static std::string LoadLandIconsSprite(std::string_view landIconKey) {
    return LoadFrom(LANDICONS_ASSETS, landIconKey);
  }
  static std::string LoadGemSprite(std::string_view gemName) { return LoadFrom(GEMS_ASSETS, gemName); }
  static std::string LoadMetaSprite(std::string_view metaName) { return LoadFrom(META_ASSETS, metaName); }
  static std::string LoadAccessorySprite(std::string_view accessoryKey) {
    return LoadFrom(ACCESSORY_ASSETS, accessoryKey);
  }
  static std::string LoadEffectSprite(std::string_view effectName) { return LoadFrom(EFFECT_ASSETS, effectName); }
  static std::string LoadDojoSprite(std::string_view dojoName) { return LoadFrom(DOJO_ASSETS, dojoName); }
  static std::string LoadQuestsSprite(std::string_view questName) { return LoadFrom(QUESTS_ASSETS, questName); }
  static std::string LoadEnchantSprite(std::string_view enchantTypeName) {
    return LoadFrom(ENCHANT_ASSETS, enchantTypeName);
  }
  static std::string LoadProfileIconSprite(std::string_view profileIconId) {
    return LoadFrom(PROFILE_ICON_ASSETS, profileIconId);
  }
  // A mana core finds its picture by the item's name, with the tier removed; other types use
  // imageUrl as the name within the Item folder.
  static std::string LoadItemSprite(const Ref<const ItemBaseObj>& itemBase);

  // All tiers of a core share one picture.
  static std::string LoadManaSprite(std::string_view manaName);
  // Shortens the name with TrimPrimal first, so whatever follows the word "Core" has no influence
  // on the picture.
  static std::string LoadPrimalSprite(std::string_view primalName);
  // Case matters, and only the end of the word is checked: "HardCore II" becomes "HardCore".
  static std::string TrimPrimal(std::string_view input);

  // Pictures from the content host. One that has arrived before is answered at once.
  static void LoadResourceSprite(const std::string& resourceName, SpriteCallback callbackAction);
  // The url is given without its extension, since ".png" is added for the download.
  static void LoadResourceLandIconSprite(const std::string& iconUrl, SpriteCallback callbackAction);

 private:
  static std::string LoadFrom(std::string_view folder, std::string_view name);
  // The two names differ on purpose: resourcePath is the cache key, downloadName is what the host
  // is asked for.
  void LoadRemoteSprite(const std::string& resourcePath, const std::string& downloadName, SpriteCallback callback);

  const ResourceStore& resources_;
  Download download_;
  // From resource path to sprite. A local picture maps to its own path, a downloaded one to the
  // text the download answered with. Entries are never removed here, and an empty sprite is never
  // stored.
  std::unordered_map<std::string, std::string> spriteCache_;
};

}  // namespace wendle
