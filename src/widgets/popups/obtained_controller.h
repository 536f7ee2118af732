// The popup that shows what an action earned. Fill it, either slot by slot or from a whole reward, then open it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/node.h"

namespace wendle {

class Label;
class ObtainedNodeController;
class Picture;
class ScrollView;
class ZiboMixerController;
struct GenericItemResponseData;
struct ItemBaseMetadataObj;
struct ItemBaseObj;
struct MarketplaceItemObj;
struct PrimalEnchantBaseObj;
struct ProfileIconBaseObj;
struct ProgressionRewardBundleObj;
struct Zibo;

// Shows a reward in one of two views, a row of fixed slots or a scrolling list. The public
// pointers are set by BuildObtained and followed unchecked, so no method may be called before they
// are all in place.
class ObtainedController final : public Component {
 public:
  // Three kinds with four slots each make a row of up to twelve.
  static constexpr int SLOTS_PER_KIND = 4;

  // The slot structs point into the node tree and own nothing.
  struct ItemSlot {
    Node* itemRoot;
    Picture* itemImage;
    Label* itemQuantityText;
  };
  struct ZiboSlot {
    Node* ziboRoot;
    ZiboMixerController* ziboMixer;
    Label* ziboDescText;
  };
  // Unlike an item slot, this one has a frame that follows the rank, and a name.
  struct EquipSlot {
    Node* equipRoot;
    Picture* equipRankFrame;
    Picture* equipImage;
    Label* equipNameText;
    Label* equipGradeText;
    // Off after a reset, and turned on only by ActivateShine.
    Node* equipShineRoot;
  };

  Node* obtainedPanel = nullptr;
  Label* obtainedTitleText = nullptr;
  std::vector<ItemSlot> itemSlots;
  std::vector<ZiboSlot> ziboSlots;
  std::vector<EquipSlot> equipSlots;
  // The node of `additionalText` itself, so switching it off hides the text.
  Node* additionalRoot = nullptr;
  Label* additionalText = nullptr;
  // The slot view. Its width is the limit that `slotRow` is scaled down to fit.
  Node* normalItemListRoot = nullptr;
  Node* slotRow = nullptr;
  ScrollView* scrollItemListRoot = nullptr;
  // These two are used as picture paths directly, where the other amounts look theirs up by name.
  std::string dojoPointSprite;
  std::string honorCoreSprite;

  // `Display` and `Close` click; `Show` and `Hide` are silent.
  void DisplayObtainedPanel();
  void ShowObtainedPanel();
  void CloseObtainedPanel();
  void HideObtainedPanel();

  // Clears both views, the extra line and the title, but neither opens nor hides the panel.
  void ResetObtainedList();
  void SetTitle(std::string_view title);
  void ActivateShine();

  // Each fills the next free slot of its kind. What finds none is counted on the extra line.
  void SetItemsObtained(const Ref<const ItemBaseObj>& item, int quantity);
  // Shows `text` where the count would stand.
  void SetItemsObtained(const Ref<const ItemBaseObj>& item, std::string_view text);
  void SetItemMetadataObtained(const ItemBaseMetadataObj& metadata);
  void SetGemObtained(int quantity) { SetAmountObtained("Gem", quantity); }
  void SetShardObtained(int quantity) { SetAmountObtained("Shard", quantity); }
  void SetEnergyObtained(int quantity) { SetAmountObtained("Energy", quantity); }
  void SetSeasonPointObtained(int quantity) { SetAmountObtained("SeasonPoint", quantity); }
  void SetValorObtained(int quantity) { SetAmountObtained("Valor", quantity); }
  void SetDojoPointObtained(int quantity);
  void SetHonorCoreObtained(int quantity);
  void SetProfileIconObtained(const ProfileIconBaseObj& icon);
  void SetZiboLevelObtained(const Ref<Zibo>& zibo, std::string_view text);
  void SetEquipObtained(const Ref<const ItemBaseObj>& item, std::string_view gradeValue);
  void SetEnchantObtained(const PrimalEnchantBaseObj& primalEnchantBase);
  // Writes the extra line directly and takes no slot.
  void SetAdditionalObtained(int quantity);

  // These reset the popup first.
  void SetMarketplaceItemSale(const MarketplaceItemObj& marketplaceItem);
  void SetMarketplaceItemBid(const MarketplaceItemObj& marketplaceItem, int price);
  // Sorts the reward's items by rank, in place.
  void SetObtainedList(const Ref<GenericItemResponseData>& data);
  // Fills the list, leaving out rewards whose quantity is not above zero, and sets its own title.
  // The caller opens the popup.
  void SetProgressionRewardList(const std::vector<ProgressionRewardBundleObj>& rewardList);

 private:
  void OnLateUpdate() override;

  // Defined in obtained_controller.cpp, so code elsewhere cannot instantiate it and must go
  // through the setters.
  template <class Slot>
  const Slot* NextSlot(const std::vector<Slot>& slots, std::size_t& index);
  void SetAmountObtained(std::string_view spriteName, int quantity);
  void FillItemSlot(std::string_view sprite, std::string_view text);
  void FillEquipSlot(int rank, std::string_view sprite, std::string_view name, std::string_view grade);
  void ShowSlots();

  // These three serve the scrolling list and touch neither the slots nor their indices.
  ObtainedNodeController& AddNode();
  void AddAmountNode(std::string_view spriteName, std::string_view name, int amount);
  void ShowList();

  // Each index is the number of slots of its kind in use, from 0 to the size of its vector, and so
  // also the next one to fill.
  std::size_t obtainedItemIndex_ = 0;
  std::size_t obtainedZiboIndex_ = 0;
  std::size_t obtainedEquipIndex_ = 0;
  // Rewards of all kinds that found no slot since the last reset.
  int withoutSlot_ = 0;
};

// "ObtainedPopup", closed by "Button_Ok".
ObtainedController& BuildObtained(Node& parent);

}  // namespace wendle
