// Finding nodes by name and path.
#include "engine/nodes/node.h"

namespace wendle {

// The root's name is left out, except when the root itself is asked.
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    // Siblings may share a name: if the first "Row" has no "Icon", the search for "Row/Icon" goes
    // on in the next "Row".
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Node* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view name, Search search) const {
  for (const auto& child : children_) {
    // Nothing below an inactive node is active, so the whole branch can be skipped.
    if (search == Search::ActiveOnly && !child->activeInHierarchy_) continue;
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name, search)) return found;
  }
  return nullptr;
}

// With a `matches` that always answers false it visits every node that `search` admits, which is
// how `FindAllInChildren` collects.
const Node* Node::FindFirst(Search search, const std::function<bool(const Node&)>& matches) const {
  if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
  if (matches(*this)) return this;
  for (const auto& child : children_) {
    if (const Node* found = child->FindFirst(search, matches)) return found;
  }
  return nullptr;
}

}  // namespace wendle
