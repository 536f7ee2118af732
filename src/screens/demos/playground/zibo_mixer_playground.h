// Shows ready-made combos side by side, or one creature fetched by its id, in any animation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "figure/library/zibo_2d_builder.h"
#include "platform/http.h"

namespace wendle {

class Button;
class Dropdown;
class Label;
class Slider;
class TextField;
class Toggle;
class WorldRigView;

class ZiboMixerPlayground : public Component {
 public:
  // By skin number. A skin changes some parts only: the others show the fallback, or nothing.
  static constexpr std::array<std::string_view, 14> SKIN_NAMES = {"Normal",  "Mystic", "Frosty", "Summer",  "Nightmare",
                                                                  "Spring",  "Autumn", "Winter", "Festive", "Royal",
                                                                  "Crystal", "Golden", "Shadow", "Starlit"};

  void OnZiboTagChanged();
  void StepAnimation(int step);
  void PlayChosenAnimation();
  void ShowAllCreatures(bool showAll);
  void RefreshSkinControls();
  void OnMixButtonClicked();

  Button* mixBtn = nullptr;
  Node* customSkinLayer = nullptr;
  Button* leftAnimBtn = nullptr;
  Button* rightAnimBtn = nullptr;
  Dropdown* animationDropDown = nullptr;
  TextField* ziboIdInputField = nullptr;
  Dropdown* bodyDropDown = nullptr;
  Toggle* allZiboToggle = nullptr;
  Toggle* customIdToggle = nullptr;
  Toggle* fallbackDefaultToggle = nullptr;
  Label* skinName = nullptr;
  Slider* customSkinSlider = nullptr;
  Toggle* customLVToggle = nullptr;
  std::array<Toggle*, ZIBO_PART_TYPES.size()> customPartToggles{};
  Label* status = nullptr;
  Label* accessoryHint = nullptr;
  Node* rootTF = nullptr;     // The parent of interface figures.
  Node* worldRoot = nullptr;  // The parent of world figures.
  std::string ziboCombosAsset;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void LoadCombos();
  void RemoveFigures();
  void AddComboFigure(const AdultCombo& combo, int index);
  Routine FetchGenes(std::string id, HttpRequest query);
  void BuildFromGenes(const std::string& id, const std::string& genes, FigureMeta meta);
  void AddInterfaceFigure(const Zibo2dBuilderResult& result);
  WorldRigView& AddWorldFigure(const Zibo2dBuilderResult& result, Vec2 position);

  const Zibo2dBuilder* builder_ = nullptr;  // Null when the figure data did not load.
  OrderedMap<std::string, std::vector<AdultCombo>> ziboCombos_;
  int accessoryIdx_ = 1;
  bool isFetchingGenes_ = false;
};

}  // namespace wendle
