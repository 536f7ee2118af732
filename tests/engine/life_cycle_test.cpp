/*
 * Checks when components are created, enabled, started, updated and destroyed, and how nodes are
 * found, moved and carried over a change of scene. Probes write each hook into a list owned by the
 * fixture, and a test takes the list after each action to compare it in exact order. Actions
 * placed in a probe run inside the hook itself, which is how a test changes the tree in the middle
 * of a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "support/base/test_environment.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Notes each hook as "<node> <hook>", and then does what the test asked for.
class Probe final : public Component {
 public:
  explicit Probe(Events& events) : events_(events) {}

  // Keyed by the hook's name as it is noted, such as "update". An action runs after its hook was
  // noted, so whatever it causes comes later in the list.
  std::map<std::string, std::function<void()>> on;

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

  void Note(const std::string& hook) {
    events_.push_back(GetNode().Name() + " " + hook);
    // Looking first avoids adding an empty function, which would throw when called.
    if (on.contains(hook)) on[hook]();
  }

  Events& events_;
};

class LifeCycleTest : public testing::Test {
 protected:
  // Under an active parent the probe is created and enabled before this returns, too late to set
  // an action for either hook.
  Probe& AddProbe(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(events); }
  // Empties the list, so each check sees only what happened since the last one.
  Events Take() { return std::exchange(events, {}); }

  // Declared before the stage and so destroyed after it: probes hold a reference to this list for
  // as long as they live.
  Events events;
  Stage stage;
};

TEST_F(LifeCycleTest, HooksRunInOrderFromFirstActivationToDestruction) {
  Node& panel = stage.Root().AddChild("panel").Hidden();
  AddProbe(AddProbe(panel, "a").GetNode(), "b");
  // Its own parent stays hidden when the panel is shown, so it is never created and has nothing to
  // undo at the end.
  AddProbe(panel.AddChild("hidden").Hidden(), "never");
  stage.Step();
  EXPECT_THAT(Take(), IsEmpty());

  panel.SetActive(true);
  // The whole subtree is created before any of it is enabled, parents first, so OnEnabled can
  // count on its children having been created.
  EXPECT_THAT(Take(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
  stage.Step();
  EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

  panel.SetActive(false);
  panel.SetActive(true);
  // Showing a node again repeats only the enabling. Neither creation nor start happens twice.
  EXPECT_THAT(Take(), ElementsAre("a disabled", "b disabled", "a enabled", "b enabled"));

  const Handle<Node> inner = stage.Find("b");
  panel.Destroy();
  // The handle is empty and the child is gone from its parent as soon as Destroy returns, without
  // waiting for the next step.
  EXPECT_FALSE(inner);
  EXPECT_EQ(stage.Root().ChildCount(), 0);
  stage.Step();
  EXPECT_THAT(Take(), ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed"));
}

TEST_F(LifeCycleTest, ATemplateWiresItsRowBeforeTheRowWakes) {
  AddProbe(stage.Root(), "direct");
  EXPECT_THAT(Take(), ElementsAre("direct created", "direct enabled"));

  // Inside the template no hook has run yet, so an action for "created" is still in time. A
  // component switched off there is created but not enabled.
  stage.Root().Spawn([&](Node& list) {
    AddProbe(list, "off").SetEnabled(false);
    AddProbe(list, "row").on["created"] = [&] { events.push_back("wired"); };
    EXPECT_THAT(events, IsEmpty());
  });
  EXPECT_THAT(Take(), ElementsAre("off created", "row created", "wired", "row enabled"));
}

TEST_F(LifeCycleTest, HooksMayChangeTheTreeAndMayThrow) {
  Probe& first = AddProbe(stage.Root(), "a");
  Probe& victim = AddProbe(stage.Root(), "b");
  Probe& last = AddProbe(stage.Root(), "c");
  stage.Step();
  Take();

  // Both removals disable at once but destroy only at the end of the frame, so the probe and this
  // very function outlive the call. The exception costs only this hook: "c" is still updated,
  // while "b" no longer is.
  first.on["update"] = [&] {
    victim.GetNode().Destroy();
    first.RemoveFromNode();
    throw std::runtime_error("broken");
  };
  // Runs while the frame's removals are being carried out. What it destroys is dealt with in the
  // same step.
  victim.on["destroyed"] = [&] { last.GetNode().Destroy(); };
  ExpectError("broken");
  stage.Step();
  EXPECT_THAT(Take(), ElementsAre("a update", "b disabled", "a disabled", "c update", "c late", "a destroyed",
                                  "b destroyed", "c disabled", "c destroyed"));
}

TEST_F(LifeCycleTest, ScenesChangeAtTheEndOfTheFrameAndPersistentNodesStay) {
  stage.engine.AddScene("Loader",
                        [&](Node& root) { AddProbe(root, "old").on["start"] = [] { Engine::LoadScene("Game"); }; });
  stage.engine.AddScene("Game", [&](Node& root) { AddProbe(root, "new"); });
  const Handle<Node> kept = Engine::PersistentRoot().AddChild("kept");

  Engine::LoadScene("Loader");
  // Loading is only a request until the frame ends, so there is no scene name yet.
  EXPECT_EQ(Engine::SceneName(), "");
  stage.Step();
  EXPECT_THAT(Take(), ElementsAre("old created", "old enabled", "old start"));
  stage.Step();
  // The old scene finishes its frame before it is destroyed. The new one is created and started in
  // the same step, but gets its first update in the next.
  EXPECT_THAT(Take(), ElementsAre("old update", "old late", "old disabled", "old destroyed", "new created",
                                  "new enabled", "new start"));
  EXPECT_TRUE(kept);

  ExpectError("Nowhere");
  Engine::LoadScene("Nowhere");
  stage.Step();
  // An unknown name is reported as an error and leaves the current scene in place.
  EXPECT_EQ(Engine::SceneName(), "Game");
}

TEST_F(LifeCycleTest, NodesAreFoundAndMoved) {
  Node& hidden = stage.Root().AddChild("Panel").Hidden();
  Probe& inHidden = AddProbe(hidden, "Item");
  Node& shown = stage.Root().AddChild("Panel");
  Probe& inShown = AddProbe(shown.AddChild("List"), "Item");

  // The first "Panel" has no "List", so the search must go on to the second one of that name.
  EXPECT_EQ(stage.Root().FindChild("Panel/List/Item"), &inShown.GetNode());
  EXPECT_EQ(stage.Root().FindChild("Item"), nullptr);
  // Descendants are searched in child order and hidden ones count, unless only active ones are
  // asked for.
  EXPECT_EQ(stage.Root().FindDescendant("Item"), &inHidden.GetNode());
  EXPECT_EQ(stage.Root().FindDescendant("Item", Search::ActiveOnly), &inShown.GetNode());
  EXPECT_THAT(stage.Root().FindAllInChildren<Probe>(), ElementsAre(&inHidden, &inShown));

  Take();
  inShown.GetNode().SetParent(inHidden.GetNode());
  // Moving under a hidden node disables the probe but does not destroy it.
  EXPECT_THAT(Take(), ElementsAre("Item disabled"));
  // Asked of the parent, so that the moved probe cannot be its own answer.
  EXPECT_EQ(inShown.GetNode().Parent()->FindInParents<Probe>(), &inHidden);
  // The panel is by now an ancestor of that node, and the move would close a loop.
  EXPECT_THROW(hidden.SetParent(inShown.GetNode()), std::logic_error);

  hidden.BringToFront();
  EXPECT_THAT(stage.Root().Children(), ElementsAre(&shown, &hidden));
}

}  // namespace
}  // namespace wendle
