/*
 * Steps through the roster, shows what a scroll would cost and which skills the chosen creature
 * has, and sends the craft request. InitiateSpiritForge loads the roster and picks a creature by
 * index; the arrows move that index, and both paths end in RefreshPanel, which redraws the stand,
 * the costs and the skills. RefreshCosts leaves behind the essence list that CraftScroll pays with
 * and the reason that ExplainCraftOff shows. PrepareBusyLooks has to run before the first refresh,
 * since the button's look is set through craftBusy_.
 */
#include "screens/forge/spirit/spirit_forge_controller.h"

#include <algorithm>

#include "base/format.h"
#include "base/named_enum.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "engine/ui/scroll_view.h"
#include "lobby/requests/server_action.h"
#include "session/zibo_session_helper.h"
#include "widgets/controls/cyclic_index.h"
#include "widgets/items/item_rewards.h"
#include "widgets/items/kind_caption.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr float OFF_ALPHA = 0.8f;
// Given to the craft request twice, as the scopes it touches and as the scopes it refreshes.
constexpr Scope CRAFTED_SCOPES = Scope::Header | Scope::Items | Scope::Shop | Scope::Forge | Scope::Marketplace;

int Held(ItemBaseType type) { return ZiboSessionHelper::GetAccountItemQuantityByType(type); }
int HeldShards() { return ZiboSessionHelper::GetAccountWallet().OrEmpty().shardAmount; }

// "Not enough Spirit Scroll and Shards."
std::string ShortOfText(std::vector<std::string> names) {
  // No names give an empty text. Otherwise the last name is set apart for the "and": the names A,
  // B and C come out as "Not enough A, B and C.", and a single A as "Not enough A."
  if (names.empty()) return "";
  const std::string last = names.back();
  names.pop_back();
  return "Not enough " + (names.empty() ? last : Join(names, ", ") + " and " + last) + ".";
}

bool IsShownEssence(ItemBaseType type) {
  return std::ranges::find(SpiritForgeController::ESSENCES, type) != SpiritForgeController::ESSENCES.end();
}

}  // namespace

void SpiritForgeController::PrepareBusyLooks() { craftBusy_ = LobbyBusyButtonUtility::Prepare(craftButton, "..."); }

void SpiritForgeController::InitiateSpiritForge() {
  ziboList_ = StationRoster();
  // The index survives the refresh while the list still reaches it; the creature there may be another. A list that
  // has shrunk below it starts again at its first creature.
  if (selectedZiboIndex_ >= static_cast<int>(ziboList_.size())) selectedZiboIndex_ = 0;
  selectedZibo_ = RosterAt(ziboList_, selectedZiboIndex_);
  RefreshPanel();
}

// A pending refresh runs before the panel is shown, so that the panel does not appear with
// outdated costs.
void SpiritForgeController::DisplaySpiritForgePanel() {
  PlayClick();
  if (lobby->HasDirtyScope(Scope::Forge)) lobby->RefreshUi(Scope::Forge, true);
  LobbyUiTransitionUtility::Show(spiritForgePanel);
}

void SpiritForgeController::InitiateAndDisplaySpiritForge() {
  InitiateSpiritForge();
  DisplaySpiritForgePanel();
}

void SpiritForgeController::CloseSpiritForgePanel() {
  PlayClick();
  HideSpiritForgePanel();
}

void SpiritForgeController::HideSpiritForgePanel() { LobbyUiTransitionUtility::Hide(spiritForgePanel); }

// RosterAt turns an index outside the roster into no creature, so an empty roster ends in the
// stand's notice.
void SpiritForgeController::PrevZibo() {
  PlayClick();
  selectedZiboIndex_ = PrevCyclicIndex(selectedZiboIndex_, static_cast<int>(ziboList_.size()));
  selectedZibo_ = RosterAt(ziboList_, selectedZiboIndex_);
  RefreshPanel();
}

void SpiritForgeController::NextZibo() {
  PlayClick();
  selectedZiboIndex_ = NextCyclicIndex(selectedZiboIndex_, static_cast<int>(ziboList_.size()));
  selectedZibo_ = RosterAt(ziboList_, selectedZiboIndex_);
  RefreshPanel();
}

void SpiritForgeController::DisplayZiboDetail() {
  if (selectedZibo_) lobby->hooks.openZiboDetail(selectedZibo_->id);
}

void SpiritForgeController::RefreshPanel() {
  stand.Show(selectedZibo_);
  RefreshCosts();
  RefreshSkills();
}

// Fills the cost rows and decides whether the button is on. The essence rows all start hidden, so
// one that the new creature does not need disappears.
void SpiritForgeController::RefreshCosts() {
  essenceRequiredList_ = selectedZibo_ ? ZiboDatabaseHelper::GetScrollCraftEssenceListRequired(*selectedZibo_)
                                       : decltype(essenceRequiredList_)();
  std::vector<std::string> shortOf;
  for (const EssenceCost& cost : essenceCosts) cost.root->SetActive(false);
  for (const auto& [type, amount] : essenceRequiredList_) {
    const auto at = std::ranges::find(ESSENCES, type);
    // An essence without a row here is left out of the missing names as well, and CraftScroll does
    // not deduct it either.
    if (at == ESSENCES.end() || amount <= 0) continue;
    const EssenceCost& cost = essenceCosts[static_cast<std::size_t>(at - ESSENCES.begin())];
    const int held = Held(type);
    cost.text->SetText(FormatCountOf(held, amount));
    // With 3 held of 5 needed the count turns red, and the name joins the missing ones below;
    // exactly 5 is enough.
    cost.text->SetColor(held < amount ? Palette::RED : Palette::TEXT);
    cost.root->SetActive(true);
    if (held < amount) shortOf.push_back(ItemTypeName(type));
  }
  const int shardCost = ZiboDatabaseHelper::GetScrollCraftShardRequired();
  const int scrollCost = ZiboDatabaseHelper::GetScrollCraftSpiritScrollRequired();
  shardText->SetText(FormatCountOf(HeldShards(), shardCost));
  spiritScrollText->SetText(FormatCountOf(Held(ItemBaseType::SpiritScroll), scrollCost));

  if (Held(ItemBaseType::SpiritScroll) < scrollCost) shortOf.push_back(ItemTypeName(ItemBaseType::SpiritScroll));
  if (HeldShards() < shardCost) shortOf.push_back("Shards");

  // The first reason that applies wins: no creature, then the spirit grade, then a starter, and
  // only then a shortage. A starter of grade 0 is therefore told about its grade.
  if (!selectedZibo_) return SetCraftLook("CRAFT", false, "There is no Zibo to craft a scroll from.");
  if (selectedZibo_->spiritGrade <= 0)
    return SetCraftLook("Spirit Grade 1 Required", false, "Only a Zibo of Spirit Grade 1 or more can craft a scroll.");
  if (ZiboDatabaseHelper::IsStarterZibo(selectedZibo_->id))
    return SetCraftLook("Cannot use Starter Zibo", false, "A starter Zibo cannot craft a scroll.");
  SetCraftLook("CRAFT", shortOf.empty(), ShortOfText(shortOf));
}

void SpiritForgeController::RefreshSkills() {
  skillPanel->SetActive(false);
  Node& rows = skillList->Content();
  // The rows are built anew on each call, so the old ones must go first or they would pile up.
  rows.DestroyChildren();
  if (selectedZibo_) {
    for (const auto& part : selectedZibo_->parts) {
      if (!part) continue;
      // The part's id at level 1 is the stem for both rows; the evolved part is looked up under
      // the same id with "-2" added.
      const std::string baseId = SkillDescHelper::GetPartId(part->id, 1);
      if (const auto base = ZiboDatabaseHelper::GetPartBase(baseId)) {
        BuildSpiritForgeSkillRow(rows, {.part = base, .evolutionLevel = 1, .selected = true});
      }
      // The evolved row is listed whenever the catalogue has that part, but is marked as selected
      // only when the creature's own part is past level 1. The first row is marked in either case.
      if (const auto evolved = ZiboDatabaseHelper::GetPartBase(baseId + "-2")) {
        BuildSpiritForgeSkillRow(rows, {.part = evolved, .evolutionLevel = 2, .selected = part->evoLevel > 1});
      }
    }
  }
  skillPanel->SetActive(true);
}

void SpiritForgeController::SetCraftLook(std::string_view label, bool interactable, std::string offReason) {
  // Kept empty while the button is on, which is how ExplainCraftOff knows that there is nothing to
  // explain.
  craftOffReason_ = interactable ? "" : std::move(offReason);
  LobbyBusyButtonUtility::SetButtonLook(craftBusy_, interactable, OFF_ALPHA, std::string(label));
}

void SpiritForgeController::ExplainCraftOff() {
  if (!craftOffReason_.empty()) lobby->DisplayMessagePanel("Cannot Craft", craftOffReason_);
}

void SpiritForgeController::CraftScroll() {
  if (!selectedZibo_) return;
  // The costs as they were shown when the player pressed; the reply is paid with these.
  const auto essences = essenceRequiredList_;
  const int scrollCost = ZiboDatabaseHelper::GetScrollCraftSpiritScrollRequired();
  const int shardCost = ZiboDatabaseHelper::GetScrollCraftShardRequired();
  const GenericZiboRequest request{
      {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .ziboId = selectedZibo_->id}};
  // The callbacks copy this pointer to turn the glow on for the call and off again on success or
  // failure, so the node must still exist when the reply comes.
  Node* effect = stand.effect;

  ServerAction(*lobby, this, SpiritForgeMutationRequestKey, &APIHelper::craftScrollResponse)
      .Touches(CRAFTED_SCOPES)
      // A scroll, and spirit dust beside it.
      .Gives(Yield{.items = {{std::string(EnumName(ItemBaseType::MorphScroll)), 1},
                             {std::string(EnumName(ItemBaseType::SpiritDust))}}})
      .WithoutClick()
      .Busy(craftBusy_)
      .Call([effect, request](const Callback& done) {
        effect->SetActive(true);
        APIHelper::CraftScroll(request, done);
      })
      .RequireData()
      .Show([effect] { effect->SetActive(false); })
      .Then([essences, scrollCost, shardCost](const GenericItemResponse& reply) {
        // Scrolls enter the cache as items of their own, while the dust below is added as a
        // quantity.
        for (const auto& item : TeachingScrolls(reply.data->obtainedItems)) {
          if (IsObtainedItem(*item)) ZiboSessionHelper::AddAccountItem({item});
        }
        for (const auto& item : reply.data->obtainedItems) {
          if (item && IsObtainedItem(*item) && IsOfType(*item, ItemBaseType::SpiritDust))
            ZiboSessionHelper::AddAccountItemQuantity({item});
        }
        // Deducts from the list copied before the request, so a refresh of the panel in the
        // meantime cannot change what is paid. Essences without a cost row are skipped, as in
        // RefreshCosts.
        for (const auto& [type, amount] : essences) {
          if (IsShownEssence(type)) ZiboSessionHelper::ReduceAccountItemQuantityByType(type, amount);
        }
        if (scrollCost > 0) ZiboSessionHelper::ReduceAccountItemQuantityByType(ItemBaseType::SpiritScroll, scrollCost);
        if (shardCost > 0) ZiboSessionHelper::UpdateShardSpent(shardCost);
      })
      // The scroll as the cache holds it, and the dust that it brought, after the reply's patch or a reload.
      .Success([this](const std::vector<Ref<AccountItemObj>>& made, const Ref<GenericItemResponseData>& gained) {
        std::vector<Ref<AccountItemObj>> dust;
        for (const Ref<AccountItemObj>& item : gained->obtainedItems) {
          if (IsOfType(*item, ItemBaseType::SpiritDust)) dust.push_back(item);
        }
        const std::vector<Ref<AccountItemObj>> scrolls = TeachingScrolls(made);
        // The server was paid either way; without a scroll or dust made there is nothing to show as crafted.
        if (scrolls.empty() && dust.empty()) return lobby->DisplayMessagePanel("Failed", "Craft Failed");
        ShowScrollsCrafted(*lobby->obtainedController, scrolls, dust);
      })
      .Show([this] { RefreshPanel(); })
      .Refresh(CRAFTED_SCOPES)
      .OnFailure([effect] { effect->SetActive(false); })
      .Run();
}

}  // namespace wendle
