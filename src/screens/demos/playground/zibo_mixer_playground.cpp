/*
 * Runs the playground in two modes. With all creatures shown, the chosen tag picks a list of
 * combos from an asset, and a figure is added for each. In the other mode, Mix fetches one
 * creature by its id and builds it from the genes in the reply. Both modes remove the old figures
 * before they add new ones, and the animation controls act on whatever views are there.
 */
#include "screens/demos/playground/zibo_mixer_playground.h"

#include "api/api_helper.h"
#include "api/core/calls/transfer.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/input/input.h"
#include "engine/skeleton/rig_view.h"
#include "figure/mixer.h"
#include "figure/samples/json_lists.h"
#include "screens/demos/playground/creature_query.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr int LAST_ACCESSORY_KEY = 8;

}  // namespace

void ZiboMixerPlayground::OnStart() {
  // The world is still empty, so this call gets as far as `OnZiboTagChanged`, which removes
  // figures and stops because no combos are loaded. The controls are thus in order even if there
  // is no builder.
  ShowAllCreatures(true);
  RefreshSkinControls();
  Mixer::Init();
  builder_ = Mixer::Builder();
  if (!builder_) return;
  animationDropDown->SetOptions(builder_->MixerStuff().GetAnimatioNames(false));
  // Has to come before `OnZiboTagChanged`, which looks up the tag among the options set here.
  LoadCombos();
  OnZiboTagChanged();
}

void ZiboMixerPlayground::LoadCombos() {
  const Json root = Json::Parse(Mixer::Assets().Read(ResourceKind::Text, ziboCombosAsset));
  // Three levels deep: a tag leads to a list of combos, and a combo maps names to texts.
  ziboCombos_ = ReadEachMember(root["items"], [](const Json& combos) {
    return ReadEachItem(combos, [](const Json& combo) { return ReadEachMember(combo, ReadText); });
  });
  std::vector<std::string> tags;
  for (const auto& [tag, combos] : ziboCombos_) tags.push_back(tag);
  bodyDropDown->SetOptions(std::move(tags));
}

void ZiboMixerPlayground::OnUpdate() {
  for (int digit = 0; digit <= LAST_ACCESSORY_KEY; ++digit) {
    // Counts on `Digit0` to `Digit8` standing in a row in `Key`: digit 3 gives `Digit3`.
    if (!Input::KeyWentDown(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) continue;
    accessoryIdx_ = digit;
    // Ends the loop, so of several keys pressed in one frame the lowest digit counts.
    return OnZiboTagChanged();
  }
}

void ZiboMixerPlayground::OnZiboTagChanged() {
  RemoveFigures();
  if (ziboCombos_.empty()) return;
  const std::string& tag = bodyDropDown->Options().at(bodyDropDown->Value());
  for (int index = 0; const AdultCombo& combo : ziboCombos_.At(tag)) AddComboFigure(combo, index++);
}

void ZiboMixerPlayground::StepAnimation(int step) {
  PlayClick();
  const auto count = static_cast<int>(animationDropDown->Options().size());
  // Guards the remainder below against a division by zero.
  if (count == 0) return;
  // Adding the count keeps the sum from going negative: with 5 options, a step of -1 from 0 gives
  // (0 - 1 + 5) % 5 = 4, the last one.
  animationDropDown->SetValue((animationDropDown->Value() + step + count) % count);
  PlayChosenAnimation();
}

void ZiboMixerPlayground::PlayChosenAnimation() {
  const std::string& name = animationDropDown->Options().at(animationDropDown->Value());
  // The component sits on the scene's root, so this finds the figures of both modes.
  for (RigView* view : GetNode().FindAllInChildren<RigView>()) {
    // An accessory has only its own loop.
    if (view->GetRig()->FindMotion(name)) view->Play(0, name, Repeat::Loop);
  }
}

void ZiboMixerPlayground::ShowAllCreatures(bool showAll) {
  allZiboToggle->SetOn(showAll);
  customIdToggle->SetOn(!showAll);
  bodyDropDown->SetActive(showAll);
  accessoryHint->SetActive(showAll);
  ziboIdInputField->SetActive(!showAll);
  mixBtn->SetActive(!showAll);
  customSkinLayer->SetActive(!showAll);
  // A fetch has cleared the combos away.
  if (showAll && worldRoot->ChildCount() == 0) OnZiboTagChanged();
}

void ZiboMixerPlayground::RefreshSkinControls() {
  skinName->SetText(std::string("Skin: ").append(SKIN_NAMES.at(RoundToInt(customSkinSlider->Value()))));
  // The part switches can be used only while level 2 parts are chosen by hand.
  for (Toggle* toggle : customPartToggles) toggle->SetInteractable(customLVToggle->IsOn());
  status->SetText("Press Mix to apply.");
}

void ZiboMixerPlayground::OnMixButtonClicked() {
  PlayClick();
  // One fetch at a time: a click during a running one is ignored.
  if (allZiboToggle->IsOn() || isFetchingGenes_ || !builder_) return;
  const std::string& id = ziboIdInputField->Text();
  const auto query = MakeCreatureQuery(APIHelper::GetCreatureQueryUrl(), id);
  status->SetText(query ? "Fetching..." : "Enter a Zibo id.");
  if (query) StartRoutine(FetchGenes(id, *query));
}

// Takes the id and the query by value, because the routine goes on after the click handler has
// returned and its locals are gone.
Routine ZiboMixerPlayground::FetchGenes(std::string id, HttpRequest query) {
  isFetchingGenes_ = true;
  const HttpResponse response = co_await Exchange(query);
  // Cleared before the answer is looked at, so that a failed fetch also leaves the button ready
  // for another try.
  isFetchingGenes_ = false;
  if (response.outcome != HttpOutcome::Success || response.body.empty()) {
    status->SetText("The creature service did not answer.");
    co_return;
  }
  Log::Info(response.body);
  const QueriedCreature creature = ReadCreatureReply(response.body);
  status->SetText(creature.genes.empty() ? "No Zibo has that id." : "");
  // Comes after the checks, so the figures on show stay when the service does not answer.
  RemoveFigures();
  BuildFromGenes(id, creature.genes, creature.meta);
}

}  // namespace wendle
