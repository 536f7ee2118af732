/*
 * Shows one primal core with the prime crystals that can enchant it, and sends the enchant
 * request. The panel keeps the core's id and an index into the crystals found in the catalogue,
 * and looks the core up again whenever it draws or acts. Opening picks a crystal first, then draws
 * core and crystal; drawing the crystal sets selectedPrimeCrystal_, on which the enchant list and
 * the request depend. After a success the cache is patched, the popup shows the enchant, and the
 * lobby is refreshed.
 */
#include "screens/forge/primal/primal_enchant_controller.h"

#include <memory>

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/requests/server_action.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/action_button.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The arrows step in this order, and ChoosePrimeCrystal searches it from the back.
constexpr std::array PRIME_CRYSTALS{ItemBaseType::PrimeCrystal, ItemBaseType::PrimeCrystal2,
                                    ItemBaseType::PrimeCrystal3};

// A missing kind counts as none owned.
int Owned(const Ref<const ItemBaseObj>& kind) {
  return kind ? ZiboSessionHelper::GetAccountItemQuantityByItemBaseId(kind->id) : 0;
}

void AddEnchantRow(Node& parent, const PrimalEnchantBaseObj& enchant) {
  // A type the enum doesn't know still gets a row, with its raw name as title and an empty
  // description.
  const auto type = TryParseEnum<PrimalEnchantType>(enchant.type);
  Node& row = AddPlate(parent, "Enchant", Plate::Row).GetNode().Height(96).AsRow({.spacing = 14, .padding = {16, 8}});
  AddIcon(row, "Icon", ResourceHelper::LoadEnchantSprite(enchant.type), 64);
  Node& texts = AddColumn(row, "Texts", {.align = Align::Left}).Flex();
  AddLabel(texts, "Text_Name", type ? SkillDescHelper::GetEnchantTypeTrigger(*type, enchant.factor) : enchant.type,
           Type::Outlined(26))
      .SetAlign(Align::Left);
  AddLabel(texts, "Text_Desc", type ? SkillDescHelper::GetEnchantTypeDesc(*type, enchant.factor) : "",
           Type::Plain(22, Palette::MUTED))
      .SetAlign(Align::Left)
      .Wrap();
  // The rate is a fraction shown as a whole percentage: 0.25 reads 25%.
  AddLabel(row, "Text_Rate", Format("{0:0%}", enchant.rate), Type::Outlined(30, Palette::GOLD)).Width(100);
}

}  // namespace

// enchantButton has to be set by now; the handle made here is what DrawCrystal switches on and
// off.
void PrimalEnchantController::OnCreated() {
  enchantBusy_ = LobbyBusyButtonUtility::Prepare(enchantButton, "Enchanting...");
}

// Looked up by id at each use, so a core replaced in the cache by a reply or reload is seen at
// once. Null when the cache has no such core.
Ref<PrimalCoreObj> PrimalEnchantController::Core() const { return ZiboSessionHelper::GetPrimalCoreById(coreItemId_); }

// The id comes first, since both draws look the core up by it. The panel is made active last,
// already filled for the new core.
void PrimalEnchantController::DisplayDirectPrimal(const std::string& accountItemId) {
  coreItemId_ = accountItemId;
  ChoosePrimeCrystal();
  DrawCore();
  DrawCrystal();
  PlayClick();
  panelRoot->SetActive(true);
}

// Leaves the crystal choice alone, unlike DisplayDirectPrimal, so a refresh doesn't jump to
// another crystal while the panel is open.
void PrimalEnchantController::Refresh() {
  DrawCore();
  DrawCrystal();
}

void PrimalEnchantController::ClosePanel() {
  PlayClick();
  panelRoot->SetActive(false);
}

void PrimalEnchantController::DisplayEnchantInfoImage() {
  lobby->infoPanelController->DisplayInfoPanel("PrimalEnchant.png");
}

void PrimalEnchantController::ChoosePrimeCrystal() {
  primeCrystalBases_.clear();
  for (const ItemBaseType type : PRIME_CRYSTALS) {
    // A kind missing from the catalogue is skipped, so primeCrystalIndex_ counts within
    // primeCrystalBases_ and not within PRIME_CRYSTALS.
    if (auto kind = ZiboDatabaseHelper::GetItemBaseByType(EnumName(type))) primeCrystalBases_.push_back(kind);
  }
  // Index 0 stands if no kind is owned in sufficient number. Otherwise the last sufficient one
  // wins: with enough of the first two but not of the third, the loop stops at index 1.
  primeCrystalIndex_ = 0;
  for (int index = static_cast<int>(primeCrystalBases_.size()) - 1; index >= 0; --index) {
    if (Owned(primeCrystalBases_[static_cast<std::size_t>(index)]) >= ENCHANT_CRYSTAL_REQUIRED) {
      primeCrystalIndex_ = index;
      break;
    }
  }
}

void PrimalEnchantController::PrevPrimeCrystal() {
  const int count = static_cast<int>(primeCrystalBases_.size());
  // Adding count before the remainder keeps the value from going negative: from 0 with three
  // kinds, (0 + 3 - 1) % 3 gives 2. The test on count avoids a remainder by zero.
  if (count > 0) primeCrystalIndex_ = (primeCrystalIndex_ + count - 1) % count;
  DrawCrystal();
}

void PrimalEnchantController::NextPrimeCrystal() {
  const int count = static_cast<int>(primeCrystalBases_.size());
  // Wraps at the end: from 2 with three kinds, 3 % 3 gives 0.
  if (count > 0) primeCrystalIndex_ = (primeCrystalIndex_ + 1) % count;
  DrawCrystal();
}

void PrimalEnchantController::DrawCore() {
  const Ref<PrimalCoreObj> core = Core();
  // Hidden before the core is checked, so no effect or enchant of the previous core remains when
  // there is none.
  effectRows.HideAll();
  enchantRow.Hide();
  if (!core) {
    for (Picture* picture : {rankFrameImage, coreImage}) picture->SetPath("");
    nameText->SetText("");
    gradeText->SetText("");
    return;
  }
  // OrEmpty stands in for a missing link, so a core without its item or base record is drawn with
  // default values instead of dereferencing null.
  const int rank = core->accountItemObj.OrEmpty().ItemBase.OrEmpty().rank;
  rankFrameImage->SetPath(ZiboDatabaseHelper::GetItemRankSprite(rank));
  coreImage->SetPath(ResourceHelper::LoadPrimalSprite(core->primalCoreBase.OrEmpty().name));
  nameText->SetText(core->primalCoreBase.OrEmpty().name);
  gradeText->SetText(core->grade > 0 ? FormatGrade(core->grade) : "0");
  ShowPrimalEffects(effectRows, *core);
  ShowPrimalEnchant(enchantRow, core->primalEnchantBase);
}

void PrimalEnchantController::DrawCrystal() {
  // Cleared first, so with no crystal kinds the list stays empty and AttemptEnchantItem returns
  // early.
  selectedPrimeCrystal_ = nullptr;
  if (!primeCrystalBases_.empty()) {
    primeCrystalIndex_ = std::clamp(primeCrystalIndex_, 0, static_cast<int>(primeCrystalBases_.size()) - 1);
    selectedPrimeCrystal_ = primeCrystalBases_[static_cast<std::size_t>(primeCrystalIndex_)];
    const int owned = Owned(selectedPrimeCrystal_);
    crystalNameText->SetText(selectedPrimeCrystal_->name);
    crystalImage->SetPath(ResourceHelper::LoadItemSprite(selectedPrimeCrystal_->imageUrl));
    crystalRankFrame->SetPath(ZiboDatabaseHelper::GetItemRankSprite(selectedPrimeCrystal_->rank));
    crystalQuantityText->SetText(FormatCountOf(owned, ENCHANT_CRYSTAL_REQUIRED));
    // Needs enough crystals and a core still in the cache; either one missing turns the button
    // off.
    SetActionEnabled(enchantBusy_, owned >= ENCHANT_CRYSTAL_REQUIRED && Core());
  } else {
    SetActionEnabled(enchantBusy_, false);
  }
  // Runs in both cases, because it also removes the rows of the crystal shown before.
  DrawEnchantList();
}

// Rebuilds the rows from scratch, as the enchants on offer depend on the type of the selected
// crystal.
void PrimalEnchantController::DrawEnchantList() {
  enchantRows->DestroyChildren();
  if (!selectedPrimeCrystal_) return;
  for (const auto& enchant : ZiboDatabaseHelper::GetPrimalEnchantBasesByKey(selectedPrimeCrystal_->type)) {
    if (enchant) AddEnchantRow(*enchantRows, *enchant);
  }
}

void PrimalEnchantController::AttemptEnchantItem() {
  const Ref<PrimalCoreObj> core = Core();
  // Checked again here, because the core may have left the cache since the button was last drawn.
  if (!core || !selectedPrimeCrystal_) return;
  // Decides the question alone: a core that already has an "Enchant" entry is asked about
  // replacing it.
  const bool replaces = static_cast<bool>(core->accountItemObj.OrEmpty().FindMetadata("Enchant"));
  // A yes that brings no enchanted piece takes the crystals and shows nothing; a reload that finds the change made
  // shows the core as it holds it.
  const auto noneObtained = std::make_shared<bool>(false);
  // The flag is shared so that Then can set it and Success read it, though each lambda holds its
  // own copy of the pointer. It starts false, so if Then doesn't run, Success goes by the cache
  // alone.
  ServerAction(*lobby, this, PrimalEnchantRequestKey, &APIHelper::enchantItemResponse)
      .Touches(LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Forge)
      .Busy(enchantBusy_)
      .Confirm(replaces ? "Replace existing enchant?" : "Consume Prime Crystal?")
      .Call(APIHelper::EnchantItem, ZiboSessionHelper::GetAccountWalletId(), coreItemId_, selectedPrimeCrystal_->id)
      .RequireData()
      .Then([crystal = selectedPrimeCrystal_, noneObtained](const GenericItemResponse& reply) {
        // The items are left out of this general patch, so the enchanted piece and the spent
        // crystals are entered by hand below.
        LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(reply.data);
        const Ref<AccountItemObj> enchanted = FirstObtained(reply.data);
        if (enchanted) ZiboSessionHelper::UpdateAccountItem(enchanted);
        *noneObtained = !enchanted;
        // Takes off the same amount that DrawCrystal requires. The crystal was captured when the
        // request was built, so stepping to another one meanwhile doesn't change which stack is
        // reduced.
        ZiboSessionHelper::ReduceAccountItemQuantityByItemBase(crystal, ENCHANT_CRYSTAL_REQUIRED);
      })
      // The core as the cache holds it, after the reply's patch or a reload after a lost reply.
      .Success([this, id = coreItemId_, noneObtained] {
        // Uses the captured id, since the panel may have been opened for another core by now.
        const Ref<AccountItemObj> enchanted = ZiboSessionHelper::GetAccountItemById(id);
        if (!enchanted || *noneObtained) return;
        ObtainedController& popup = *lobby->obtainedController;
        popup.ResetObtainedList();
        const auto metadata = enchanted->FindMetadata("Enchant");
        // Without the metadata, or with metadata the catalogue can't match to an enchant, the
        // popup falls back to showing the item itself.
        if (const auto enchant =
                metadata ? ZiboDatabaseHelper::GetPrimalEnchantBaseByEnchantMetadata(metadata) : nullptr) {
          popup.SetEnchantObtained(*enchant);
        } else {
          popup.SetEquipObtained(ZiboDatabaseHelper::GetItemBaseById(enchanted->accountItemItemBaseId), "");
        }
        popup.SetTitle("Success");
        popup.ActivateShine();
        popup.DisplayObtainedPanel();
      })
      .CloseKey()
      .Refresh(LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Forge)
      .Run();
}

}  // namespace wendle
