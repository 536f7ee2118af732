#include "screens/market/inventory/inventory_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

#include "base/format.h"
#include "base/named_enum.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/requests/item_actions.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/items/item_rewards.h"
#include "widgets/items/kind_caption.h"
#include "widgets/items/salvage_question.h"
#include "widgets/items/stack_cell.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/controls.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr Scope USED_SCOPES =
    Scope::Header | Scope::Quests | Scope::Items | Scope::Shop | Scope::Forge | Scope::Profile | Scope::Season;
constexpr Scope CHANGED_SCOPES = Scope::Header | Scope::Items | Scope::Forge | Scope::Season;
// Wide enough for "Consumable", so that every kind's tab keeps one size of text.
constexpr float TAB_WIDTH = 200;
constexpr auto FULL_ENERGY = "You have full energy";
constexpr auto BEYOND_CAP_QUESTION = "Cannot go beyond Energy Cap.<br>Are you sure?";

Ref<const ItemBaseObj> KindOf(const AccountItemObj& item) {
  return ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId);
}

Ref<const ItemBaseMetadataObj> MetadataOf(const ItemBaseObj& kind, ItemMetadataName name) {
  return kind.metadatas.OrEmpty().GetItemBaseMetadataByName(name);
}

// A "Grade" entry with a factor above 0, written as every screen writes an item's level; else nothing.
std::string PositiveGradeText(const AccountItemObj& item) {
  const auto grade = item.ItemMetadatas.OrEmpty().GetMetadataByName(EnumName(ItemMetadataName::Grade));
  return grade && grade->factor > 0 ? FormatGrade(RoundToInt(grade->factor)) : "";
}

std::string CountText(const AccountItemObj& item, const ItemBaseObj& kind, bool gradedManaToo) {
  const bool graded = kind.type == "PrimalCore" || (gradedManaToo && kind.type == "ManaCore");
  return graded ? PositiveGradeText(item) : FormatCount(item.quantity);
}

bool IsLaboratoryItem(const ItemBaseObj& kind) {
  const auto feature = MetadataOf(kind, ItemMetadataName::Feature);
  return feature && feature->value == "Laboratory";
}

bool HasParts(const ItemBaseObj& kind) { return MetadataOf(kind, ItemMetadataName::Parts) != nullptr; }

bool IsUsableMaterial(const ItemBaseObj& kind) {
  return kind.type != "MorphScroll" && (kind.type.ends_with("Essence") || IsLaboratoryItem(kind) || HasParts(kind));
}

// After an upgrade or a salvage: the cores listed as equipment, with the grade that an upgrade reached, and anything
// else with its count. Nothing shows for a reply that lists nothing.
void ShowChangedItems(ObtainedController& popup, const Ref<GenericItemResponseData>& data, bool withGrade) {
  if (!data || data->obtainedItems.empty()) return;
  popup.ResetObtainedList();
  for (const Ref<AccountItemObj>& item : data->obtainedItems) {
    const auto kind = item ? KindOf(*item) : nullptr;
    if (!kind) continue;
    if (kind->type == "PrimalCore" || kind->type == "ManaCore") {
      const auto grade = withGrade ? item->FindMetadata("Grade") : nullptr;
      popup.SetEquipObtained(kind, grade ? grade->value : "");
    } else {
      popup.SetItemsObtained(kind, item->quantity);
    }
  }
  popup.DisplayObtainedPanel();
}

// The end of an upgrade or a salvage: the account's new amounts and the records that the quests count, `book`, and
// the items read again; what came of it follows. An outcome left uncertain reloads the account instead, and shows what
// it gained of `gives`.
ServerAction<GenericItemResponse>& ReloadChangedItems(ServerAction<GenericItemResponse>& action,
                                                      ZiboLobbyController& lobby, Yield gives,
                                                      std::function<void(const GenericItemResponse&)> book) {
  auto& applied = action.Touches(CHANGED_SCOPES)
                      .Gives(std::move(gives))
                      .RequireData()
                      .Then([book](const GenericItemResponse& reply) {
                        LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(reply.data);
                        book(reply);
                      });
  return ReloadItemsAfter(applied, lobby, {.refresh = CHANGED_SCOPES}).CloseKey();
}

void ShowPopup(ObtainedController& popup, const Ref<GenericItemResponseData>& data) {
  if (!data) return;
  popup.SetObtainedList(data);
  popup.DisplayObtainedPanel();
}

// What a use gave, in the shape of its reply: each piece that the chests held by itself, and the rest of what the
// account gained by its amount. Drawn from the cache, so that a use whose reply was lost shows what an answered one
// shows.
Ref<GenericItemResponseData> UseGains(const std::vector<Ref<AccountItemObj>>& made,
                                      const Ref<GenericItemResponseData>& gained) {
  auto shown = MakeRef<GenericItemResponseData>(*gained);
  shown->obtainedItems.clear();
  for (const Ref<AccountItemObj>& item : gained->obtainedItems) {
    const auto ofKind = [&item](const Ref<AccountItemObj>& piece) {
      return piece->GetItemBaseId() == item->GetItemBaseId();
    };
    if (std::ranges::none_of(made, ofKind)) {
      shown->obtainedItems.push_back(item);
    } else {
      std::ranges::copy_if(made, std::back_inserter(shown->obtainedItems), ofKind);
    }
  }
  return shown;
}

// What using the kind can give: what only the server draws from the chests, or the energy that a pack, used one at a
// time, gives back.
Yield UseYield(const ItemBaseObj& kind) {
  return InventoryController::IsOpenableInventoryItemType(kind.type) ? Yield{.items = {{}}} : EnergyPackYield(kind);
}

// The question before a salvage names what goes, the core or how many of which rank, and what comes back for it, as
// the server pays it: a core's dust, and with a primal core of the top rank its kind's item too.
std::string SalvageQuestionFor(const std::vector<std::string>& ids) {
  SalvageGains gains;
  std::string what;
  for (const std::string& id : ids) {
    Ref<AccountItemObj> item;
    if (const Ref<PrimalCoreObj> core = ZiboSessionHelper::GetPrimalCoreById(id)) {
      const PrimalCoreBaseObj& kind = core->primalCoreBase.OrEmpty();
      gains.Add(ItemTypeName(ItemBaseType::PrimalDust), kind.salvageDustQuantity);
      item = core->accountItemObj;
      if (item && item->ItemBase && item->ItemBase->rank == PrimalCoreBaseObj::ITEM_SALVAGE_RANK)
        gains.Add(kind.salvageItemName, kind.salvageItemQuantity);
    } else if (const Ref<ManaCoreObj> mana = ZiboSessionHelper::GetManaCoreById(id)) {
      gains.Add(ItemTypeName(ItemBaseType::ManaDust), mana->manaCoreBase.OrEmpty().salvageDustQuantity);
      item = mana->accountItemObj;
    }
    if (!item || !item->ItemBase) continue;
    const std::string grade = PositiveGradeText(*item);
    what = ids.size() == 1 ? KeepShortLastWord(item->ItemBase->name) + (grade.empty() ? "" : " " + grade)
                           : Format("{0:N0} {1} cores", ids.size(), RankNameOf(item->ItemBase->rank));
  }
  return SalvageQuestion(what, gains);
}

}  // namespace

bool InventoryController::IsOpenableInventoryItemType(std::string_view type) {
  if (type.empty()) return false;
  for (const char* chest : {"PrimalChest", "MetaChest", "ManaChest", "LootBox"}) {
    if (type.find(chest) != std::string_view::npos) return true;
  }
  return false;
}

void InventoryController::OnCreated() {
  grid->Initialize(*scrollView,
                   MakeRef<CellTemplate>([](Node& content) -> Node& { return BuildItemCell(content).GetNode(); }),
                   [this](Node& cell, int index) { BindCell(cell, index); },
                   {.clearer = [](Node& cell) { cell.Get<ItemCell>()->Clear(); }});
  openBusy_ = LobbyBusyButtonUtility::Prepare(openButton, "Opening...");
  openAllBusy_ = LobbyBusyButtonUtility::Prepare(openAllButton, "Opening...");
  useBusy_ = LobbyBusyButtonUtility::Prepare(useButton, "Using...");
  unequipBusy_ = LobbyBusyButtonUtility::Prepare(unequipButton, Unequip::BUSY_TEXT);
  upgradeBusy_ = LobbyBusyButtonUtility::Prepare(upgradeButton, "Upgrading...");
  salvageBusy_ = LobbyBusyButtonUtility::Prepare(salvageButton, "Salvaging...");
  salvageAllBusy_ = LobbyBusyButtonUtility::Prepare(salvageAllButtons, "Salvaging...", salvageAllText);
}

void InventoryController::BuildTabs() {
  const ZiboDatabaseHelper::Labels& categories = ZiboDatabaseHelper::GetItemCategoryList();
  if (tabs_.size() == categories.size()) return;
  tabRow->DestroyChildren();
  tabs_.clear();
  for (int index = 0; index < static_cast<int>(categories.size()); ++index) {
    const std::string& category = categories[index];
    const std::string caption = KindCaption(category);
    tabs_.push_back(&AddTab(*tabRow, "Tab_" + category, caption, HANDLER(*this, SelectTab, index)).Width(TAB_WIDTH));
  }
}

// The stack chosen stays chosen while the account holds it, drawn as the cache now has it: after a chest is opened,
// an upgrade or an unequip, the next press acts on it again without choosing it anew.
std::optional<int> InventoryController::ReloadKeepingChoice() {
  const std::string chosen = list_.SelectedId();
  grid->ClearItems(false);
  list_.Reset({});
  Deselect();
  accountItemList_.clear();
  for (const Stack& item : ZiboSessionHelper::GetAccountItemsList()) {
    if (!item || item->quantity <= 0) continue;
    const auto kind = KindOf(*item);
    if (kind && kind->category != "MetaCrystal") accountItemList_.push_back(item);
  }
  BuildTabs();
  SelectFilterIndex(selectedIndex_);
  const auto index = list_.IndexOf(chosen);
  if (index) SelectItem(*list_.At(*index));
  return index;
}

void InventoryController::InitializeInventory() {
  if (const auto index = ReloadKeepingChoice()) grid->ScrollToIndex(*index, list_.LastEntry());
}

void InventoryController::Refresh() {
  const float offset = grid->Offset();
  const auto index = ReloadKeepingChoice();
  KeepPlace(*grid, offset, static_cast<int>(list_.Entries().size()), index);
}

void InventoryController::DisplayInventoryPanel() {
  PlayClick();
  lobby->RefreshIfDirty(Scope::Items);
  LobbyUiTransitionUtility::Show(inventoryPanel);
  grid->RefreshAllVisibleCells();
}

void InventoryController::CloseInventoryPanel() {
  PlayClick();
  HideInventoryPanel();
}

void InventoryController::HideInventoryPanel() { LobbyUiTransitionUtility::Hide(inventoryPanel); }

void InventoryController::SelectTab(int index) {
  PlayClick();
  SelectFilterIndex(index);
}

bool InventoryController::ShouldDisplay(const Stack& item) const {
  const auto kind = item ? KindOf(*item) : nullptr;
  if (!kind) return false;
  if (selectedIndex_ == 0) return true;
  if (selectedIndex_ == ManaRuneFilterIndex) return kind->type == "ManaCore";
  if (ZiboDatabaseHelper::GetItemCategoryIndexByName(kind->category) != selectedIndex_) return false;
  return !(kind->category == "PrimalCore" && kind->type == "ManaCore");
}

void InventoryController::SelectFilterIndex(int index) {
  selectedIndex_ = index;
  Deselect();
  std::vector<Stack> shown;
  for (const Stack& item : accountItemList_) {
    if (ShouldDisplay(item)) shown.push_back(item);
  }
  list_.Reset(std::move(shown));
  grid->SetItemCount(list_.CellCount(), true);
  emptyNotice->SetActive(list_.Empty());
  for (int tab = 0; tab < static_cast<int>(tabs_.size()); ++tab) SetTabSelected(*tabs_[tab], tab == index);
}

void InventoryController::Deselect() {
  selectedAccountItemRef_ = nullptr;
  selectedItemBaseRef_ = nullptr;
  list_.Deselect();
  detailsPanel->SetActive(false);
  choosePrompt->SetActive(true);
  infoButtonRoot->SetActive(false);
  grid->RefreshAllVisibleCells();
}

void InventoryController::BindCell(Node& node, int index) {
  BindStackCell(
      node, index, list_, this,
      [](const AccountItemObj& item, const ItemBaseObj& kind) { return CountText(item, kind, false); },
      [this](const Stack& item) { SelectItem(item); });
}

void InventoryController::SelectItem(const Stack& item) {
  Deselect();
  const auto kind = item ? KindOf(*item) : nullptr;
  if (!kind) return;
  selectedAccountItemRef_ = item;
  selectedItemBaseRef_ = kind;
  list_.Select(item->id);

  rankBorder->SetPath(ZiboDatabaseHelper::GetItemRankSprite(kind->rank));
  quantityText->SetText(CountText(*item, *kind, true));
  // A rank that the catalogue does not name leaves the label empty rather than the details half drawn.
  rankNameText->SetText(RankNameOf(kind->rank));
  itemImage->SetPath(ResourceHelper::LoadItemSprite(kind));
  nameText->SetText(KeepShortLastWord(kind->name));
  descriptionText->SetText(kind->desc);
  infoButtonRoot->SetActive(!kind->infoUrl.empty());
  ShowStats(*item, *kind);
  RefreshButton(*item, *kind);
  detailsPanel->SetActive(true);
  choosePrompt->SetActive(false);
  grid->RefreshAllVisibleCells();
}

void InventoryController::ShowStats(const AccountItemObj& item, const ItemBaseObj& kind) {
  statRows.HideAll();
  if (kind.type == "PrimalCore") {
    for (const Ref<PrimalCoreObj>& core : ZiboSessionHelper::GetPrimalCoreList()) {
      if (!core || !core->accountItemObj || core->accountItemObj->id != item.id) continue;
      ShowPrimalEffects(statRows, *core);
      // Its enchant, when it has one, follows the effects.
      if (const DetailRow* row = statRows.At(static_cast<int>(core->GetPrimalEffectBases().size()))) {
        ShowPrimalEnchant(*row, core->primalEnchantBase);
      }
      return;
    }
    return;
  }
  if (kind.type == "ManaCore") {
    for (const Ref<ManaCoreObj>& core : ZiboSessionHelper::GetManaCoreList()) {
      if (core && core->accountItemObj && core->accountItemObj->id == item.id) return ShowManaTiers(statRows, *core);
    }
    return;
  }
  ShowKindMetadata(statRows, kind);
  if (kind.type != "MorphScroll") return;
  // A scroll names the part that it teaches, where the item records one.
  const auto own = item.ItemMetadatas.OrEmpty().GetMetadataByName("Part");
  const auto part = own ? ZiboDatabaseHelper::GetPartBase(own->value) : nullptr;
  if (!part) return;
  int index = 0;
  for (const auto& entry : EntriesOf(kind.metadatas.OrEmpty())) {
    if (!entry) continue;
    const DetailRow* row = statRows.At(index++);
    if (row && entry->name == "Part")
      row->Show(ResourceHelper::LoadPartSprite(part->partName), entry->name, part->partName);
  }
}

void InventoryController::RefreshButton(const AccountItemObj& item, const ItemBaseObj& kind) {
  for (Node* button : {useButton, openButton, openAllButton, forgeButton, unequipButton, upgradeButton, salvageButton,
                       salvageAllButtons}) {
    button->SetActive(false);
  }
  if (IsOpenableInventoryItemType(kind.type)) {
    openButton->SetActive(true);
    openAllButton->SetActive(item.quantity > 1);
    openAllText->SetText(Format("Open {0:N0}", std::min(item.quantity, MAX_OPEN_QUANTITY)));
  } else if (kind.category == "Consumable") {
    useButton->SetActive(true);
  } else if (kind.category == "Material") {
    useButton->SetActive(IsUsableMaterial(kind));
  } else if (kind.type == "MetaCrystal") {
    unequipButton->SetActive(ZiboSessionHelper::IsMetaCrystalBeingUsed(item.id));
  } else if (kind.type == "PrimalCore") {
    forgeButton->SetActive(true);
    unequipButton->SetActive(ZiboSessionHelper::IsPrimalCoreBeingUsed(item.id));
    RefreshCoreButtons(item, kind);
  } else if (kind.type == "ManaCore") {
    unequipButton->SetActive(ZiboSessionHelper::IsManaCoreBeingUsed(item.id));
    RefreshCoreButtons(item, kind);
  }
}

// A core below its top grade is upgraded where it stands, even worn, but salvaged only once it is out of every team;
// salvage-all offers the spare cores of the same rank, a hundred at a time.
void InventoryController::RefreshCoreButtons(const AccountItemObj& item, const ItemBaseObj& kind) {
  const bool isMana = kind.type == "ManaCore";
  const int grade = isMana ? ZiboSessionHelper::GetManaCoreById(item.id).OrEmpty().grade
                           : ZiboSessionHelper::GetPrimalCoreById(item.id).OrEmpty().grade;
  upgradeButton->SetActive(
      grade < (isMana ? ZiboDatabaseHelper::GetMaxManaCoreGrade() : ZiboDatabaseHelper::GetMaxPrimalGrade()));
  const bool worn =
      isMana ? ZiboSessionHelper::IsManaCoreBeingUsed(item.id) : ZiboSessionHelper::IsPrimalCoreBeingUsed(item.id);
  salvageButton->SetActive(!worn);
  const std::size_t spare = SalvageAllBatch().size();
  salvageAllButtons->SetActive(spare > 0);
  // Set as its idle look, so that a salvage still under way shows it once it ends.
  if (spare > 0) {
    LobbyBusyButtonUtility::SetButtonLook(salvageAllBusy_, true, 1,
                                          Format("Salvage All ({0:N0})", static_cast<int>(spare)));
  }
}

// The info panel plays the click as it opens.
void InventoryController::DisplaySelectedItemInfo() {
  if (selectedItemBaseRef_ && !selectedItemBaseRef_->infoUrl.empty()) {
    lobby->infoPanelController->DisplayInfoPanel(selectedItemBaseRef_->infoUrl);
  }
}

void InventoryController::UseItem() { Use(selectedAccountItemRef_, selectedItemBaseRef_, 1); }

void InventoryController::UseAllItem() {
  if (!selectedAccountItemRef_) return;
  Use(selectedAccountItemRef_, selectedItemBaseRef_, std::min(selectedAccountItemRef_->quantity, MAX_OPEN_QUANTITY),
      openAllBusy_);
}

// The reply books the item and count that were sent, whatever is selected by then.
void InventoryController::Use(const Stack& item, const Ref<const ItemBaseObj>& kind, int quantity,
                              Handle<InlineBusyTarget> busy) {
  if (!item || !kind || quantity < 1) return;
  if (!busy) busy = IsOpenableInventoryItemType(kind->type) ? openBusy_ : useBusy_;
  const std::string itemId = item->id;
  const bool isPrimalChest = kind->type.find("PrimalChest") != std::string::npos;
  const Yield gives = UseYield(*kind);
  ServerAction(*lobby, this, InventoryMutationRequestKey, &APIHelper::useItemResponse)
      .Touches(USED_SCOPES)
      .Gives(gives)
      .Busy(busy)
      .Call(APIHelper::UseItem, ZiboSessionHelper::GetAccountWalletId(), itemId, quantity)
      .RequireData()
      .Then([itemId, quantity, isPrimalChest](const GenericItemResponse& reply) {
        LobbyMutationHelper::ApplyGenericItemResponse(reply.data);
        if (isPrimalChest) ZiboSessionHelper::UpdatePrimalChestOpened(quantity);
        ZiboSessionHelper::ReduceAccountItemQuantityByAccountItemId(itemId, quantity);
      })
      .Refresh(USED_SCOPES)
      .CloseKey()
      .Success([this](const std::vector<Ref<AccountItemObj>>& made, const Ref<GenericItemResponseData>& gained) {
        ShowPopup(*lobby->obtainedController, UseGains(made, gained));
      })
      .Run();
}

void InventoryController::UseConsumableItem() {
  if (!selectedItemBaseRef_) return;
  const ItemBaseObj& kind = *selectedItemBaseRef_;
  const LobbyHooks& hooks = lobby->hooks;
  if (kind.type == "EnergyPack") {
    const int used = ZiboSessionHelper::GetAccountStat().OrEmpty().dailyEnergyCount;
    if (used <= 0) return lobby->DisplayErrorPanel(FULL_ENERGY);
    const auto energy = MetadataOf(kind, ItemMetadataName::Energy);
    const float factor = energy ? energy->factor : 0;
    if (!std::isfinite(factor) || used >= TruncateToInt(factor)) return UseItem();
    PlayClick();
    // Yes uses the pack that it asked about, though the hub has rebuilt the list meanwhile.
    const auto useAsked = [this, item = selectedAccountItemRef_, kind = selectedItemBaseRef_] { Use(item, kind, 1); };
    return lobby->confirmationController->GetConfirmation(BEYOND_CAP_QUESTION, {this, useAsked});
  }
  if (kind.category != "Material") return UseItem();
  // A forge's window lies beneath this one, so the inventory makes way for it.
  if (kind.type.ends_with("Essence")) {
    HideInventoryPanel();
    return hooks.displayForgePanel();
  }
  const bool toLab = IsLaboratoryItem(kind);
  const bool toTransfusion = HasParts(kind) && kind.type == "TransCrystal";
  if (toLab || toTransfusion) HideInventoryPanel();
  if (toLab) hooks.displayLabResearch();
  if (toTransfusion) hooks.displayTransfusion();
}

void InventoryController::AttemptRemoveEquip() {
  if (!selectedAccountItemRef_) return;
  RemoveFromAllTeams(
      *lobby, this,
      {.key = std::string(InventoryMutationRequestKey),
       .item = selectedAccountItemRef_,
       .busy = unequipBusy_,
       .reload = {.refresh = Scope::Header | Scope::Team | Scope::Items | Scope::Forge | Scope::Season}});
}

void InventoryController::DisplayForgeItem() {
  PlayClick();
  if (!selectedAccountItemRef_) return;
  const std::string itemId = selectedAccountItemRef_->id;
  HideInventoryPanel();
  lobby->hooks.displayDirectPrimal(itemId);
}

void InventoryController::UpgradeItem() {
  if (!selectedAccountItemRef_) return;
  const std::string itemId = selectedAccountItemRef_->id;
  ServerAction upgrade(*lobby, this, InventoryMutationRequestKey, &APIHelper::upgradeItemResponse);
  auto& action = upgrade.Busy(upgradeBusy_)
                     .Call(static_cast<void (*)(const std::string&, const std::string&, int, const Callback&)>(
                               APIHelper::UpgradeItem),
                           ZiboSessionHelper::GetAccountWalletId(), itemId, 1);
  // The reply tells what the upgrade made; after a reload that finds it made, the piece as the reload brought it.
  const auto replied = std::make_shared<Ref<GenericItemResponseData>>();
  ReloadChangedItems(action, *lobby, {},
                     [replied](const GenericItemResponse& reply) {
                       for (const Ref<AccountItemObj>& item : reply.data->obtainedItems)
                         ZiboSessionHelper::UpdateHighestPrimalGrade(item);
                       *replied = reply.data;
                     })
      .Success([this, replied, itemId, before = PieceState(*selectedAccountItemRef_)] {
        Ref<GenericItemResponseData> shown = *replied;
        if (!shown) {
          const Ref<AccountItemObj> now = ZiboSessionHelper::GetAccountItemById(itemId);
          if (!now || PieceState(*now) == before) return;
          shown = MakeRef<GenericItemResponseData>();
          shown->obtainedItems.push_back(now);
        }
        ShowChangedItems(*lobby->obtainedController, shown, true);
      })
      .Run();
}

void InventoryController::InitiateSalvageItem() {
  if (!selectedAccountItemRef_) return;
  SalvageItem({selectedAccountItemRef_->id}, salvageBusy_);
}

void InventoryController::InitiateSalvageAllItem() {
  if (!selectedAccountItemRef_) return;
  SalvageItem(SalvageAllBatch(), salvageAllBusy_);
}

// The ids are taken when the player presses, and the question asks about those. A quest counts the primal cores.
void InventoryController::SalvageItem(const std::vector<std::string>& ids, const Handle<InlineBusyTarget>& busy) {
  if (ids.empty()) return;
  const auto primal = static_cast<int>(std::ranges::count_if(
      ids, [](const std::string& id) { return ZiboSessionHelper::GetPrimalCoreById(id) != nullptr; }));
  // Dust, and the crystal that a primal core of the top rank gives beside it.
  Yield gives{
      .items = {{std::string(EnumName(ItemBaseType::PrimalDust))}, {std::string(EnumName(ItemBaseType::ManaDust))}}};
  for (const std::string& id : ids) {
    const auto core = ZiboSessionHelper::GetPrimalCoreById(id);
    const std::string crystal = core ? core->primalCoreBase.OrEmpty().salvageItemName : std::string();
    if (!crystal.empty()) gives.items.push_back({crystal});
  }
  ServerAction salvage(*lobby, this, InventoryMutationRequestKey, &APIHelper::salvageItemResponse);
  auto& action = salvage.Busy(busy)
                     .Confirm(SalvageQuestionFor(ids))
                     .Call(APIHelper::SalvageItem, ZiboSessionHelper::GetAccountWalletId(), Join(ids, ","));
  ReloadChangedItems(action, *lobby, std::move(gives),
                     [primal](const GenericItemResponse&) { ZiboSessionHelper::UpdateSalvagePrimalCount(primal); })
      .Success([this](const std::vector<Ref<AccountItemObj>>&, const Ref<GenericItemResponseData>& gained) {
        ShowChangedItems(*lobby->obtainedController, gained, false);
      })
      .Run();
}

std::vector<std::string> InventoryController::SalvageAllBatch() const {
  if (!selectedItemBaseRef_) return {};
  const int rank = selectedItemBaseRef_->rank;
  std::vector<std::string> ids;
  const auto take = [&ids](const Ref<AccountItemObj>& item) {
    if (item && !item->IsOnSale() && ids.size() < MAX_SALVAGE_QUANTITY) ids.push_back(item->id);
  };
  if (selectedItemBaseRef_->type == "ManaCore") {
    for (const auto& core : ZiboSessionHelper::GetRawManaCoresByRarity(rank)) take(core->accountItemObj);
  } else {
    for (const auto& core : ZiboSessionHelper::GetRawPrimalCoresByRarity(rank)) take(core->accountItemObj);
  }
  return ids;
}

}  // namespace wendle
