/*
 * Resizes blocks, in place where the space behind them allows it and otherwise by allocating,
 * copying and freeing. The entry points deal with a null block and size 0, then call
 * resize_in_place, which checks the block and moves its end through adjust_end. When that is not
 * possible they go on to copy_and_free. The SM_crealloc forms wrap this and clear the bytes
 * gained.
 */
#include "convlib/storage/sm_heap.h"
#include "convlib/storage/storage_marks.h"

namespace norvu::inline convlib {

namespace {

// `not_possible` leaves the block untouched and sends the caller on to a move; `failed` has
// already been reported and ends the call.
enum class resize_result { done, not_possible, failed };

/// Frees `size` bytes at p as a block of their own, filed in its list.
void file_tail(sm_area& area, std::byte* p, std::int32_t payload) {
  sm_mark_free(p, payload);
  sm_list_file(area, p, payload);
}

/// Makes room for the new total behind p from a free next block or by giving a tail back.
bool adjust_end(sm_area& area, std::byte* p, std::int32_t old_total, std::int32_t new_total) {
  // This is the header of the next block, or the chunk's guard word. Both an allocated header and
  // the guard are negative, so a positive word means a free neighbour.
  const sm_word next = sm_load(p + old_total - 4);
  if (next > 0) {
    const std::int32_t reach = old_total + next + 8;
    // What is left over must be nothing or a full block of 16 bytes. With an old total of 32 and a
    // free neighbour of payload 24 the reach is 64: a new total of 48 leaves a tail of 16, while
    // 56 would leave 8 and is refused.
    if (reach != new_total && reach < new_total + 16) return false;
    sm_list_unlink(p + old_total);
    if (reach != new_total) file_tail(area, p + new_total, reach - new_total - 8);
    return true;
  }
  if (old_total < new_total + 16) return false;
  file_tail(area, p + new_total, old_total - new_total - 8);
  return true;
}

// For a transient block n includes the link words. Callers must handle size 0 beforehand, because
// a header of −0 would not read as allocated.
resize_result resize_in_place(int index, std::byte* p, std::int32_t n) {
  if (n < 0 || n > sm_largest_request) {
    sm_report(sm_bad_size, nullptr, n);
    return resize_result::failed;
  }
  const sm_word header = sm_header(p);
  if (header >= 0) {
    sm_report(sm_free_block, p, 0);
    return resize_result::failed;
  }
  const std::int32_t old_n = -header;
  const std::int32_t old_total = sm_total_for(old_n);
  if (sm_load(sm_trailer_at(p, old_total)) != sm_allocated_trailer(index)) {
    sm_report(sm_wrong_area, p, index);
    return resize_result::failed;
  }
  sm_area& area = sm_area_at(index);
  const std::int32_t new_total = sm_total_for(n);
  if (new_total != old_total) {
    // Read before adjust_end, which may write over them: a tail of 16 bytes puts its free-list
    // links exactly where these words were. The block keeps its address, so its chain neighbours
    // stay as they are and only these two words move to the new end.
    const sm_link newer = sm_load_link(sm_newer_at(p, old_total));
    const sm_link older = sm_load_link(sm_older_at(p, old_total));
    if (!adjust_end(area, p, old_total, new_total)) return resize_result::not_possible;
    sm_store(sm_trailer_at(p, new_total), sm_allocated_trailer(index));
    if (area.transient) {
      sm_store_link(sm_newer_at(p, new_total), newer);
      sm_store_link(sm_older_at(p, new_total), older);
    }
    area.with_overhead += new_total - old_total;
  }
  sm_store(p - 4, -n);
  area.in_use += n - old_n;
  return resize_result::done;
}

void* copy_and_free(void* fresh, void* old, std::int32_t n) {
  // The old block stays allocated when there is no replacement, so the caller's data survives a
  // failed resize.
  if (fresh == nullptr) return nullptr;
  std::memcpy(fresh, old, static_cast<std::size_t>(std::min(SM_length(old), n)));
  SM_free(old);
  return fresh;
}

void* zero_grown(void* block, std::int32_t old_length) {
  if (block != nullptr) {
    const std::int32_t length = SM_length(block);
    if (length > old_length)
      std::memset(static_cast<std::byte*>(block) + old_length, 0, length - old_length);
  }
  return block;
}

}  // namespace

void* SM_realloc(void* block, std::int32_t n) {
  if (block == nullptr) return SM_alloc(n);
  if (n == 0) {
    SM_free(block);
    return nullptr;
  }
  // The link size is taken off the limit so that the sum passed on below cannot overflow.
  if (n < 0 || n > sm_largest_request - sm().link_size) {
    sm_report(sm_bad_size, nullptr, n);
    return nullptr;
  }
  switch (resize_in_place(sm_transient_area, static_cast<std::byte*>(block), n + sm().link_size)) {
    case resize_result::done: return block;
    case resize_result::failed: return nullptr;
    case resize_result::not_possible: break;
  }
  void* const fresh = SM_alloc(n);
  // A fresh block is the newest in the chain and would be freed with the latest mark. Putting it
  // next to the old one keeps its place among the marks; the old block has to be still allocated
  // here, since it serves as the anchor.
  if (fresh != nullptr) SM_attach_to_same_mark(fresh, block);
  return copy_and_free(fresh, block, n);
}

void* SM_realloc_persistent(void* block, std::int32_t n) {
  if (block == nullptr) return SM_alloc_persistent(n);
  if (n == 0) {
    SM_free(block);
    return nullptr;
  }
  switch (resize_in_place(sm_persistent_area, static_cast<std::byte*>(block), n)) {
    case resize_result::done: return block;
    case resize_result::failed: return nullptr;
    case resize_result::not_possible: break;
  }
  return copy_and_free(SM_alloc_persistent(n), block, n);
}

void* SM_realloc_in_area(int area, void* block, std::int32_t n) {
  if (!sm_area_valid(area)) {
    sm_report(sm_bad_area, nullptr, area);
    return nullptr;
  }
  if (area == sm_transient_area || area == sm_persistent_area) {
    sm_report(sm_system_area, nullptr, area);
    return nullptr;
  }
  if (block == nullptr) return SM_alloc_in_area(area, n);
  if (n == 0) {
    SM_free_in_area(area, block);
    return nullptr;
  }
  switch (resize_in_place(area, static_cast<std::byte*>(block), n)) {
    case resize_result::done: return block;
    case resize_result::failed: return nullptr;
    case resize_result::not_possible: break;
  }
  return copy_and_free(SM_alloc_in_area(area, n), block, n);
}

void* SM_crealloc(void* block, std::int32_t count, std::int32_t size) {
  std::int32_t n = 0;
  if (!sm_product_fits(count, size, &n)) return nullptr;
  // Taken before the resize, after which `block` may be gone. Growing from length 12 to 20 clears
  // bytes 12 to 19.
  const std::int32_t old_length = SM_length(block);
  return zero_grown(SM_realloc(block, n), old_length);
}

void* SM_crealloc_persistent(void* block, std::int32_t count, std::int32_t size) {
  std::int32_t n = 0;
  if (!sm_product_fits(count, size, &n)) return nullptr;
  const std::int32_t old_length = SM_length(block);
  return zero_grown(SM_realloc_persistent(block, n), old_length);
}

}  // namespace norvu::inline convlib
