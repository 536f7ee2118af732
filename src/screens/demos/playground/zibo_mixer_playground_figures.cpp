/*
 * Builds creature figures and hangs them under one of two parents. A ready-made combo becomes a
 * small, slowed figure in a grid under the world root, and a creature built from fetched genes
 * becomes a single larger figure. Both routes ask the builder for a skeleton, stop without a
 * figure when it gives none, and then share one dressing step for rig, animation and accessories.
 * The builder pointer must not be null when either route is entered.
 */
#include <fmt/format.h>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/skeleton/world_rig_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "figure/dressing/accessory_controllers.h"
#include "figure/dressing/auto_blend_anim_controller.h"
#include "figure/dressing/mystic_id_controller.h"
#include "screens/demos/demo_kit.h"
#include "screens/demos/playground/zibo_mixer_playground.h"

namespace wendle {
namespace {

// Goes to the builder and also picks the parent in BuildFromGenes, so the built figure and the
// view that shows it agree.
constexpr bool USE_GRAPHIC = true;
constexpr std::array ACCESSORY_SLOTS = {"air", "ground", "cheek", "hip", "neck"};

constexpr float GRID_FIGURE_SCALE = 0.0018F;
constexpr float GRID_TIME_SCALE = 0.25F;
constexpr int GRID_ROWS = 6;
constexpr Vec2 GRID_ORIGIN{-7.9F, -4.8F};
constexpr Vec2 GRID_STEP{1.85F, 1.5F};
constexpr int SORTING_STEP = 10;

constexpr float FETCHED_FIGURE_SCALE = 0.017F;
constexpr Vec2 FETCHED_WORLD_POSITION{0, -2.4F};
constexpr Vec2 FETCHED_INTERFACE_POSITION{0, -260};
constexpr float FETCHED_INTERFACE_SCALE = 0.1F;

// A template because interface and world figures take the same steps with different controller
// types. SetRig comes first: the accessory step reads the scale from the rig.
template <typename MixLayers, typename Accessories>
void Dress(RigView& view, const Zibo2dBuilderResult& result) {
  view.SetRig(result.skeletonDataAsset);
  view.GetNode().Add<MixLayers>(view);
  view.Play(0, IDLE_ANIMATION, Repeat::Loop);
  MysticIdController::AddIfMystic(view, result.adultCombo);
  view.GetNode().AddChild("accessory").Add<Accessories>().Init(view.GetRig()->scale).EquipMarked(result.adultCombo);
}

}  // namespace

void ZiboMixerPlayground::RemoveFigures() {
  worldRoot->DestroyChildren();
  rootTF->DestroyChildren();
}

void ZiboMixerPlayground::AddComboFigure(const AdultCombo& combo, int index) {
  const auto colorVariant = static_cast<std::uint8_t>(ParseInt(ComboValue(combo, "colorVariant")).value_or(0));
  const Zibo2dBuilderResult result = builder_->BuildFigureAdultCombo(combo, colorVariant, GRID_FIGURE_SCALE, false);
  if (!result.skeletonDataAsset) return;

  // Whole-number division fills a column before starting the next. Index 8 is column 1, row 2, so
  // it stands at x = -7.9 + 1.85 = -6.05 and y = -4.8 + 2 * 1.5 = -1.8.
  const Vec2 cell{static_cast<float>(index / GRID_ROWS), static_cast<float>(index % GRID_ROWS)};
  WorldRigView& view = AddWorldFigure(result, GRID_ORIGIN + cell * GRID_STEP);
  view.SetSorting(view.SortingLayerName(), index * SORTING_STEP);
  view.Player().timeScale = GRID_TIME_SCALE;
  // Found because Dress has just added this controller to the "accessory" child; a world figure
  // dressed with another type would break the dereference.
  auto& accessories = *view.GetNode().FindInChildren<AccessoryController>();
  // An accessoryIdx_ of 1 gives 'a' and 3 gives 'c', so the first slot is then "air1a" or "air1c".
  const auto letter = static_cast<char>('a' - 1 + accessoryIdx_);
  for (const char* slot : ACCESSORY_SLOTS) accessories.Equip(fmt::format("{}1{}", slot, letter));
}

void ZiboMixerPlayground::BuildFromGenes(const std::string& id, const std::string& genes, FigureMeta meta) {
  if (genes.empty()) return Log::Info(fmt::format("[{}] genes not found!!!", id));
  // `meta` is this call's own copy, so the toggles and the slider change this build alone.
  if (fallbackDefaultToggle->IsOn()) meta[FALLBACK_DEFAULT_META_KEY] = "1";
  for (std::size_t index = 0; index < ZIBO_PART_TYPES.size(); ++index) {
    const std::string part = EnumName(ZIBO_PART_TYPES[index]);
    // With the toggle off no stage is written and one already in `meta` stands. The skin below is
    // written either way.
    if (customLVToggle->IsOn()) meta[fmt::format("{0}.stage", part)] = customPartToggles[index]->IsOn() ? "1" : "0";
    meta[fmt::format("{0}.skin", part)] = std::to_string(RoundToInt(customSkinSlider->Value()));
  }

  const Zibo2dBuilderResult result = builder_->BuildFigureFromGene(id, genes, meta, FETCHED_FIGURE_SCALE, USE_GRAPHIC);
  if (!result.skeletonDataAsset) return;
  if (USE_GRAPHIC) {
    AddInterfaceFigure(result);
  } else {
    AddWorldFigure(result, FETCHED_WORLD_POSITION).SetAttachment("shadow", "");
  }
}

void ZiboMixerPlayground::AddInterfaceFigure(const Zibo2dBuilderResult& result) {
  Node& node = rootTF->AddChild("DemoZibo").Anchor(Align::Center, FETCHED_INTERFACE_POSITION, {1, 1});
  auto& view = node.Scaled(FETCHED_INTERFACE_SCALE).Add<RigView>();
  view.SetMaterial(result.sharedGraphicMaterial);
  Dress<AutoBlendAnimGraphicController, AccessoryGraphicController>(view, result);
  for (const auto& [key, value] : result.adultCombo) Log::Info(fmt::format("{}={}", key, value));
}

WorldRigView& ZiboMixerPlayground::AddWorldFigure(const Zibo2dBuilderResult& result, Vec2 position) {
  // The position goes on the outer node and the view on its child. The view is returned so that
  // the grid can still set its sorting and speed.
  auto& view = AddWorldNode(*worldRoot, "DemoZibo", position).AddChild("Figure").Add<WorldRigView>();
  Dress<AutoBlendAnimController, AccessoryController>(view, result);
  return view;
}

}  // namespace wendle
