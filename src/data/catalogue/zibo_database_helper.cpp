// The catalogue service's lifetime, its downloads, and the links it attaches to the server's records.
#include "data/catalogue/zibo_database_helper.h"

#include <algorithm>

#include "base/log.h"
#include "base/record_json.h"
#include "data/catalogue/catalogue_index.h"
#include "data/records/dojo/gym.h"
#include "data/records/progression/progression.h"

namespace wendle {

ZiboDatabaseHelper::ZiboDatabaseHelper(std::string_view assetText, ResourceReader readResource)
    : ZiboDatabaseHelper(FromJson<ZiboDatabase>(Json::Parse(assetText)), std::move(readResource)) {}

// The loaded_ initializer reads database_, not the moved-from asset, and relies on database_ being
// declared first in the class.
ZiboDatabaseHelper::ZiboDatabaseHelper(ZiboDatabase asset, ResourceReader readResource)
    : database_(std::make_unique<ZiboDatabase>(std::move(asset))),
      readResource_(std::move(readResource)),
      loaded_(database_->getAll) {
  // A stored download is indexed together with the asset. Nothing is caught here, so a failure to
  // build the index fails the construction.
  index_ = loaded_ ? std::make_unique<CatalogueIndex>(*database_, *database_->getAll)
                   : std::make_unique<CatalogueIndex>(*database_);
}

// Defined here because the header only forward-declares CatalogueIndex and ZiboDatabase, and
// unique_ptr needs complete types to delete them.
ZiboDatabaseHelper::~ZiboDatabaseHelper() = default;

const ZiboDatabase& ZiboDatabaseHelper::Asset() {
  static const ZiboDatabase none;
  return Exists() ? *Instance().database_ : none;
}

const CatalogueIndex& ZiboDatabaseHelper::Index() {
  static const CatalogueIndex none;
  return Exists() ? *Instance().index_ : none;
}

bool ZiboDatabaseHelper::IsLoaded() { return Exists() && Instance().loaded_; }

bool ZiboDatabaseHelper::SetGetAllData(const Ref<GetAllResponseData>& getAllData) {
  auto& self = Instance();
  try {
    // The new index is complete before it is assigned, so an exception leaves the old index and
    // loaded_ as they were.
    self.index_ = std::make_unique<CatalogueIndex>(*self.database_, *getAllData);
  } catch (const std::exception& error) {
    Log::Warning(std::string("[catalogue] The download is unusable: ") + error.what());
    return false;
  }
  self.loaded_ = true;
  return true;
}

void ZiboDatabaseHelper::SetProgressionCampaignQuestList(const std::vector<Ref<ProgressionCampaignQuestObj>>& quests) {
  Entries<ProgressionCampaignQuestObj> sorted(quests.begin(), quests.end());
  // Must run before the sort, whose projection dereferences every entry.
  std::erase_if(sorted, [](const auto& quest) { return !quest || quest->campaignId.empty(); });
  // Pairs compare by day first: (2,1), (1,3), (1,2) becomes (1,2), (1,3), (2,1). Quests with equal
  // pairs keep the order in which they arrived.
  std::ranges::stable_sort(sorted, {}, [](const auto& quest) { return std::pair(quest->day, quest->index); });
  Instance().progressionCampaignQuestObjList_ = std::move(sorted);
}

Entries<ProgressionCampaignQuestObj> ZiboDatabaseHelper::GetProgressionQuestListByCampaignId(
    const std::string& campaignId) {
  if (!Exists()) return {};
  // Filters a copy, so the stored list stays whole and the result keeps its sorted order.
  auto quests = Instance().progressionCampaignQuestObjList_;
  std::erase_if(quests, [&](const auto& quest) { return quest->campaignId != campaignId; });
  return quests;
}

Ref<const ChimeraMap> ZiboDatabaseHelper::GetChimera(const std::string& monsterId) {
  if (Exists() && Instance().readResource_ && !monsterId.empty()) {
    const auto text = Instance().readResource_("Chimeras/" + monsterId);
    // A missing or unparsable resource falls through to the asset's list. Once the text parses,
    // its conversion is the answer and the list is not consulted.
    if (const auto json = text ? Json::TryParse(*text) : std::nullopt) return FromJson<Ref<ChimeraMap>>(*json);
  }
  for (const auto& chimera : Asset().chimeraList) {
    if (chimera->monsterId == monsterId) return chimera;
  }
  return nullptr;
}

void ZiboDatabaseHelper::FetchDatabase(const std::vector<Ref<Zibo>>& ziboList) {
  for (const auto& zibo : ziboList) {
    if (zibo) Index().AttachBases(*zibo);
  }
}

void ZiboDatabaseHelper::FetchDatabase(const std::vector<Ref<GymObj>>& gymList) {
  for (const auto& gym : gymList) {
    if (!gym) continue;
    gym->gymBaseObj = GetGymBase(gym->level);
    // Wrapping the trainer in a one-element vector selects the creature overload, which also skips
    // an absent trainer. Sessions reach their gym, and through it the trainer, by the same means.
    FetchDatabase(std::vector{gym->trainer});
  }
}

void ZiboDatabaseHelper::FetchDatabase(const std::vector<Ref<GymOwnerSessionObj>>& gymOwnerSessionList) {
  for (const auto& session : gymOwnerSessionList) {
    if (session) FetchDatabase(std::vector{session->Gym});
  }
}

}  // namespace wendle
