// The trainer of a chosen dojo, as the dojo panels show it: its figure, class and affinity, its primal core and
// enchant, and its six parts.
#pragma once

#include <array>
#include <string>

#include "base/ref.h"

namespace wendle {

class Label;
class Node;
class Picture;
class ZiboMixerController;
struct GymObj;
struct Zibo;

struct DojoTrainerView {
  static constexpr std::size_t PART_COUNT = 6;
  static constexpr std::size_t STAR_COUNT = 4;

  struct PartRow {
    Node* root = nullptr;
    Picture* image = nullptr;
    Label* levelText = nullptr;
    Label* nameText = nullptr;
    Node* selectedFrame = nullptr;
  };

  Node* root = nullptr;
  ZiboMixerController* trainerMixer = nullptr;
  Picture* classImage = nullptr;
  Picture* affinityImage = nullptr;
  Picture* primalImage = nullptr;
  Node* primalEnchantRoot = nullptr;
  Picture* primalEnchantImage = nullptr;
  Label* primalEnchantText = nullptr;
  Label* nameText = nullptr;
  Label* levelText = nullptr;
  Label* spiritGradeText = nullptr;
  Label* masteryText = nullptr;
  std::array<Picture*, STAR_COUNT> stars{};
  std::array<PartRow, PART_COUNT> parts{};
  // Where the trainer stands while no dojo is chosen.
  Node* choosePrompt = nullptr;

  // The trainer, or in its place the word to choose a dojo.
  void Show(bool shown) const;

  // The figure, class, affinity and texts. A dojo without a trainer leaves them blank.
  void ShowTrainer(const GymObj& gym) const;
  void ShowStars(int grade) const;
  // One part's picture, name and level; a part that is missing hides its row.
  void ShowPart(std::size_t index, const std::string& image, const std::string& name, int level) const;
};

// The rule of the trainer's skills: the dojo's setup, or the default one when it has none.
std::string TrainerSkillOf(const GymObj& gym);
// The primal core's picture for the dojo's trainer, or none.
std::string TrainerPrimalSprite(const GymObj& gym);
void ShowTrainerPrimal(Picture& image, const GymObj& gym);
void ShowTrainerEnchant(const DojoTrainerView& view, const GymObj* gym);

// The details of a trainer, "DojoMaster", under the parent.
DojoTrainerView AddDojoTrainerView(Node& parent, bool withStars);

}  // namespace wendle
