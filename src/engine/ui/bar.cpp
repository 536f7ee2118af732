/*
 * Keeps a picture's fill in step with a ranged value. Setters jump to the new fraction until the
 * first late update after enabling; from then on a glide closes the gap frame by frame.
 */
#include "engine/ui/bar.h"

#include <cmath>

#include "engine/ui/picture.h"

namespace wendle {
namespace {

// A glide covers all but e^-4, or 2%, of its way in the time it is given.
constexpr float GLIDE_RATE = 4;
constexpr float CLOSE_ENOUGH = 0.001f;

}  // namespace

Bar::Bar(Picture& fill) : fill_(fill) { SkipGlide(); }

Bar& Bar::SetRange(float min, float max) {
  value_.SetRange(min, max);
  Refresh();
  return *this;
}

Bar& Bar::SetValue(float value) {
  value_.SetValue(value);
  Refresh();
  return *this;
}

Bar& Bar::SetGlide(float seconds) {
  glideSeconds_ = seconds;
  Refresh();
  return *this;
}

void Bar::SkipGlide() { fill_.SetFillAmount(value_.Fraction()); }

void Bar::OnEnabled() { SkipGlide(); }

void Bar::OnLateUpdate() {
  onScreen_ = true;
  const float gap = value_.Fraction() - fill_.FillAmount();
  if (glideSeconds_ <= 0 || std::abs(gap) < CLOSE_ENOUGH) return SkipGlide();
  // A gap of 0.5, a glide of 1 s and a frame of 0.1 s leave 0.5 * e^-0.4, about 0.34.
  fill_.SetFillAmount(value_.Fraction() - gap * std::exp(-GLIDE_RATE * Time::Delta() / glideSeconds_));
}

void Bar::Refresh() {
  if (!onScreen_ || glideSeconds_ <= 0) SkipGlide();
}

}  // namespace wendle
