// The tree: children, components, activity and destruction.
#include "engine/nodes/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/drawing/drawable.h"
#include "engine/layout/layout.h"
#include "engine/nodes/life_cycle.h"

namespace wendle {
namespace {

// The end is fixed when the timer is made but only checked in an update, so a node that is hidden
// at that moment goes after it is shown again.
class Expiry final : public Component {
 public:
  explicit Expiry(float seconds) : end_(Time::Now() + seconds) {}

 private:
  void OnUpdate() override {
    if (Time::Now() >= end_) GetNode().Destroy();
  }

  double end_;
};

// The object must be among `owners`, since the place found is used as it is. Erasing the emptied
// pointer keeps the order of the others.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& object) {
  const auto place = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name) {
  // `std::make_unique` cannot reach the private constructor.
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  child.destroyed_ = destroyed_;
  // A held child starts inactive, so `Attach` runs no hooks for its components until the scope
  // ends.
  child.held_ = spawnDepth_ > 0;
  child.activeInHierarchy_ = activeInHierarchy_ && !child.held_;
  NoteChildrenChanged();
  return child;
}

Node::SpawnScope::SpawnScope(Node& parent) : parent_(parent) { ++parent_.spawnDepth_; }

Node::SpawnScope::~SpawnScope() {
  // Spawns on the same parent may nest, and only the outermost one wakes the children.
  if (--parent_.spawnDepth_ > 0) return;
  std::vector<Component*> affected;
  for (const auto& child : parent_.children_) {
    if (std::exchange(child->held_, false)) child->SpreadActivity(affected);
  }
  // Hooks run after the loop, because they may change `children_`.
  LifeCycle::Instance().Synchronize(affected);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

std::span<Node* const> Node::ActiveChildren() const {
  if (std::exchange(activeChildrenStale_, false)) {
    activeChildren_.clear();
    for (const auto& child : children_) {
      if (child->activeSelf_) activeChildren_.push_back(child.get());
    }
  }
  return activeChildren_;
}

void Node::SetParent(Node& parent) {
  if (destroyed_) return;
  if (parent.IsWithin(*this)) throw std::logic_error("\"" + Path() + "\" cannot become its own descendant");
  // A node that is moved below a destroyed one shares its fate.
  if (parent.destroyed_) return Destroy();
  parent.children_.push_back(LeaveParent());
  parent_ = &parent;
  // A node that is already active stays awake when it moves into a running spawn. Only an inactive
  // one is held.
  held_ = parent.spawnDepth_ > 0 && !activeInHierarchy_;
  layoutStale_ = true;
  parent.NoteChildrenChanged();
  RefreshActivity();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // The index counts as if the node had been taken out: moving A to 2 in A, B, C leaves B, C and
  // then gives B, C, A.
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (siblings[index].get() == this) return;
  std::unique_ptr<Node> self = TakeOut(siblings, *this);
  siblings.insert(siblings.begin() + index, std::move(self));
  parent_->NoteChildrenChanged();
}

void Node::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

std::unique_ptr<Node> Node::LeaveParent() {
  Node& parent = *std::exchange(parent_, nullptr);
  parent.NoteChildrenChanged();
  return TakeOut(parent.children_, *this);
}

// Must follow each change to `children_` or to a child's `activeSelf_`, or `ActiveChildren` keeps
// answering with an old list of raw pointers.
void Node::NoteChildrenChanged() {
  activeChildrenStale_ = true;
  InvalidateLayout();
}

void Node::Destroy() {
  if (destroyed_ || !parent_) return;
  // The order matters. The marks make `SpreadActivity` find the subtree inactive, so the hooks for
  // disabling run while the node still has its parent and its lifetime, and a hook that calls
  // `Destroy` again returns at once.
  MarkDestroyed();
  RefreshActivity();
  EndLifetimes();
  LifeCycle::Instance().Retire(LeaveParent());
}

// Each call adds another timer, so a later call cannot put off an earlier end.
void Node::DestroyAfter(float seconds) { Add<Expiry>(seconds); }

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::MarkDestroyed() {
  destroyed_ = true;
  for (const auto& child : children_) child->MarkDestroyed();
}

void Node::EndLifetimes() {
  EndLifetime();
  for (const auto& component : components_) component->EndLifetime();
  for (const auto& child : children_) child->EndLifetimes();
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  // The parent is told directly, because `InvalidateLayout` stops at a node that has just been
  // hidden.
  if (parent_) parent_->NoteChildrenChanged();
  RefreshActivity();
}

// The whole subtree knows its new state before the first hook runs.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  LifeCycle::Instance().Synchronize(affected);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !held_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this node only through this state, so when it stays the same the walk
  // can end here.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  // A child that is switched off itself is inactive whatever its parent does.
  for (Node* child : ActiveChildren()) child->SpreadActivity(affected);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  RefreshRoles();
  if (activeInHierarchy_) LifeCycle::Instance().Synchronize(added);
  return added;
}

std::unique_ptr<Component> Node::Detach(Component& component) {
  std::unique_ptr<Component> detached = TakeOut(components_, component);
  // The roles hold raw pointers, so they must forget the component before its new owner can free
  // it.
  RefreshRoles();
  return detached;
}

// Built anew in component order. One component may fill several roles, and of several enabled
// layouts the last one counts.
void Node::RefreshRoles() {
  roles_.effects.clear();
  roles_.drawables.clear();
  roles_.layout = nullptr;
  for (const auto& component : components_) {
    if (!component->IsEnabled()) continue;
    if (auto* effect = dynamic_cast<DrawEffect*>(component.get())) roles_.effects.push_back(effect);
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) roles_.drawables.push_back(drawable);
    if (auto* layout = dynamic_cast<Layout*>(component.get())) roles_.layout = layout;
  }
  InvalidateLayout();
}

}  // namespace wendle
