// The enchanting panel over the primal-core forge: the core, the kind of prime crystal to spend, the enchants that it
// may give with their chances, and the request. The server picks the enchant; one already there is replaced.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "data/records/equipment/primal_core.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/items/detail_rows.h"

namespace wendle {

class Label;
class Picture;
class PrimalForgeController;
class ZiboLobbyController;

class PrimalEnchantController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view PrimalEnchantRequestKey = "primal-enchant.mutation";
  static constexpr int ENCHANT_CRYSTAL_REQUIRED = 3;

  ZiboLobbyController* lobby = nullptr;
  PrimalForgeController* forge = nullptr;
  Node* panelRoot = nullptr;
  Picture* rankFrameImage = nullptr;
  Picture* coreImage = nullptr;
  Label* nameText = nullptr;
  Label* gradeText = nullptr;
  DetailRows effectRows;
  DetailRow enchantRow;
  Label* crystalNameText = nullptr;
  Picture* crystalImage = nullptr;
  Picture* crystalRankFrame = nullptr;
  Label* crystalQuantityText = nullptr;
  Node* enchantButton = nullptr;
  Node* enchantRows = nullptr;  // One "Enchant" each.

  Node* Panel() const override { return panelRoot; }
  void Hide() override { panelRoot->SetActive(false); }
  // The core and the crystals held, as the cache now has them.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Forge; }

  // The core is found again in the cache by its item's id whenever the panel draws it, so that after an enchant the
  // panel shows, and asks about, the enchant that the core now carries.
  void DisplayDirectPrimal(const std::string& accountItemId);
  void ClosePanel();
  void PrevPrimeCrystal();
  void NextPrimeCrystal();
  void AttemptEnchantItem();
  void DisplayEnchantInfoImage();

  int PrimeCrystalIndex() const { return primeCrystalIndex_; }
  Ref<PrimalCoreObj> Core() const;

 private:
  void OnCreated() override;
  void ChoosePrimeCrystal();
  void DrawCore();
  void DrawCrystal();
  void DrawEnchantList();

  std::string coreItemId_;
  std::vector<Ref<const ItemBaseObj>> primeCrystalBases_;
  int primeCrystalIndex_ = 0;
  Ref<const ItemBaseObj> selectedPrimeCrystal_;
  Handle<InlineBusyTarget> enchantBusy_;
};

// "PrimalEnchantPanel".
PrimalEnchantController& BuildPrimalEnchant(ZiboLobbyController& lobby);

}  // namespace wendle
