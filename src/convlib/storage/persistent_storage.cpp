/*
 * Routes the containers' storage through the storage manager, starting it on first use.
 */
#include "convlib/storage/persistent_storage.h"

#include "convlib/storage/sm_heap.h"
#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

void* sm_persistent_take(std::size_t bytes) {
  if (!sm().initialised) SM_init_module();
  // Zero bytes become one, because SM_alloc_persistent returns null for zero and that would end as
  // bad_alloc.
  void* const block = SM_alloc_persistent(static_cast<std::int32_t>(bytes > 0 ? bytes : 1));
  if (block == nullptr) throw std::bad_alloc{};
  return block;
}

char* sm_persistent_copy(std::string_view text) {
  auto* const copy = static_cast<char*>(sm_persistent_take(text.size() + 1));
  text.copy(copy, text.size());
  copy[text.size()] = '\0';
  return copy;
}

void sm_persistent_give_back(void* block) noexcept {
  SM_free(block);
}

}  // namespace norvu::inline convlib
