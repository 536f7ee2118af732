// The result of a dojo challenge.
#include "base/format.h"
#include "battle/scene/results/end_panels.h"
#include "figure/zibo_mixer_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The master must not be null, since its name and mastery are read here. The owner's name comes
// from the player's own wallet, which is right only because the card is added solely on a victory.
void AddWonDojo(Node& content, const GymObj& gym, const Ref<Zibo>& master) {
  Node& card = AddPlate(content, "Dojo", Plate::Well).Height(230).AsRow({.spacing = 30, .padding = 14});
  Node& view =
      AddPicture(card, "Image", ResourceHelper::LoadDojoSprite(gym.image)).SetFit(PictureFit::Cover).Width(440);
  // The figure is a child of the picture, so it is placed against the picture's lower edge and
  // moves with it.
  AddFigure(view, "Master", 160).Anchor(Align::Bottom, {0, 10}).Show(master);

  Node& texts = AddColumn(card, "Texts", {.spacing = 4, .align = Align::Center}).Flex();
  const auto addLine = [&](std::string name, std::string_view text, const TextStyle& style) {
    AddLabel(texts, std::move(name), "", style).SetAlign(Align::Left).SetLiteralText(text);
  };
  addLine("Text_NewOwner", "Now held by", Type::NOTE);
  addLine("Text_Owner", ZiboSessionHelper::GetAccountWallet()->nickname, Type::Outlined(42, Palette::GOLD));
  addLine("Text_Master", master->name, Type::NUMBER);
  addLine("Text_Mastery", "Mastery " + FormatCount(master->mastery), Type::BODY);
}

}  // namespace

// A defeat reads neither the master nor the ZXP list, so only a victory needs a master. No retry
// control is made on either path, so the auto retry updates pass this page by.
void EndPanels::PrepareChallengeEndGame(bool isVictory, const GymObj& gym, const Ref<Zibo>& masterZibo,
                                        const std::vector<ZxpInfoObj>& zxpInfoList) {
  ResultPage& page = MakePage(isVictory ? "DojoVictoryPopup" : "DojoDefeatPopup", 1000);
  page.SetOutcome(isVictory);
  page.SetSubtitle(gym.name);
  if (isVictory) {
    AddWonDojo(page.Content(), gym, masterZibo);
    AddZxpRow(page.Content(), zxpInfoList);
  } else {
    AddParagraph(page.Content(), "Text_Description", "The trainer keeps the dojo.");
  }
}

}  // namespace wendle
