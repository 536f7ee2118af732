/*
 * Checks that handles and callbacks notice the end of an object they do not own: the callback then
 * does nothing, and the handle tests false and throws on use.
 */
#include <gtest/gtest.h>

#include "base/callback.h"
#include "base/handle.h"

namespace wendle {
namespace {

struct Panel : Tracked {
  void Show() { ++shown; }
  int shown = 0;
};

TEST(Lifetimes, HandlesAndCallbacksEndWithTheirObject) {
  auto panel = std::make_unique<Panel>();
  const Handle<Panel> handle = panel.get();
  const Callback show{panel.get(), &Panel::Show};
  show();
  EXPECT_EQ(handle->shown, 1);

  panel.reset();
  show();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Show(), std::logic_error);
  EXPECT_THROW(Ref<Panel>()->Show(), std::logic_error);
}

TEST(Lifetimes, ACallbackMayReplaceItself) {
  Panel panel;
  Callback callback;
  callback = {&panel, [&, steps = std::vector{1, 2}] {
                // This replaces the closure that is running; steps is read afterwards, so the call
                // must keep the closure alive until it returns.
                callback = {};
                panel.shown = steps[1];
              }};
  callback();
  EXPECT_EQ(panel.shown, 2);
}

}  // namespace
}  // namespace wendle
