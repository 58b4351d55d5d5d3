#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/sheet/cell.h"

namespace norvu::inline engine {

/// Stores cell records in a list of blocks, those with room before the full ones. The order in
/// which a walk meets the records can be seen: it is the order of saved files and of foreground
/// recalculation.
class cell_pool {
 public:
  cell_pool() = default;
  cell_pool(const cell_pool&) = delete;
  cell_pool& operator=(const cell_pool&) = delete;

  detached_cell allocate();
  void free(cell_rec& cell);

  /// A locked pool neither frees nor reorders blocks, keeps freed formulas alive, and does not
  /// reuse their slots. Unlocking catches up.
  void lock() { locked_ = true; }
  void unlock() {
    locked_ = false;
    if (needs_reordering_ || !retired_formulas_.empty()) catch_up();
  }

  int size() const { return size_; }

  cell_rec* first() const { return first_used(head_, 0); }
  /// `cell` may have been freed since the pool was locked.
  cell_rec* after(const cell_rec& cell) const;

  /// Ascends along the walk.
  std::int64_t position(const cell_rec& cell) const;

 private:
  static constexpr int block_slots = 32;

  struct block {
    std::uint32_t used = 0;  ///< One bit for each slot.
    std::uint32_t number = 0;
    bool no_reuse = false;
    /// Ascends along the list.
    std::int64_t rank = 0;
    block* previous = nullptr;
    block* next = nullptr;
    std::array<cell_rec, block_slots> slots;

    bool full() const { return used == ~std::uint32_t{0}; }
  };

  enum class list_end { front, back };

  /// What a locked pool put off: freeing the retired formulas and moving blocks into place.
  void catch_up();

  static cell_rec* first_used(block* from, int slot);
  [[gnu::always_inline]] static inline void prefetch_ahead(const block& home, int slot);

  block& block_of(const cell_rec& cell) const { return *blocks_[cell.slot / block_slots]; }
  block& block_with_room();
  block& add_block();
  void drop_block(block& empty);
  void link(block& item, list_end end);
  void unlink(block& item);

  /// By number; null where a block was dropped.
  std::vector<std::unique_ptr<block>> blocks_;
  std::vector<std::uint32_t> free_numbers_;
  block* head_ = nullptr;
  block* tail_ = nullptr;
  /// The blocks that are not full, by rank.
  std::map<std::int64_t, block*> open_;
  int size_ = 0;
  bool locked_ = false;
  bool needs_reordering_ = false;
  std::vector<std::unique_ptr<formula_rec>> retired_formulas_;
};

}  // namespace norvu::inline engine
