/*
 * Builds the playground's scene and hands its controls to the `ZiboMixerPlayground` component on
 * the root. The toolbar chooses between ready-made creatures and one fetched by id, and steps
 * through animations; the panel on the left holds the skin options. Changes in the controls call
 * back into the component, which reads the current values from the pointers stored here. These
 * have to be filled in before the component starts.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "figure/mixer.h"
#include "screens/demos/demo_kit.h"
#include "screens/demos/demo_scenes.h"
#include "screens/demos/playground/zibo_mixer_playground.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr int MAX_ID_LENGTH = 12;

Toggle& AddLabelledSwitch(Node& parent, const std::string& name, std::string_view caption) {
  Node& row = AddRow(parent, name, {.spacing = Measure::SMALL_GAP, .padding = {0, 0, Measure::SMALL_GAP, 0}})
                  .Height(Measure::CONTROL_HEIGHT);
  Toggle& toggle = AddSwitch(row, "Toggle_" + name);
  AddLabel(row, "Text", caption, Type::NUMBER).SetAlign(Align::Left);
  return toggle;
}

void BuildToolbar(Node& parent, ZiboMixerPlayground& playground) {
  auto& bar = AddPlate(parent, "Toolbar", Plate::Card).Dock(Edge::Top, 116, {0, 16});
  bar.AsRow({.spacing = Measure::SMALL_GAP, .padding = {20, 0}});
  AddDemoBackButton(bar);
  playground.allZiboToggle = &AddLabelledSwitch(bar, "All", "All");
  // The two switches act as opposites: this one passes its state on as it is, the other one
  // inverted. Turning "By id" off therefore calls `ShowAllCreatures(true)`.
  playground.allZiboToggle->changed.Add(&playground, &ZiboMixerPlayground::ShowAllCreatures);
  playground.customIdToggle = &AddLabelledSwitch(bar, "ById", "By id");
  playground.customIdToggle->changed.Add(&playground, [&](bool on) { playground.ShowAllCreatures(!on); });

  playground.bodyDropDown = &AddDropdown(bar, "Dropdown_Body").Width(420);
  // The index is dropped, because the handler reads the dropdown itself.
  playground.bodyDropDown->changed.Add(&playground, [&](int) { playground.OnZiboTagChanged(); });
  playground.ziboIdInputField = &AddInput(bar, "Input_Id", "Zibo id").Width(250);
  // Keeps typed ids to digits, which is what `MakeCreatureQuery` demands.
  playground.ziboIdInputField->SetFilter(TextFilter::Digits).SetMaxLength(MAX_ID_LENGTH);
  playground.mixBtn =
      &AddTextButton(bar, "Button_Mix", "Mix", Tone::Main, HANDLER(playground, OnMixButtonClicked)).Sized(158, 80);

  // Takes up the free width and so pushes the animation controls to the far end of the bar.
  AddSpacer(bar);
  playground.leftAnimBtn =
      &AddIconButton(bar, "Button_Left", "Icons/ArrowLeft", Tone::Other, HANDLER(playground, StepAnimation, -1));
  playground.animationDropDown = &AddDropdown(bar, "Dropdown_Animation").Width(500);
  playground.animationDropDown->changed.Add(&playground, [&](int) { playground.PlayChosenAnimation(); });
  playground.rightAnimBtn =
      &AddIconButton(bar, "Button_Right", "Icons/ArrowRight", Tone::Other, HANDLER(playground, StepAnimation, 1));
}

void BuildSkinPanel(Node& parent, ZiboMixerPlayground& playground) {
  Node& panel = AddPlate(parent, "SkinPanel", Plate::Window).Anchor(Align::Left, {0, -66}, {540, 900});
  // The layer is the whole panel, so `ShowAllCreatures` hides the slider, the switches and the
  // status line in one go.
  playground.customSkinLayer = &panel.AsColumn({.spacing = Measure::SMALL_GAP, .padding = {56, 40}});
  playground.skinName = &AddLabel(panel, "Text_Skin", "", Type::HEADING).Height(56);
  playground.customSkinSlider = &AddSlider(panel, "Slider_Skin").WholeNumbers();
  // The value serves as an index into `SKIN_NAMES`, hence the last step is the size less one.
  playground.customSkinSlider->SetRange(0, ZiboMixerPlayground::SKIN_NAMES.size() - 1);
  playground.customSkinSlider->changed.Add(&playground, [&](float) { playground.RefreshSkinControls(); });
  // Adds a switch that refreshes the controls when it changes. The inner handler outlives this
  // function, so it captures the component alone and none of the locals here.
  const auto addOption = [&](Node& column, const std::string& name, std::string_view caption) {
    Toggle& toggle = AddLabelledSwitch(column, name, caption);
    toggle.changed.Add(&playground, [&playground](bool) { playground.RefreshSkinControls(); });
    return &toggle;
  };
  playground.fallbackDefaultToggle = &addOption(panel, "Fallback", "Fall back to normal")->SetOn(true);
  playground.customLVToggle = addOption(panel, "CustomLevel", "Choose level 2 parts");

  Node& parts = AddColumn(panel, "Parts", {.spacing = Measure::SMALL_GAP, .padding = {48, 0}});
  // One index serves both arrays, so the switch at a position belongs to the part type at the same
  // position. The caption is the enum's name with a capital: "wing" would become "Wing".
  for (std::size_t index = 0; index < ZIBO_PART_TYPES.size(); ++index) {
    const std::string word = EnumName(ZIBO_PART_TYPES[index]);
    const std::string caption = ToUpper(word.substr(0, 1)) + word.substr(1);
    playground.customPartToggles[index] = addOption(parts, caption, caption);
  }
  playground.status = &AddLabel(panel, "Text_Status", "", Type::NOTE).Flex();
}

}  // namespace

void BuildPlaygroundScene(Node& root) {
  // Comes first because the builders below store their controls in it.
  auto& playground = root.Add<ZiboMixerPlayground>();
  // Only the name of the asset; `LoadCombos` reads it when the scene starts.
  playground.ziboCombosAsset = fmt::format("{}/demo-combos", Mixer::StuffName);
  AddBackdrop(root, DEMO_BACKDROP).SetColor(Palette::MUTED);
  // Parent of the ready-made creatures. `ShowAllCreatures` counts its children to see whether they
  // have to be built again.
  playground.worldRoot = &AddWorldNode(root, "World", {0.5F, 0});
  // The fetched figure is small and hangs far below its parent: this enlarges it and stands it beside the panel.
  playground.rootTF = &root.AddChild("Interface").Anchor(Align::Center, {260, 1180}, {0, 0}).Scaled(6);
  Node& safeArea = AddSafeArea(root);
  BuildToolbar(safeArea, playground);
  BuildSkinPanel(safeArea, playground);
  playground.accessoryHint =
      &AddLabel(safeArea, "Text_Keys", "Keys 1 to 8 change the accessories; 0 takes them off", Type::Outlined(26))
           .Dock(Edge::Bottom, 40);
}

}  // namespace wendle
