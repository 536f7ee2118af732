// Which controls each quest's guidance points at, in order. Every target is looked for afresh whenever the overlay
// needs it, so a step sees the screens as they are at that moment.
#include <algorithm>
#include <cctype>

#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/guidance/quest_guidance_controller.h"
#include "widgets/popups/confirmation_controller.h"

namespace wendle {
namespace {

using Step = QuestGuidanceController::GuidanceStep;
using HookField = GuidanceTarget LobbyHooks::*;
using TestField = CallbackOf<bool&> LobbyHooks::*;

// Compares two keys without regard to letter case. Different lengths are unequal, so "dojo"
// matches "Dojo" but not "dojo2".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is defined only for values of unsigned char and EOF. A plain char above 127 may be
    // negative, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// Keys are matched exactly here, so "Dojo" misses the "dojo" chain and can succeed only through a
// binding in ResolveSingleTarget. The steps capture this controller by raw pointer and must not be
// run after it is gone.
std::shared_ptr<const QuestGuidanceController::Steps> QuestGuidanceController::ResolveGuidanceSteps(
    const std::string& ctaTarget) {
  if (ctaTarget.empty()) return nullptr;
  // A button of the lobby itself.
  const auto hub = [this](std::string_view name) {
    // The name is captured as a view, not copied. That holds because each caller passes a string
    // literal, while a temporary string would be gone before the step runs.
    return Step{[this, name]() -> Node* {
      return lobbyController ? FindDeepChild(lobbyController->safeArea, name, false) : nullptr;
    }};
  };
  const auto named = [this](std::string_view name) { return Step{[this, name] { return FindNamedRect(name); }}; };
  // A control of the screen that the previous press opened, through its hook.
  const auto hooked = [this](HookField field, TestField isComplete = nullptr) {
    // The step keeps only which hook to read. The hook itself is read from the lobby at each call,
    // so one that a screen sets after the guidance began is still found.
    Step step{[this, field]() -> Node* {
      return lobbyController ? FindHookedTarget(lobbyController->hooks.*field) : nullptr;
    }};
    // Without a test field IsComplete stays empty, which callers check before they call it.
    if (isComplete) {
      step.IsComplete = [this, isComplete] {
        // The hook answers by writing to the reference. Starting from false means that a missing
        // lobby leaves the step open instead of skipping it.
        bool complete = false;
        if (lobbyController) (lobbyController->hooks.*isComplete)(complete);
        return complete;
      };
    }
    return step;
  };

  using H = LobbyHooks;
  if (ctaTarget == "wild_hunt") return MakeSteps({hub("Button_WildHunt"), hooked(&H::guidanceStageBattleTarget)});
  if (ctaTarget == "dojo") return MakeSteps({hub("Button_Dojo"), named("ButtonChallengeDojo")});
  if (ctaTarget == "arena") return MakeSteps({hub("Button_Arena"), hooked(&H::guidanceRankedBattleTarget)});
  if (ctaTarget == "train_skill") {
    return MakeSteps({hub("Button_Training"), named("ButtonSkillTraining"), hooked(&H::guidanceHornPartTarget),
                      hooked(&H::guidanceTrainButtonTarget)});
  }
  if (ctaTarget == "laboratory" || ctaTarget == "laboratory_autobattle") {
    return MakeSteps(
        {hub("Button_Laboratory"), named("ButtonLabResearch"), hooked(&H::guidanceAuthCharmActivateTarget)});
  }
  if (ctaTarget == "inventory_chest") {
    // The tab step carries a test, so a tab that is already selected is passed over: the index
    // goes from 1 to 2 without a press.
    return MakeSteps({hub("Button_Inventory"), hooked(&H::guidanceChestTabTarget, &H::isGuidanceChestTabSelected),
                      hooked(&H::guidancePrimalChestItemTarget), hooked(&H::guidanceOpenChestButtonTarget)});
  }
  if (ctaTarget == "meta_forge_craft") {
    return MakeSteps({hub("Button_Forge"), named("ButtonMeta"),
                      hooked(&H::guidanceCraftTabTarget, &H::isGuidanceCraftTabSelected),
                      hooked(&H::guidanceCraftableMetaTargetForFirstTeamZibo), hooked(&H::guidanceCraftButtonTarget)});
  }
  if (ctaTarget == "primal_forge_upgrade") {
    return MakeSteps({hub("Button_Forge"), named("ButtonPrimal"), hooked(&H::guidanceUpgradeablePrimalTarget),
                      hooked(&H::guidanceUpgradeButtonTarget)});
  }
  if (ctaTarget == "primal_forge_salvage") {
    return MakeSteps({hub("Button_Forge"), named("ButtonPrimal"), hooked(&H::guidanceSalvageablePrimalTarget),
                      hooked(&H::guidanceSalvageButtonTarget)});
  }
  // Picking the item does not end this chain. The close, back and confirm controls follow as steps
  // of their own, so it finishes at index 6.
  if (ctaTarget == "edit_team_equip_primal") {
    return MakeSteps({hub("Button_Team"), hooked(&H::guidanceFirstSelectedEquipmentTarget),
                      hooked(&H::guidancePrimalSlotTarget), hooked(&H::guidanceFirstEquippablePrimalTarget),
                      hooked(&H::guidancePrimalCloseTarget), hooked(&H::guidanceEquipmentBackTarget),
                      hooked(&H::guidanceConfirmTarget)});
  }
  // Has the shape of the primal chain, but its first equipment target is the one with a compatible
  // meta, so that the later meta steps have something to point at.
  if (ctaTarget == "edit_team_equip_meta") {
    return MakeSteps({hub("Button_Team"), hooked(&H::guidanceFirstSelectedEquipmentTargetWithCompatibleMeta),
                      hooked(&H::guidanceMetaSlotTarget), hooked(&H::guidanceFirstEquippableMetaTarget),
                      hooked(&H::guidanceMetaCloseTarget), hooked(&H::guidanceEquipmentBackTarget),
                      hooked(&H::guidanceConfirmTarget)});
  }
  if (ctaTarget == "explore_scout") {
    return MakeSteps({hub("Button_WildDiscovery"), hooked(&H::guidanceEmptyScoutSlotSelectTarget),
                      hooked(&H::guidanceFirstIdleZiboSelectTarget), hooked(&H::guidanceScoutButtonTarget)});
  }
  if (ctaTarget == "explore_speedup") {
    Step speedUp = hooked(&H::guidanceActiveSpeedScoutTarget);
    // An open confirmation completes this step, whether or not the press was seen by the listener.
    // The last step then looks for the popup's yes button.
    speedUp.IsComplete = [this] { return IsSpeedUpConfirmationVisible(); };
    return MakeSteps({hub("Button_WildDiscovery"), speedUp, Step{[this] { return GetConfirmationYesTarget(); }}});
  }
  if (ctaTarget == "explore_harvest") {
    return MakeSteps({hub("Button_WildDiscovery"), hooked(&H::guidanceContinueOrExploreTarget)});
  }

  // One control, found once now.
  Node* single = ResolveSingleTarget(ctaTarget);
  // No control means no steps, and StartGuidance then returns false without showing a message.
  if (!single) return nullptr;
  // Held by handle, not by pointer, because the control may be destroyed while the guidance runs.
  // The step then yields null and does not search for a replacement.
  const Handle<Node> target = single;
  return MakeSteps({Step{[target] { return target.Get(); }}});
}

// Bindings come first, so they override the built-in keys below. The first binding in list order
// with a live target wins; one whose target is gone is passed over and a later duplicate can still
// match.
Node* QuestGuidanceController::ResolveSingleTarget(const std::string& ctaTarget) {
  if (ctaTarget.empty()) return nullptr;
  for (const QuestGuidanceTargetBinding& binding : targetBindings) {
    if (!binding.ctaTarget.empty() && EqualsIgnoringCase(binding.ctaTarget, ctaTarget) && binding.target) {
      return binding.target.Get();
    }
  }
  // Bindings work without a lobby, but the lambda below reads the lobby unchecked, so this return
  // must stay ahead of its calls.
  if (!lobbyController) return nullptr;
  const auto hub = [this](std::string_view name) { return FindDeepChild(lobbyController->safeArea, name, false); };
  if (ctaTarget == "edit_team") return hub("Button_Team");
  if (ctaTarget == "primal_forge" || ctaTarget == "meta_forge") return hub("Button_Forge");
  if (ctaTarget == "explore") return hub("Button_WildDiscovery");
  if (ctaTarget == "ismere_blessing") {
    return lobbyController->blessingButtonRoot ? lobbyController->blessingButtonRoot : hub("Button_Pray");
  }
  return nullptr;
}

// Prefers the button named by the lobby's confirmation controller, and takes it only when it is
// active. Otherwise two spellings of the name are searched among active controls. Null means that
// no such button is shown yet, and AdvanceToStep then tries again on the next frame.
Node* QuestGuidanceController::GetConfirmationYesTarget() const {
  if (lobbyController && lobbyController->confirmationController) {
    Node* yes = lobbyController->confirmationController->GetGuidanceYesTarget();
    if (yes && yes->IsActiveInHierarchy()) return yes;
  }
  if (Node* yes = FindActiveNamedRect("Button_Yes")) return yes;
  return FindActiveNamedRect("ButtonYes");
}

bool QuestGuidanceController::IsSpeedUpConfirmationVisible() const {
  if (lobbyController && lobbyController->confirmationController &&
      lobbyController->confirmationController->IsGuidanceVisible()) {
    return true;
  }
  // Catches a confirmation that the lobby's controller does not report as visible, or one shown
  // while there is no such controller.
  return FindActiveNamedRect("PopupConfirmation") != nullptr;
}

}  // namespace wendle
