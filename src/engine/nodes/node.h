// An element of the scene tree: a named rectangle that owns its children and components.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "engine/nodes/component.h"
#include "engine/nodes/placement.h"

namespace wendle {

class Drawable;
class DrawEffect;
class Layout;

enum class Search { IncludeInactive, ActiveOnly };

class Node final : public Tracked, public Placeable<Node> {
 public:
  // The enabled components that drawing and layout ask for, kept at hand.
  struct Roles {
    std::vector<DrawEffect*> effects;
    std::vector<Drawable*> drawables;
    Layout* layout = nullptr;
  };

  ~Node();

  Node& GetNode() { return *this; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Lobby/MailboxPanel/Button_Close", for messages.
  std::string Path() const;

  // The tree. Later children are drawn over earlier ones.

  Node& AddChild(std::string name);
  // Calls `build(*this, arguments...)` and holds back the hooks of the children it adds until it has returned, so that
  // a template can wire a row before the row wakes. Answers what `build` answers.
  template <class Build, class... Arguments>
  decltype(auto) Spawn(Build&& build, Arguments&&... arguments) {
    const SpawnScope scope(*this);
    return std::invoke(build, *this, std::forward<Arguments>(arguments)...);
  }

  Node* Parent() const { return parent_; }
  // A copy, so that a loop over it may add, move and destroy children.
  std::vector<Node*> Children() const;
  // Those that are active themselves. Valid until the tree changes.
  std::span<Node* const> ActiveChildren() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& ChildAt(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;

  // Keeps the placement and becomes the last child.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  // Takes the node out of the game now: it is disabled, leaves its parent, and its handles and callbacks are gone. Its
  // memory lasts to the end of the frame, so the code that is running may finish.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed_; }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Look-ups, which answer null when there is no match. They go depth first, a node before its children.

  // A direct child, or "Child/Grandchild".
  Node* FindChild(std::string_view path) const;
  Node* FindDescendant(std::string_view name, Search search = Search::IncludeInactive) const;

  // Components. One that is added to an active node is created and enabled at once.

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  // These three look at the node itself first.
  template <class T>
  T* FindInParents() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->FindInParents<T>() : nullptr;
  }
  template <class T>
  T* FindInChildren(Search search = Search::IncludeInactive) const {
    const Node* holder = FindFirst(search, [](const Node& node) { return node.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::IncludeInactive) const {
    std::vector<T*> found;
    FindFirst(search, [&found](const Node& node) {
      if (T* match = node.Get<T>()) found.push_back(match);
      return false;
    });
    return found;
  }

  // The rectangle. `Placeable` has the short ways to set it.

  const Placement& GetPlacement() const { return placement_; }
  Vec2 Position() const { return placement_.position; }
  Vec2 Scale() const { return placement_.scale; }
  float Rotation() const { return placement_.rotation; }
  void SetPosition(Vec2 position) { placement_.position = position; }
  void SetScale(Vec2 scale) { placement_.scale = scale; }
  void SetScale(float scale) { placement_.scale = {scale, scale}; }
  void SetRotation(float degrees) { placement_.rotation = degrees; }
  void SetPivot(Vec2 pivot);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetSpan(Vec2 from, Vec2 to, Insets insets);
  void SetDock(Edge edge, float thickness, Insets insets);
  void SetFixedLength(Axis axis, float length);
  void SetLengthFromContent(Axis axis);
  // Puts the node `start` units from the parent's left or top edge, as a layout does.
  void SetSlot(Axis axis, float start, float length);

  Vec2 Size() const;
  Rect LocalRect() const;
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld() * localPoint; }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse() * worldPoint; }
  // Of the pivot.
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  std::array<Vec2, 4> WorldCorners() const;

  // Layout.

  const SizeWish& Wish() const { return wish_; }
  SizeWish& EditWish();
  void SetLayout(const RowOptions& options);
  void SetLayout(const ColumnOptions& options);
  void SetLayout(const GridOptions& options);
  // The size it asks for, else that of its content. A height holds for the present width.
  float PreferredLength(Axis axis) const;
  // For a component whose content has changed its size.
  void InvalidateLayout();
  // Lays out this node now, even a hidden one, along with all that its place depends on.
  void LayOutNow();

  const Roles& GetRoles() const { return roles_; }

 private:
  friend class Component;
  friend class Engine;

  class SpawnScope {
   public:
    explicit SpawnScope(Node& parent);
    ~SpawnScope();

   private:
    Node& parent_;
  };

  explicit Node(std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(Component& component);
  void RefreshRoles();

  std::unique_ptr<Node> LeaveParent();
  void NoteChildrenChanged();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkDestroyed();
  void EndLifetimes();
  const Node* FindFirst(Search search, const std::function<bool(const Node&)>& matches) const;

  std::optional<float> ContentLength(Axis axis) const;
  bool IsPlacedByLayout() const;
  void StopStretching(Axis axis);
  void LayOut();
  void LayOutAlong(Axis axis, float parentLength);

  Placement placement_;
  Roles roles_;
  mutable std::vector<Node*> activeChildren_;
  mutable bool activeChildrenStale_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool held_ = false;  // Added by a `Spawn` that has not returned.
  bool destroyed_ = false;
  bool layoutStale_ = true;
  int spawnDepth_ = 0;
  Vec2 laidOutSize_;
  SizeWish wish_;
  Node* parent_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace wendle
