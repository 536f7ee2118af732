// The few calls from the hub, and between families of screens, that suit only one screen.
#pragma once

#include <optional>
#include <string>
#include "base/callback.h"
#include "engine/geometry.h"

namespace wendle {

struct ZiboPartExtDataObj;

// Where the quest guidance is to point: the rectangle of a control on the canvas, or none while it is not there.
using GuidanceTarget = CallbackOf<std::optional<Rect>& /*target*/>;

// What the team list is opened with. The list hands a pick, a new team and a rename back to the screen that opened it,
// and itself only moves and deletes teams.
struct TeamListOpening {
  Callback select;                                              // the picked team is then the session's selected team
  Callback create;                                              // none: the list offers no new team
  CallbackOf<int /*row*/, const std::string& /*name*/> rename;  // the row of the list, in its shown order
  std::string currentTeamId;                                    // marked, and offered no select button
  bool disableInvalid = false;                                  // an invalid team cannot be picked
};

// A hook that is not set does nothing. The family that offers a hook sets it in `app/`; the others only call it.
struct LobbyHooks {
  // Teams and creatures
  Callback refreshZiboCards;                                 // team editor
  CallbackOf<const std::string& /*ziboId*/> openZiboDetail;  // details of one roster creature, not selectable
  CallbackOf<int /*slot*/> openTeamSlotDetail;               // details of the default team, from one of its figures
  Callback initiateNextPartTraining;                         // part training, when no training gym is chosen
  CallbackOf<int& /*stage*/> readEvoLevelIndex;              // part training: the skill stage a result shows
  CallbackOf<const TeamListOpening&> openTeamList;           // team list popup, also for the arena's defence team
  Callback refreshTeamList;                                  // team list popup, while on show
  // The guidance's steps through equipping: a slot's equipment button, the panel's slots, a picker's first item and its
  // close button, the panel's back button, the editor's confirm button.
  GuidanceTarget guidanceFirstSelectedEquipmentTarget;
  GuidanceTarget guidanceFirstSelectedEquipmentTargetWithCompatibleMeta;
  GuidanceTarget guidanceConfirmTarget;
  GuidanceTarget guidancePrimalSlotTarget;
  GuidanceTarget guidanceMetaSlotTarget;
  GuidanceTarget guidanceManaCoreSlotTarget;
  GuidanceTarget guidanceEquipmentBackTarget;
  GuidanceTarget guidanceFirstEquippablePrimalTarget;
  GuidanceTarget guidanceFirstEquippableMetaTarget;
  GuidanceTarget guidancePrimalCloseTarget;
  GuidanceTarget guidanceMetaCloseTarget;
  // The guidance's steps through part training: a horn, and the train button.
  GuidanceTarget guidanceHornPartTarget;
  GuidanceTarget guidanceTrainButtonTarget;

  // Battle modes
  CallbackOf<int /*count*/> refreshAutoRetry;      // stage map
  CallbackOf<const std::string& /*id*/> showRaid;  // boss raids, on the return from an attack
  CallbackOf<bool& /*opened*/> tryOpenSparPicker;  // dojo challenge, which opens it when a dojo is selected
  // dojo: fills and shows the training result panel, from the part as it was before the training
  CallbackOf<const ZiboPartExtDataObj& /*before*/> showDojoResult;
  Callback openDojoSelection;  // dojo: the training selection, for the chosen target
  Callback populateDojoInfo;   // dojo: the mode select's counts
  // The guidance's steps into battle: the stage map's battle button, and the arena's ranked battle button.
  GuidanceTarget guidanceStageBattleTarget;
  GuidanceTarget guidanceRankedBattleTarget;

  // Forges, which the inventory hands items to
  Callback showEventMorph;     // scroll forge on the season's scroll, for the event scroll's button
  Callback displayForgePanel;  // meta-crystal forge
  CallbackOf<const std::string& /*accountItemId*/> displayDirectPrimal;  // primal-core forge on that core
  Callback displayTransfusion;                                           // transfusion
  Callback displayLabResearch;                                           // booster lab
  // The guidance's steps through the crystal forge (its craft tab, the first creature's crystal kind, the craft
  // button) and through the core forge (the first core to upgrade, the last to salvage, and their buttons).
  GuidanceTarget guidanceCraftTabTarget;
  CallbackOf<bool& /*selected*/> isGuidanceCraftTabSelected;
  GuidanceTarget guidanceCraftableMetaTargetForFirstTeamZibo;
  GuidanceTarget guidanceCraftButtonTarget;
  GuidanceTarget guidanceUpgradeablePrimalTarget;
  GuidanceTarget guidanceUpgradeButtonTarget;
  GuidanceTarget guidanceSalvageablePrimalTarget;
  GuidanceTarget guidanceSalvageButtonTarget;
  // The booster lab's button that activates an authority charm.
  GuidanceTarget guidanceAuthCharmActivateTarget;

  // Exploring: the scouting panel's empty slot, its scout and speed-scout buttons, a row's continue or explore
  // button, the map's harvest button, and the picker's first idle creature.
  GuidanceTarget guidanceEmptyScoutSlotSelectTarget;
  GuidanceTarget guidanceScoutButtonTarget;
  GuidanceTarget guidanceActiveSpeedScoutTarget;
  GuidanceTarget guidanceContinueOrExploreTarget;
  GuidanceTarget guidanceHarvestButtonTarget;
  GuidanceTarget guidanceFirstIdleZiboSelectTarget;

  // Progress
  CallbackOf<const std::string& /*key*/> startGuidance;  // quest guidance, from a Gem Quests row

  // Items and markets
  CallbackOf<bool /*wasOpen*/> refreshMarketBuy;  // marketplace
  Callback initializeMarketplaceSell;             // marketplace sell screen, after a forge change
  CallbackOf<const std::string& /*type*/, int /*maxQuantity*/> directShowOfferByType;  // shop's purchase popup
  // The guidance's steps through the inventory: the chest tab, a primal chest in the grid, and its open button.
  GuidanceTarget guidanceChestTabTarget;
  CallbackOf<bool& /*selected*/> isGuidanceChestTabSelected;
  GuidanceTarget guidancePrimalChestItemTarget;
  GuidanceTarget guidanceOpenChestButtonTarget;
};

}  // namespace wendle
