/*
 * Hands out cell records from blocks of 32 slots and takes them back, keeping the blocks in a list
 * whose order is the order of a walk. Unlocked, allocation takes from the head: a block that fills
 * up goes to the back, and one that regains room goes to the front. While the pool is locked,
 * blocks stay in place so that a walk can go on from a freed cell; `catch_up` then does the moves
 * and drops that were put off.
 */
#include "engine/sheet/cell_pool.h"

#include <bit>
#include <memory>
#include <utility>

#include "engine/sheet/formula_prefetch.h"

namespace norvu::inline engine {

void cell_free::operator()(cell_rec* cell) const noexcept {
  pool->free(*cell);
}

detached_cell cell_pool::allocate() {
  block& home = block_with_room();
  // The lowest free slot: with `used` at binary 1011 it is slot 2.
  const int slot = std::countr_one(home.used);
  home.used |= 1U << slot;
  ++size_;

  if (home.full()) {
    open_.erase(home.rank);
    if (&home != tail_ && locked_) {
      needs_reordering_ = true;
    } else if (&home != tail_) {
      unlink(home);
      link(home, list_end::back);
    }
  }

  // A new record in place of the one last freed there.
  std::destroy_at(&home.slots[slot]);
  cell_rec* cell = std::construct_at(&home.slots[slot]);
  // Block 2, slot 6 gives 70; `block_of` and the bit arithmetic get both back by dividing by 32.
  cell->slot = home.number * block_slots + slot;
  return {cell, cell_free{this}};
}

void cell_pool::free(cell_rec& cell) {
  block& home = block_of(cell);
  if (cell.formula && locked_) {
    // A walk may still stand on this cell, so the block takes no new cells until the pool catches
    // up.
    home.no_reuse = true;
    retired_formulas_.push_back(std::move(cell.formula));
  }
  cell.formula.reset();
  cell.value = {};

  // Tested before the bit is cleared, since afterwards the block never looks full.
  if (home.full()) open_.emplace(home.rank, &home);
  home.used &= ~(1U << cell.slot % block_slots);
  --size_;

  // The head already stands where a block with room belongs; an empty one still goes on to be
  // dropped.
  if (home.used != 0 && &home == head_) return;
  if (locked_) {
    needs_reordering_ = true;
  } else if (home.used == 0) {
    drop_block(home);
  } else {
    unlink(home);
    link(home, list_end::front);
  }
}

void cell_pool::catch_up() {
  retired_formulas_.clear();
  if (!std::exchange(needs_reordering_, false)) return;

  // Collected first, because unlinking and linking change `open_`. Each block goes to the front in
  // turn, so blocks A, B, C behind head H end up as C, B, A, H, with the full ones behind them.
  std::vector<block*> behind_head;
  for (const auto& [rank, item] : open_) {
    if (item != head_) behind_head.push_back(item);
  }
  for (block* item : behind_head) {
    item->no_reuse = false;
    if (item->used == 0) {
      drop_block(*item);
    } else {
      unlink(*item);
      link(*item, list_end::front);
    }
  }
}

cell_rec* cell_pool::after(const cell_rec& cell) const {
  block& home = block_of(cell);
  const int slot = static_cast<int>(cell.slot % block_slots);
  prefetch_ahead(home, slot);
  return first_used(&home, slot + 1);
}

std::int64_t cell_pool::position(const cell_rec& cell) const {
  return block_of(cell).rank * block_slots + cell.slot % block_slots;
}

cell_rec* cell_pool::first_used(block* from, int slot) {
  for (; from != nullptr; from = from->next, slot = 0) {
    // Widened to 64 bits because `after` passes slot 32 for the last cell of a block, and a 32-bit
    // shift by 32 is undefined.
    const std::uint64_t rest = std::uint64_t{from->used} >> slot;
    if (rest != 0) return &from->slots[slot + std::countr_zero(rest)];
  }
  return nullptr;
}

void cell_pool::prefetch_ahead(const block& home, int slot) {
  constexpr int lead = block_slots / 4;
  prefetch_formulas_ahead([&](int steps) -> const cell_rec* {
    const int index = slot + steps * lead;
    const block* holder = index < block_slots ? &home : home.next;
    return holder != nullptr ? &holder->slots[index % block_slots] : nullptr;
  });
}

cell_pool::block& cell_pool::block_with_room() {
  // Only the head needs a look, as an unlocked pool keeps blocks with room in front.
  if (!locked_) return head_ != nullptr && !head_->full() ? *head_ : add_block();
  for (const auto& [rank, item] : open_) {
    if (!item->no_reuse) return *item;
  }
  return add_block();
}

cell_pool::block& cell_pool::add_block() {
  if (free_numbers_.empty()) {
    free_numbers_.push_back(static_cast<std::uint32_t>(blocks_.size()));
    blocks_.emplace_back();
  }
  auto& added = blocks_[free_numbers_.back()];
  added = std::make_unique<block>();
  added->number = free_numbers_.back();
  free_numbers_.pop_back();
  link(*added, list_end::front);
  return *added;
}

void cell_pool::drop_block(block& empty) {
  unlink(empty);
  // `empty` dies with the reset below, so its number is saved first.
  free_numbers_.push_back(empty.number);
  blocks_[empty.number].reset();
}

void cell_pool::link(block& item, list_end end) {
  if (end == list_end::front) {
    // Ranks may go negative, which spares renumbering the other blocks.
    item.rank = head_ != nullptr ? head_->rank - 1 : 0;
    item.previous = nullptr;
    item.next = head_;
  } else {
    item.rank = tail_ != nullptr ? tail_->rank + 1 : 0;
    item.previous = tail_;
    item.next = nullptr;
  }
  (item.previous != nullptr ? item.previous->next : head_) = &item;
  (item.next != nullptr ? item.next->previous : tail_) = &item;
  if (!item.full()) open_.emplace(item.rank, &item);
}

void cell_pool::unlink(block& item) {
  (item.previous != nullptr ? item.previous->next : head_) = item.next;
  (item.next != nullptr ? item.next->previous : tail_) = item.previous;
  // Must use the rank under which the block was entered, so `link` assigns a new one only after
  // this.
  open_.erase(item.rank);
}

}  // namespace norvu::inline engine
