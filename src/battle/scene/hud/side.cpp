/*
 * Chooses the picture for a creature or a player: a monster is looked up by its image as a
 * chimera, and an empty icon id falls back to a fixed sprite.
 */
#include "battle/scene/hud/side.h"

#include "data/catalogue/zibo_database_helper.h"
#include "figure/zibo_mixer_controller.h"
#include "session/resource_helper.h"

namespace wendle {

void ShowCreature(ZiboMixerController& figure, const Ref<Zibo>& zibo) {
  zibo->isMonster ? figure.Show(ZiboDatabaseHelper::GetChimera(zibo->image)) : figure.Show(zibo);
}

std::string ProfileSprite(const std::string& profileIconId) {
  return profileIconId.empty() ? "Icons/Profile" : ResourceHelper::LoadProfileIconSprite(profileIconId);
}

}  // namespace wendle
