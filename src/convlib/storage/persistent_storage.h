#pragma once

// Persistent storage for the modules' own records and for the standard containers that hold
// them, so that the storage statistics count what each module keeps.

#include <cstddef>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvu::inline convlib {

/// A block of persistent storage; starts the storage manager when nothing has yet. Throws
/// `std::bad_alloc` when it has no room.
void* sm_persistent_take(std::size_t bytes);
void sm_persistent_give_back(void* block) noexcept;

/// A terminated copy of `text` in persistent storage.
char* sm_persistent_copy(std::string_view text);

/// The state of a module that keeps persistent storage. It lasts the run and is never taken
/// down: when the process ends, the storage manager and its memory may be gone already.
template <typename T>
T& kept_for_the_run() {
  alignas(T) static std::byte place[sizeof(T)];
  static T* const state = ::new (static_cast<void*>(place)) T{};
  return *state;
}

template <typename T>
struct persistent_allocator {
  using value_type = T;

  persistent_allocator() = default;
  template <typename U>
  persistent_allocator(const persistent_allocator<U>& /*other*/) noexcept {}

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= 8, "storage manager blocks are 8-aligned");
    if (n > std::size_t{0x7FFFFFF0} / sizeof(T)) throw std::bad_alloc{};
    return static_cast<T*>(sm_persistent_take(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t /*n*/) noexcept { sm_persistent_give_back(block); }

  template <typename U>
  bool operator==(const persistent_allocator<U>& /*other*/) const noexcept {
    return true;
  }
};

using persistent_string =
    std::basic_string<char, std::char_traits<char>, persistent_allocator<char>>;
template <typename T>
using persistent_vector = std::vector<T, persistent_allocator<T>>;
template <typename T>
using persistent_list = std::list<T, persistent_allocator<T>>;

template <typename T>
struct persistent_delete {
  void operator()(T* record) const noexcept {
    record->~T();
    sm_persistent_give_back(record);
  }
};

/// A record that lives in persistent storage.
template <typename T>
using persistent_unique = std::unique_ptr<T, persistent_delete<T>>;

template <typename T, typename... Args>
persistent_unique<T> make_persistent(Args&&... args) {
  void* const block = sm_persistent_take(sizeof(T));
  try {
    return persistent_unique<T>{::new (block) T(std::forward<Args>(args)...)};
  } catch (...) {
    sm_persistent_give_back(block);
    throw;
  }
}

}  // namespace norvu::inline convlib
