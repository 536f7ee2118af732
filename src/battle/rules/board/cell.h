// Places on the board, and sets of them that fit in one machine word.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace wendle {

// x is the column, from the left; y is the row, from the bottom. Gems fall towards row 0.
struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;

  // Left, right, lower, upper: the order in which the rules try swaps. They may lie outside the board.
  constexpr std::array<Cell, 4> Neighbours() const { return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}}; }
};

// The gem that the player moves goes from one cell to the other, and changes places with the gem there.
struct GemSwap {
  Cell from;
  Cell to;

  bool operator==(const GemSwap&) const = default;
};

// One bit per cell, so that every line of the board is tested at once and a search needs no memory of its own.
class CellSet {
 public:
  static constexpr int MAX_SIDE = 8;

  // Visits the cells column by column, from the bottom up.
  class Iterator {
   public:
    constexpr explicit Iterator(std::uint64_t bits) : bits_(bits) {}
    constexpr Cell operator*() const {
      const int index = std::countr_zero(bits_);
      return {index / MAX_SIDE, index % MAX_SIDE};
    }
    constexpr void operator++() { bits_ &= bits_ - 1; }
    bool operator==(const Iterator&) const = default;

   private:
    std::uint64_t bits_;
  };

  constexpr CellSet() = default;

  // Empty for a cell that no board has.
  static constexpr CellSet Of(Cell cell) {
    const bool fits = cell.x >= 0 && cell.x < MAX_SIDE && cell.y >= 0 && cell.y < MAX_SIDE;
    return CellSet(fits ? std::uint64_t{1} << (cell.x * MAX_SIDE + cell.y) : 0);
  }

  // The rectangle between two corners, both included.
  static constexpr CellSet Block(Cell lowerLeft, Cell upperRight) {
    CellSet block;
    for (int x = lowerLeft.x; x <= upperRight.x; ++x) {
      for (int y = lowerLeft.y; y <= upperRight.y; ++y) block |= Of({x, y});
    }
    return block;
  }

  constexpr bool IsEmpty() const { return bits_ == 0; }
  constexpr int Count() const { return std::popcount(bits_); }
  constexpr bool Contains(Cell cell) const { return Overlaps(Of(cell)); }
  constexpr bool Overlaps(CellSet other) const { return (bits_ & other.bits_) != 0; }
  constexpr CellSet Without(CellSet other) const { return CellSet(bits_ & ~other.bits_); }

  // The cell at a position of the visiting order; the position must be below Count().
  constexpr Cell At(int position) const {
    Iterator cell = begin();
    for (int i = 0; i < position; ++i) ++cell;
    return *cell;
  }

  // The set moved by one cell. What leaves a column enters the next one, so mask the edges.
  constexpr CellSet MovedLeft() const { return CellSet(bits_ >> MAX_SIDE); }
  constexpr CellSet MovedRight() const { return CellSet(bits_ << MAX_SIDE); }
  constexpr CellSet MovedDown() const { return CellSet(bits_ >> 1); }
  constexpr CellSet MovedUp() const { return CellSet(bits_ << 1); }

  constexpr CellSet operator|(CellSet other) const { return CellSet(bits_ | other.bits_); }
  constexpr CellSet operator&(CellSet other) const { return CellSet(bits_ & other.bits_); }
  constexpr CellSet operator^(CellSet other) const { return CellSet(bits_ ^ other.bits_); }
  constexpr CellSet& operator|=(CellSet other) { return *this = *this | other; }
  bool operator==(const CellSet&) const = default;

  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr Iterator end() const { return Iterator(0); }

 private:
  constexpr explicit CellSet(std::uint64_t bits) : bits_(bits) {}

  std::uint64_t bits_ = 0;
};

}  // namespace wendle
