// The pray button: claims the daily blessing and counts down to the next.
#pragma once

#include <string>
#include <string_view>
#include "base/ref.h"
#include "lobby/hub_facet.h"

namespace wendle {

class FadeGroup;
class Label;
class Node;
class Picture;
struct GenericItemResponseData;

class DailyBlessing : private HubFacet {
 public:
  using HubFacet::HubFacet;

  Node* blessingButtonRoot = nullptr;
  FadeGroup* blessingButtonGroup = nullptr;
  Picture* blessingImage = nullptr;
  Label* blessingButtonText = nullptr;
  Label* blessingCountText = nullptr;
  std::string blessingEnabledSprite;
  std::string blessingDisabledSprite;

  void InitiateReceiveBlessing();
  void RefreshReceiveBlessingButton();
  void SetBlessingBusy(bool busy);
  // The shards and the items that the blessing paid, each in its slot.
  void DisplayBlessingObtained(const GenericItemResponseData& gained);

 protected:
  void TickBlessingCountdown();

 private:
  void DrawPrayButton(bool available, std::string_view text);

  bool blessingCooldown_ = false;
};

}  // namespace wendle
