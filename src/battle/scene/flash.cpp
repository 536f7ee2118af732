/*
 * Places a picture at a world position and runs a routine on it that moves, turns, scales and
 * fades it before destroying its node.
 */
#include "battle/scene/flash.h"

#include "engine/motion/tween.h"
#include "engine/ui/picture.h"

namespace wendle {
namespace {

// The style is taken by value because the routine outlives the call that started it.
Routine Play(Picture* picture, FlashStyle style) {
  Node& node = picture->GetNode();
  const Vec2 start = node.Position();
  // Movement comes early and fading late: at half time 0.875 of the travel is done, but only 0.125
  // of the opacity is gone.
  for (Tween life(style.seconds); life.Step(); co_await NextFrame()) {
    const float travelled = Eased(Ease::OutCubic, life.Value());
    node.SetScale(Lerp(style.fromScale, style.toScale, travelled));
    node.SetRotation(style.degrees + style.turn * travelled);
    node.SetPosition(start + style.drift * travelled);
    picture->SetColor(style.color.WithAlpha(style.color.a * (1 - Eased(Ease::InCubic, life.Value()))));
  }
  node.Destroy();
}

}  // namespace

void SpawnFlash(Node& parent, Vec2 worldPosition, const FlashStyle& style) {
  Picture& picture = AddPicture(parent, "Flash", style.picture).SetFit(PictureFit::Stretch).PassPointer();
  picture.Anchor(Align::Center, {}, style.size).GetNode().SetWorldPosition(worldPosition);
  picture.StartRoutine(Play(&picture, style));
}

}  // namespace wendle
