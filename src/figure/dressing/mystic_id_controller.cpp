/*
 * Spells a class and an id on a rig by setting attachments in its slots. Each update compares the
 * way the node faces with the way last written, and rewrites the marks only when the two differ or
 * when Init has cleared the started flag.
 */
#include "figure/dressing/mystic_id_controller.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/nodes/node.h"

namespace wendle {
namespace {

constexpr int MARK_COUNT = 6;

bool IsMirrored(const Node& node) {
  bool mirrored = false;
  // Two mirrored links cancel out, so what counts is whether the number of negative x scales up to
  // the root is odd.
  for (const Node* link = &node; link; link = link->Parent()) mirrored ^= link->Scale().x < 0;
  return mirrored;
}

}  // namespace

void MysticIdController::AddIfMystic(RigView& view, const AdultCombo& combo) {
  if (Contains(ComboValue(combo, "body"), "mystic") && combo.Contains("body-class") && combo.Contains("body-id")) {
    view.GetNode().Add<MysticIdController>(view).Init(combo.At("body-class"), combo.At("body-id"));
  }
}

void MysticIdController::Init(std::string bodyClass, std::string bodyId) {
  bodyClass_ = std::move(bodyClass);
  bodyId_ = std::move(bodyId);
  isStarted_ = false;
}

void MysticIdController::OnUpdate() {
  if (bodyClass_.empty() || bodyId_.empty()) return;
  const bool mirrored = IsMirrored(GetNode());
  if (isStarted_ && mirrored == isFlipped_) return;
  isStarted_ = true;
  SyncId(mirrored);
}

void MysticIdController::SyncId(bool flipped) {
  isFlipped_ = flipped;
  view_.SetAttachment("body-class", "body-class-" + bodyClass_);
  for (int index = 0; index < MARK_COUNT; ++index) {
    // For the id "123456" the 1 goes to slot f when unflipped and to slot a when flipped, so the
    // slots are filled in the opposite order.
    const char letter = static_cast<char>('a' + (flipped ? index : MARK_COUNT - 1 - index));
    const char character = index < std::ssize(bodyId_) ? bodyId_[index] : ' ';
    std::string mark;
    // A character that is no digit, or a place past the end of a short id, leaves the mark's name
    // empty.
    if (IsDigits({&character, 1})) {
      mark = fmt::format("body-id-{:02}-{}{}", character - '0', bodyClass_, flipped ? "-flipx" : "");
    }
    if (!view_.SetAttachment(fmt::format("body-id-{}", letter), mark)) return;
  }
}

}  // namespace wendle
