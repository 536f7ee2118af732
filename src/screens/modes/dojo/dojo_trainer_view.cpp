/*
 * Fills the trainer view's nodes from a dojo record. The methods are const because they change the
 * nodes pointed to, never the pointers. Figure and texts, parts, stars, primal core and enchant
 * are separate calls, so each panel shows just what it needs.
 */
#include "screens/modes/dojo/dojo_trainer_view.h"

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/dojo/gym.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "session/resource_helper.h"

namespace wendle {
namespace {

constexpr std::string_view DEFAULT_SKILLS = "00:00:00:00:00:00";

// The literal text "null" counts as no value too, so it is never used as a key for a lookup.
bool IsBlank(const std::string& text) { return text.empty() || text == "null"; }

// An affinity other than these three gives an empty path, which ShowTrainer does not set.
std::string AffinitySprite(ZiboGemType affinity) {
  switch (affinity) {
    case ZiboGemType::Moon: return "Gems/Moon";
    case ZiboGemType::Sun: return "Gems/Sun";
    case ZiboGemType::Star: return "Gems/Star";
    default: return "";
  }
}

}  // namespace

std::string TrainerSkillOf(const GymObj& gym) {
  return IsBlank(gym.trainerSkill) ? std::string(DEFAULT_SKILLS) : gym.trainerSkill;
}

// Empty in three cases: the dojo names no effect, the catalogue has no core for it, or the core
// has no base to take the name from.
std::string TrainerPrimalSprite(const GymObj& gym) {
  if (IsBlank(gym.gymTrainerPrimalEffectId)) return "";
  const Ref<PrimalCoreObj> core = ZiboDatabaseHelper::GetPrimalCoreFromEffectBaseId(gym.gymTrainerPrimalEffectId);
  if (!core || !core->primalCoreBase) return "";
  return ResourceHelper::LoadPrimalSprite(core->primalCoreBase->name);
}

void ShowTrainerPrimal(Picture& image, const GymObj& gym) {
  const std::string sprite = TrainerPrimalSprite(gym);
  if (!sprite.empty()) image.SetPath(sprite);
  image.GetNode().SetActive(!sprite.empty());
}

// Hides and blanks the enchant first and shows it only as the last step, so every early return
// leaves it hidden. A null dojo is allowed and simply clears it.
void ShowTrainerEnchant(const DojoTrainerView& view, const GymObj* gym) {
  view.primalEnchantRoot->SetActive(false);
  view.primalEnchantText->SetText("");
  if (!gym || IsBlank(gym->trainerPrimalEnchantKey)) return;
  const Ref<const PrimalEnchantBaseObj> enchant =
      ZiboDatabaseHelper::GetPrimalEnchantBasesByUniqueKey(gym->trainerPrimalEnchantKey);
  if (!enchant) return;
  const std::string sprite = ResourceHelper::LoadEnchantSprite(enchant->type);
  if (sprite.empty()) return;
  view.primalEnchantImage->SetPath(sprite);
  view.primalEnchantText->SetText(Format("{0}", enchant->factor));
  view.primalEnchantRoot->SetActive(true);
}

void DojoTrainerView::ShowTrainer(const GymObj& gym) const {
  const Ref<Zibo>& trainer = gym.trainer;
  trainerMixer->GetNode().SetActive(static_cast<bool>(trainer));
  if (!trainer) {
    // The spirit grade and mastery labels are null in a view built with stars, hence the test here
    // and on the two labels below.
    for (Label* text : {nameText, levelText, spiritGradeText, masteryText}) {
      if (text) text->SetText("");
    }
    for (const PartRow& row : parts) row.root->SetActive(false);
    return;
  }
  trainerMixer->Show(trainer);
  if (trainer->ziboBase) {
    classImage->SetPath(trainer->ziboBase->classSprite);
    if (const std::string affinity = AffinitySprite(trainer->ziboBase->baseAffinity); !affinity.empty())
      affinityImage->SetPath(affinity);
  }
  nameText->SetText(trainer->name);
  levelText->SetText(FormatCount(trainer->level));
  if (spiritGradeText) spiritGradeText->SetText(FormatCount(trainer->spiritGrade));
  if (masteryText) masteryText->SetText(FormatCount(trainer->mastery));
}

// Only turns a row on; ShowTrainer turns all rows off when there is no trainer. An index of 6 or
// more throws from at().
void DojoTrainerView::ShowPart(std::size_t index, const std::string& image, const std::string& name, int level) const {
  const PartRow& row = parts.at(index);
  row.root->SetActive(true);
  row.image->SetPath(image);
  row.nameText->SetText(name);
  row.levelText->SetText("Lv " + FormatCount(level));
}

void DojoTrainerView::Show(bool shown) const {
  root->SetActive(shown);
  choosePrompt->SetActive(!shown);
}

// Grade 2 lights stars 0 and 1; 0 or less lights none, 4 or more all. The index is cast to int
// because a negative grade compared as unsigned would light every star.
void DojoTrainerView::ShowStars(int grade) const {
  for (std::size_t i = 0; i < STAR_COUNT; ++i) {
    if (stars[i]) stars[i]->SetPath(static_cast<int>(i) < grade ? "Icons/StarOn" : "Icons/StarOff");
  }
}

}  // namespace wendle
