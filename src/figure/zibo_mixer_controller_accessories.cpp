/*
 * Puts accessories on a figure that is already built. EquipMarked picks the marked entries of a
 * map and passes each alias to TryEquipAccessory, which checks the controller, rig, slot, bone and
 * assets before it equips anything. A refused alias is logged and changes nothing, and the next
 * one is still tried. After each success the views under the accessory node get interface versions
 * of their materials.
 */
#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "data/catalogue/bases.h"
#include "data/records/creature/zibo.h"
#include "figure/dressing/accessory_controllers.h"
#include "figure/library/figure_shaders.h"
#include "figure/mixer.h"
#include "figure/zibo_mixer_controller.h"

namespace wendle {
namespace {

constexpr std::string_view AccessoryUiShaderName = RigShader::PLAIN_NAME;

// Returns false so that a check can log and leave in one statement. The format string is checked
// against its arguments when compiling.
template <typename... Arguments>
bool Refuse(fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
  Log::Error("[ZiboMixerController] " + fmt::format(reason, std::forward<Arguments>(arguments)...));
  return false;
}

// Null when the accessory is to keep its own.
SharedMaterial TryGetUiAccessoryMaterial(const SharedMaterial& sourceMaterial) {
  if (!sourceMaterial) return nullptr;
  if (const RigShader* shader = FigureShaders::Find(AccessoryUiShaderName)) {
    return Mixer::Assets().InterfaceCopyOf(sourceMaterial, *shader);
  }
  Log::Warning(fmt::format("[ZiboMixerController] Unable to find UI shader '{}' for accessory rendering.",
                           AccessoryUiShaderName));
  return nullptr;
}

}  // namespace

bool ZiboMixerController::TryEquipAccessory(const std::string& accessoryAlias) {
  const std::string label = GetMixerTargetLabel();
  if (!accessory) return Refuse("Missing accessory controller while equipping '{}' for '{}'.", accessoryAlias, label);
  const Rig* rig = skeletonGraphic ? skeletonGraphic->GetRig() : nullptr;
  if (!rig) return Refuse("Missing initialized skeleton while equipping '{}' for '{}'.", accessoryAlias, label);

  // The alias alone decides the slot, and the slot then gives the bone and both asset paths.
  const auto type = AccessoryAlias::TryInferAccessorySlot(accessoryAlias);
  if (!type) return Refuse("Unable to infer accessory slot from alias '{}'.", accessoryAlias);
  const std::string bone = AccessoryAlias::BoneName(*type);
  if (!rig->FindBone(bone)) {
    return Refuse("Missing accessory bone '{}' for alias '{}' on '{}'.", bone, accessoryAlias, label);
  }

  const std::string skeletonPath = AccessoryAlias::SkeletonPath(*type, accessoryAlias);
  const std::string materialPath = AccessoryAlias::MaterialPath(*type, accessoryAlias);
  if (!Mixer::Assets().HasRig(skeletonPath) || !Mixer::Assets().LoadMaterial(materialPath)) {
    return Refuse("Missing local accessory assets for '{}' (slot '{}'). Expected '{}' and '{}'.", accessoryAlias,
                  AccessoryAlias::SlotWord(*type), skeletonPath, materialPath);
  }
  accessory->Equip(accessoryAlias);
  // Runs after Equip so that views added by it are reached too.
  NormalizeAccessoryRendering();
  return true;
}

// Reads `meta`, whereas the build reads the combo that the builder returned, so changes made to
// `meta` since then take effect without a new build.
void ZiboMixerController::InitAccessory() {
  if (!accessory || !skeletonGraphic) return;
  accessory->GetNode().SetParent(skeletonGraphic->GetNode());
  accessory->Init(scale);
  EquipMarked(meta);
}

void ZiboMixerController::EquipMarked(const OrderedMap<std::string, std::string>& entries) {
  for (const auto& [key, value] : entries) {
    if (value == ACCESSORY_META_VALUE) TryEquipAccessory(key);
  }
}

void ZiboMixerController::NormalizeAccessoryRendering() {
  for (RigView* view : accessory->GetNode().FindAllInChildren<RigView>()) {
    if (auto material = TryGetUiAccessoryMaterial(view->Material())) view->SetMaterial(std::move(material));
  }
}

// Used in log messages, so it gives some name in every case: a creature with id 42 is "Zibo 42", a
// monster with a blank id is "Chimera", and without a record the node's name stands in.
std::string ZiboMixerController::GetMixerTargetLabel() const {
  if (mixerType == MixerType::Zibo && zibo) return "Zibo " + zibo->id;
  if (mixerType == MixerType::Chimera && chimera) {
    return IsWhiteSpace(chimera->monsterId) ? "Chimera" : chimera->monsterId;
  }
  return GetNode().Name();
}

}  // namespace wendle
