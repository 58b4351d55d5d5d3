#pragma once

// Marks in transient storage, and checks of single blocks and of the whole heap. The blocks
// allocated after a mark are freed together by `SM_free_to_mark`.

#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

/// A new mark, or −1 when its record cannot be allocated. Marks do not show in the figures.
std::int32_t SM_set_mark();
void SM_free_to_mark(std::int32_t mark);
void SM_free_all_transient();

/// `block` will be freed by `SM_free_to_mark(mark)`.
void SM_attach_to_mark(void* block, std::int32_t mark);
/// `block` will be freed together with `other`.
void SM_attach_to_same_mark(void* block, const void* other);
/// `block` survives `SM_free_to_mark(mark)` and goes with the mark before it.
void SM_attach_to_previous_mark(void* block, std::int32_t mark);

/// 0 for a valid allocated block, else the code of the first failed check.
sm_code SM_validate(const void* block);
/// 0 when every list, block and count of the heap agrees, else the first failure.
sm_code SM_validate_all();

}  // namespace norvu::inline convlib
