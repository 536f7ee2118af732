// The entries behind an item grid: the listed items, the empty cells that keep the grid filled past them, the one
// that is selected, and the sticky item that the next rebuild selects again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wendle {

class Node;
class VirtualizedGridView;

// Entries are known by an id, so that a selection or a sticky item outlives the records that a rebuild replaces.
template <class Entry>
class ItemGridList {
 public:
  using IdOf = std::function<std::string(const Entry&)>;

  // How many empty cells follow the listed entries.
  static constexpr int EXTRA_QUANTITY = 40;

  explicit ItemGridList(IdOf idOf, int padding = EXTRA_QUANTITY) : idOf_(std::move(idOf)), padding_(padding) {}

  // Forgets the selection, keeps the sticky item.
  void Reset(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    selectedId_.clear();
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  // The index of the last listed entry, -1 for none: how far a scroll to an entry need go.
  int LastEntry() const { return static_cast<int>(entries_.size()) - 1; }
  // Listed entries and padding: what the grid counts.
  int CellCount() const { return static_cast<int>(entries_.size()) + padding_; }
  // None for padding and for an index from outside the list.
  const Entry* At(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) ? &entries_[index] : nullptr;
  }
  std::optional<int> IndexOf(const std::string& id) const {
    if (id.empty()) return std::nullopt;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
      if (idOf_(entries_[index]) == id) return static_cast<int>(index);
    }
    return std::nullopt;
  }
  std::optional<int> FindFirst(const std::function<bool(const Entry&)>& test) const {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
      if (test(entries_[index])) return static_cast<int>(index);
    }
    return std::nullopt;
  }
  std::optional<int> FindLast(const std::function<bool(const Entry&)>& test) const {
    for (std::size_t index = entries_.size(); index-- > 0;) {
      if (test(entries_[index])) return static_cast<int>(index);
    }
    return std::nullopt;
  }

  void Select(std::string id) { selectedId_ = std::move(id); }
  void Deselect() { selectedId_.clear(); }
  const std::string& SelectedId() const { return selectedId_; }
  bool IsSelected(const Entry& entry) const { return !selectedId_.empty() && idOf_(entry) == selectedId_; }
  const Entry* Selected() const {
    const auto index = IndexOf(selectedId_);
    return index ? &entries_[*index] : nullptr;
  }

  void SetSticky(std::string id) { stickyId_ = std::move(id); }
  const std::string& StickyId() const { return stickyId_; }
  // The sticky item's index when it is listed, which also forgets it; otherwise it waits for the next rebuild.
  std::optional<int> TakeSticky() {
    const auto index = IndexOf(stickyId_);
    if (index) stickyId_.clear();
    return index;
  }
  // What a refresh selects again: the sticky item, or else the one that was selected, `kept`.
  std::optional<int> TakeStickyOr(const std::string& kept) {
    const auto index = TakeSticky();
    return index ? index : IndexOf(kept);
  }

 private:
  IdOf idOf_;
  int padding_;
  std::vector<Entry> entries_;
  std::string selectedId_;
  std::string stickyId_;
};

// Scrolls the grid to the entry, unless its cell is wholly in view already, and answers that cell, none when it is not
// shown. For the guidance, which frames it and asks again every frame. `lastFilled` as for `ScrollToIndex`.
Node* ScrollToCell(VirtualizedGridView& grid, int index, int lastFilled = -1);

// After a refresh has made the list anew: the grid back where it stood as far as its `filled` entries reach, and the
// entry at `shown`, when there is one, in view.
void KeepPlace(VirtualizedGridView& grid, float offset, int filled, std::optional<int> shown);

}  // namespace wendle
