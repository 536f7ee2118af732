// The action area and the actions: upgrade by several grades, reset, salvage and unequip. After the first three the
// account's items are loaded anew, since the reply does not carry them; the forge shows no reward popup.
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/requests/server_action.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "session/favourites/equipment_favourites.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

constexpr float OFF_ALPHA = 0.5f;
constexpr auto FAVOURITE_SALVAGE = "Favourited mana runes cannot be salvaged.";
constexpr auto MUTATION_FAILED = "Mana Forge request failed";

// The shared guard: once it holds, the code below uses accountItemObj and manaCoreBase without
// testing them again.
bool IsActive(const Ref<ManaCoreObj>& core) { return core && core->accountItemObj && core->manaCoreBase; }
int HeldDust() { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::ManaDust); }

void SetActionGroup(const Handle<InlineBusyTarget>& busy, bool enabled) {
  LobbyBusyButtonUtility::SetButtonLook(busy, enabled, OFF_ALPHA);
}

void SetButtonEnabled(Node* button, bool enabled) {
  if (Button* control = button->Get<Button>()) control->SetInteractable(enabled);
}

// Four effect types have a gem of their own; the rest take the sprite of the core's mana type. The
// caller hides the icon when the path is empty.
std::string EffectIcon(const ManaCoreEffectBaseObj& effect, const std::string& manaTypeSprite) {
  switch (effect.GetEffectType()) {
    case ManaCoreEffectType::GainStar: return ResourceHelper::LoadGemSprite("Star");
    case ManaCoreEffectType::GainSun: return ResourceHelper::LoadGemSprite("Sun");
    case ManaCoreEffectType::GainMoon: return ResourceHelper::LoadGemSprite("Moon");
    case ManaCoreEffectType::GainRandom: return ResourceHelper::LoadGemSprite("Rainbow");
    default: return manaTypeSprite;
  }
}

}  // namespace

// Clears the texts as well as hiding the rows, so a row shown again carries nothing over from the
// last core.
void ManaForgeController::HideEffectRows() {
  for (const EffectRow& row : effectRows) {
    row.root->SetActive(false);
    row.chargeText->SetText("");
    row.thresholdText->SetText("");
    row.effectText->SetText("");
  }
}

// Shows the effects of the target grade if an upgrade is picked, else those of the present grade:
// grade 3 with 2 steps picked lists grade 5. Rows are hidden first, so a core with fewer effects
// leaves no old row behind.
void ManaForgeController::RefreshUpgradeEffectPreview(int grade, int targetGrade, bool hasTarget) {
  HideEffectRows();
  if (!IsActive(selected_)) return;
  const auto effects = selected_->manaCoreBase->RetrieveManaEffectByGrade(hasTarget ? targetGrade : grade);
  const std::string manaType = ManaTypeSprite();
  // Stops at the shorter of the two lists; effects beyond the number of rows are not shown.
  for (std::size_t index = 0; index < effects.size() && index < effectRows.size(); ++index) {
    const ManaCoreEffectBaseObj& effect = *effects[index];
    const EffectRow& row = effectRows[index];
    const std::string icon = EffectIcon(effect, manaType);
    row.typeImage->SetPath(icon);
    // Threshold 0 marks an effect at the start: it gets the word "Start" and neither number nor
    // icon.
    row.typeImage->GetNode().SetActive(effect.threshold != 0 && !icon.empty());
    row.chargeText->SetText(effect.threshold != 0 ? "Charge" : "Start");
    row.thresholdText->SetText(effect.threshold != 0 ? FormatCount(effect.threshold) : "");
    row.effectText->SetText(ManaCoreDescHelper::FormatFactor(effects[index]));
    row.root->SetActive(true);
  }
}

// Recomputes the action area from selected_ and the session, and on the way corrects
// upgradeQuantity_ and the dust totals. The actions call it before their own tests for that
// reason, so it does more than draw.
void ManaForgeController::RefreshButton() {
  if (!IsActive(selected_)) {
    SetActionGroup(upgradeBusy_, false);
    SetActionGroup(resetBusy_, false);
    SetActionGroup(salvageBusy_, false);
    for (Node* root : {quantityRoot, unequipRoot, resetRoot, salvageRoot}) root->SetActive(false);
    for (Label* label : {costText, resetReturnText, salvageReturnText, quantityText}) label->SetText("");
    upgradeActionText->SetText("Upgrade");
    totalManaDustRequired_ = 0;
    return HideEffectRows();
  }
  const ManaCoreObj& core = *selected_;
  const int grade = core.grade;
  const int maxGrade = ZiboDatabaseHelper::GetMaxManaCoreGrade();
  // The separate test for no grades left keeps std::clamp from getting an upper bound below 0,
  // which is undefined. With a maximum of 10 and grade 8, a quantity of 5 becomes 2.
  upgradeQuantity_ = maxGrade - grade <= 0 ? 0 : std::clamp(upgradeQuantity_, 0, maxGrade - grade);
  const int quantity = upgradeQuantity_;
  const int dust = HeldDust();
  const bool equipped = ZiboSessionHelper::IsManaCoreBeingUsed(core.accountItemObj->id);
  const bool favourite = ManaCoreFavouriteHelper::IsFavourite(core.accountItemObj->id);
  const bool hasTarget = grade < maxGrade && quantity > 0;
  totalManaDustRequired_ = hasTarget ? ZiboDatabaseHelper::GetManaUpgradeTotalDustRequired(grade, quantity) : 0;
  resetManaDustReturn_ = ZiboDatabaseHelper::GetManaResetDustObtained(grade);
  salvageManaDustReturn_ = core.manaCoreBase->salvageDustQuantity;

  // At the top grade nothing is left to pay for: the row shows only the dust held, not a cost of 0.
  costText->SetText(grade >= maxGrade ? FormatCount(dust) : FormatCountOf(dust, totalManaDustRequired_));
  resetReturnText->SetText("+" + FormatCount(resetManaDustReturn_));
  salvageReturnText->SetText("+" + FormatCount(salvageManaDustReturn_));
  // The grade that would be reached, not the number of steps: grade 3 with 2 steps shows grade 5.
  quantityText->SetText(grade + quantity <= 0 ? std::string("0") : FormatGrade(grade + quantity));
  quantityRoot->SetActive(true);

  // Needs a target too, as the cost of 0 without one would otherwise count as affordable.
  const bool affordable = hasTarget && dust >= totalManaDustRequired_;
  if (grade >= maxGrade) {
    upgradeActionText->SetText("Max Grade");
  } else {
    // With no steps picked the label stays "Upgrade" although the button is off; "Need Mana Dust"
    // appears when a target is set and the dust falls short.
    upgradeActionText->SetText(!hasTarget || affordable ? "Upgrade" : "Need Mana Dust");
  }
  SetActionGroup(upgradeBusy_, affordable);
  SetButtonEnabled(addButton, grade < maxGrade && grade + quantity < maxGrade);
  SetButtonEnabled(minusButton, quantity > 0);
  // Reset and salvage exclude each other: a core above grade 0 can be reset, one at grade 0
  // salvaged unless it is a favourite. An equipped core allows neither and shows the unequip
  // button in their place.
  SetActionGroup(resetBusy_, grade > 0 && !equipped);
  SetActionGroup(salvageBusy_, grade <= 0 && !equipped && !favourite);
  resetRoot->SetActive(grade > 0 && !equipped);
  salvageRoot->SetActive(!equipped);
  unequipRoot->SetActive(equipped);
  upgradeRoot->SetActive(true);
  manageButtonRoot->SetActive(true);
  RefreshUpgradeEffectPreview(grade, grade + quantity, hasTarget);
}

// A step that would pass the maximum is dropped whole, not cut down: with a maximum of 10, grade 8
// and 1 step picked, adding 5 changes nothing.
void ManaForgeController::AddQuantity(int quantity) {
  if (!selected_) return;
  if (selected_->grade + upgradeQuantity_ + quantity <= ZiboDatabaseHelper::GetMaxManaCoreGrade()) {
    upgradeQuantity_ += quantity;
  }
  RefreshButton();
}

void ManaForgeController::MinusQuantity(int quantity) {
  if (!selected_) return;
  upgradeQuantity_ = std::max(0, upgradeQuantity_ - quantity);
  RefreshButton();
}

void ManaForgeController::UpgradeItem() {
  if (!selected_) return;
  // Brings the quantity and the cost up to date before they are tested, as dust or grade may have
  // changed since the last draw.
  RefreshButton();
  const int grade = selected_->grade;
  const int maxGrade = ZiboDatabaseHelper::GetMaxManaCoreGrade();
  const int quantity = upgradeQuantity_;
  if (grade >= maxGrade || quantity <= 0 || grade + quantity > maxGrade || HeldDust() < totalManaDustRequired_) return;
  RunMutation("upgrade", selected_, quantity);
}

bool ManaForgeController::CanResetSelectedManaCore() {
  RefreshButton();
  return IsActive(selected_) && selected_->grade > 0 &&
         !ZiboSessionHelper::IsManaCoreBeingUsed(selected_->accountItemObj->id);
}

// Redraws the action area besides giving the answer. The favourite test comes first, so a
// favourite core that is also graded gets the message; a core refused for its grade or for being
// equipped gets none.
bool ManaForgeController::CanSalvageSelectedManaCore(bool showMessage) {
  RefreshButton();
  if (!IsActive(selected_)) return false;
  if (ManaCoreFavouriteHelper::IsFavourite(selected_->accountItemObj->id)) {
    if (showMessage) lobby->DisplayMessagePanel(FAVOURITE_LIMIT_TITLE, FAVOURITE_SALVAGE);
    return false;
  }
  return selected_->grade <= 0 && !ZiboSessionHelper::IsManaCoreBeingUsed(selected_->accountItemObj->id);
}

void ManaForgeController::ResetItem() {
  // Tested before the click, so a refused reset plays none, whereas SalvageItem clicks first and
  // may then show a message.
  if (!CanResetSelectedManaCore()) return;
  PlayClick();
  // Copied into the callback, so the request names the core that was chosen at the press.
  const Ref<ManaCoreObj> core = selected_;
  lobby->confirmationController->GetConfirmation(DestructiveConfirmationMessage, {this, [this, core] {
                                                                                    if (CanResetSelectedManaCore())
                                                                                      RunMutation("reset", core, 0);
                                                                                  }});
}

void ManaForgeController::SalvageItem() {
  if (!selected_) return;
  PlayClick();
  if (!CanSalvageSelectedManaCore(true)) return;
  const Ref<ManaCoreObj> core = selected_;
  lobby->confirmationController->GetConfirmation(DestructiveConfirmationMessage,
                                                 {this, [this, core] {
                                                    if (CanSalvageSelectedManaCore(true))
                                                      RunMutation("salvage", core, 0);
                                                  }});
}

// What was pressed, and for which core, travels with the request: the reply reads neither from the screen.
void ManaForgeController::RunMutation(std::string_view type, Ref<ManaCoreObj> core, int count) {
  const std::string accountId = ZiboSessionHelper::GetAccountWalletId();
  // The ids are copied into strings that the call lambdas hold by value, as those may run after
  // this function has returned.
  const std::string itemId = core->accountItemObj->id;
  constexpr Scope CHANGED = Scope::Header | Scope::Team | Scope::Items | Scope::Forge;
  // Capturing by reference holds here because run is called before the function returns; the
  // callbacks it passes on must not do so.
  const auto run = [&](auto reply, Handle<InlineBusyTarget> busy, auto call) {
    // The three mutations share one request key but bring their own reply member, busy button and
    // call. Show sets the quantity back to 0, so that steps already bought are not picked again:
    // grade 3 raised by 2 would otherwise preview 7.
    ServerAction(*lobby, this, ManaForgeMutationRequestKey, reply)
        .Touches(CHANGED)
        .Busy(busy)
        .Call(call)
        .WhenNoReply(MUTATION_FAILED)
        .Then([](const GenericItemResponse& answer) {
          LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(answer.data);
        })
        .ReloadItems([] {})  // A failed reload keeps the items as they were.
        .CloseKey()
        .Show([this] { upgradeQuantity_ = 0; })
        .Refresh(CHANGED)
        .Run();
  };
  // An unknown type sends nothing. The count matters to the upgrade alone; the others pass 0.
  if (type == "upgrade") {
    run(&APIHelper::upgradeItemResponse, upgradeBusy_,
        [accountId, itemId, count](const Callback& done) { APIHelper::UpgradeItem(accountId, itemId, count, done); });
  } else if (type == "reset") {
    run(&APIHelper::resetItemResponse, resetBusy_,
        [accountId, itemId](const Callback& done) { APIHelper::ResetItem(accountId, itemId, done); });
  } else if (type == "salvage") {
    run(&APIHelper::salvageItemResponse, salvageBusy_,
        [accountId, itemId](const Callback& done) { APIHelper::SalvageItem(accountId, itemId, done); });
  }
}

// Without a busy look: the teams are patched when the reply comes.
void ManaForgeController::AttemptRemoveEquip() {
  if (!IsActive(selected_)) return;
  // Holds the item rather than reading selected_ later, so a change of selection does not alter
  // what gets unequipped.
  const Ref<AccountItemObj> item = selected_->accountItemObj;
  lobby->confirmationController->GetConfirmation("Unequip this from all Teams?",
                                                 {this, [this, item] { RemoveEquip(item); }});
}

void ManaForgeController::RemoveEquip(Ref<AccountItemObj> item) {
  if (!item) return;
  constexpr Scope CHANGED = Scope::Team | Scope::Items | Scope::Forge;
  const GenericItemRequest request{
      {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .accountItemId = item->id}};
  ServerAction(*lobby, this, ManaForgeUnequipRequestKey, &APIHelper::removeEquipResponse)
      .WithoutClick()
      .Call(APIHelper::RemoveEquip, request)
      .Touches(CHANGED)
      .Then([item](const GenericItemResponse& reply) {
        // No item reload follows here, unlike in RunMutation; ApplyItemUnequipped makes the change
        // in the session from the item held.
        LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(reply.data);
        LobbyMutationHelper::ApplyItemUnequipped(item);
      })
      .Refresh(CHANGED)
      .Run();
}

}  // namespace wendle
