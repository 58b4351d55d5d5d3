/*
 * Makes terminated copies of C strings in heap blocks and grows existing ones. The copying
 * functions differ in the allocator they call and in how they bound the length; each hands its
 * block to copy_into, which passes a failed allocation on as null. Both appending functions go
 * through appended, which reallocates and then writes the tail.
 */
#include <cstring>

#include "convlib/storage/sm_heap.h"

namespace norvu::inline convlib {

namespace {

char* copy_into(void* block, const char* text, std::size_t length) {
  if (block == nullptr) return nullptr;
  auto* const copy = static_cast<char*>(block);
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

/// The length of a copy the storage manager can hold, or −1.
std::int32_t fitting(std::size_t length) {
  // The copying callers ask for the answer plus 1, so −1 becomes a request of 0, which answers
  // null, and the length is never used.
  return length < static_cast<std::size_t>(sm_largest_request - 8)
             ? static_cast<std::int32_t>(length)
             : -1;
}

// The tail must lie outside text, as the reallocation may move text before the tail is read. For
// "ab" and "cde" it asks for 6 bytes, copies to offset 2 and terminates at 5; a null text counts
// as length 0.
char* appended(char* text, const char* tail, std::size_t tail_length) {
  const std::size_t length = text != nullptr ? std::strlen(text) : 0;
  const std::int32_t total = fitting(length + tail_length);
  if (total < 0) {
    sm_report(sm_bad_size, nullptr, -1);
    return nullptr;
  }
  void* grown = SM_ask_type(text) == sm_type_persistent ? SM_realloc_persistent(text, total + 1)
                                                        : SM_realloc(text, total + 1);
  if (grown == nullptr) return nullptr;
  auto* const result = static_cast<char*>(grown);
  if (length == 0) result[0] = '\0';
  std::memcpy(result + length, tail, tail_length);
  result[length + tail_length] = '\0';
  return result;
}

/// The bounded copies take k + 1 bytes.
bool bound_valid(std::int32_t k) {
  if (k < sm_largest_request) return true;
  sm_report(sm_bad_size, nullptr, k);
  return false;
}

}  // namespace

char* SM_string_copy(const char* text) {
  const std::int32_t length = fitting(std::strlen(text));
  return copy_into(SM_alloc(length + 1), text, static_cast<std::size_t>(length));
}

char* SM_string_copy_persistent(const char* text) {
  const std::int32_t length = fitting(std::strlen(text));
  return copy_into(SM_alloc_persistent(length + 1), text, static_cast<std::size_t>(length));
}

char* SM_string_copy_in_area(int area, const char* text) {
  const std::int32_t length = fitting(std::strlen(text));
  return copy_into(SM_alloc_in_area(area, length + 1), text, static_cast<std::size_t>(length));
}

char* SM_string_ncopy(const char* text, std::int32_t k) {
  if (!bound_valid(k)) return nullptr;
  if (k < 0) k = 0;
  // The block takes k + 1 bytes even for a shorter text; strnlen reads at most k characters, so
  // text needs no terminator within them.
  return copy_into(SM_alloc(k + 1), text, strnlen(text, static_cast<std::size_t>(k)));
}

char* SM_string_ncopy_persistent(const char* text, std::int32_t k) {
  if (!bound_valid(k)) return nullptr;
  if (k < 0) k = 0;
  return copy_into(SM_alloc_persistent(k + 1), text, strnlen(text, static_cast<std::size_t>(k)));
}

char* SM_string_append(char* text, const char* tail) {
  return appended(text, tail, std::strlen(tail));
}

char* SM_string_nappend(char* text, const char* tail, std::int32_t k) {
  return appended(text, tail, strnlen(tail, static_cast<std::size_t>(k < 0 ? 0 : k)));
}

}  // namespace norvu::inline convlib
