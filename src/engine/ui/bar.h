// Shows a value as the fill amount of a picture: health, progress, loading.
#pragma once

#include "engine/nodes/widget.h"
#include "engine/ui/ranged_value.h"

namespace wendle {

class Picture;

class Bar final : public Widget<Bar> {
 public:
  explicit Bar(Picture& fill);

  Bar& SetRange(float min, float max);
  Bar& SetValue(float value);
  float Min() const { return value_.Min(); }
  float Max() const { return value_.Max(); }
  float Value() const { return value_.Value(); }
  Picture& Fill() const { return fill_; }

  // Once the bar is on screen, its fill follows the value over about this long instead of jumping.
  Bar& SetGlide(float seconds);
  // Ends a glide, for a bar that now shows something else.
  void SkipGlide();

 private:
  void OnEnabled() override;
  void OnLateUpdate() override;
  void OnDisabled() override { onScreen_ = false; }
  void Refresh();

  Picture& fill_;
  RangedValue value_;
  float glideSeconds_ = 0;
  bool onScreen_ = false;
};

}  // namespace wendle
