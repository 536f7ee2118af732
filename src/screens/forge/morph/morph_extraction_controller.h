// The card beside spirit morph that takes a morph back off the selected part, as its morph scroll, for one spirit
// scroll and 200000 shards. After a success the whole account is loaded anew.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "data/records/replies/creature_replies.h"
#include "data/records/requests/forge_requests.h"
#include "engine/nodes/component.h"

namespace wendle {

class InlineBusyTarget;
class Label;
class Picture;
class SpiritMorphController;

class MorphExtractionController final : public Component {
 public:
  // The busy looks of its buttons, which the layout asks for once the buttons exist.
  void PrepareBusyLooks();

  static constexpr std::string_view RequestKey = "spirit-morph.mutation";
  static constexpr int SpiritScrollCost = 1;

  SpiritMorphController* spiritMorph = nullptr;
  Node* cardRoot = nullptr;
  Picture* scrollFrameImage = nullptr;
  Picture* scrollImage = nullptr;
  Label* itemNameText = nullptr;
  Label* spiritScrollText = nullptr;
  Label* shardText = nullptr;
  Node* extractButton = nullptr;
  Node* infoButton = nullptr;

  void Refresh();
  void InitiateExtraction();
  void Submit();
  void CancelConfirmation();
  void ShowScrollInfo();

  const std::string& UnavailableReason() const { return unavailableReason_; }
  bool IsSubmitting() const { return submitting_; }

 private:
  void ShowExtracted(const Ref<GenericItemResponseData>& obtained);
  void FinishAfterReload();
  bool CanExtract() const;

  std::optional<ExtractMorphPartRequest> pending_;
  bool confirming_ = false;
  bool submitting_ = false;
  Handle<InlineBusyTarget> busyTarget_;
  Ref<const ItemBaseObj> previewItem_;
  std::string previewSkillName_;
  std::string unavailableReason_;
  bool accountSignedIn_ = false;
};

// "ExtractionCard", with "Button_Extract".
MorphExtractionController& BuildMorphExtraction(Node& parent, SpiritMorphController& spiritMorph);

}  // namespace wendle
