#include "functions/linked_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/native/nv3.h"

namespace norvu::inline functions {

namespace {

constexpr std::size_t max_linked_files = 32;

using file_status = struct stat;
using stored_values = std::unordered_map<int, cell_value>;

struct file_link_slot {
  file_status status{};
  std::vector<sheet_id> holders;
  std::uint64_t last_use = 0;
  stored_values values;
};

std::vector<file_link_slot> slots;
std::uint64_t use_counter = 0;
std::uint64_t mark = 0;

int key_of(cell_address at) {
  return at.col * max_row + at.row;
}

bool same_file(const file_status& a, const file_status& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool same_version(const file_status& a, const file_status& b) {
  return a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_size == b.st_size;
}

/// A file that is no sheet gives no values. Its reader says why, once for each version of the
/// file, as the slot is kept until the file changes.
stored_values read_values(sheet_id sheet, const std::string& path) {
  stored_values values;
  nv3_load_link_file(sheet, path, [&values](cell_address at, cell_value value) {
    values.insert_or_assign(key_of(at), std::move(value));
  });
  return values;
}

/// The slot of a file, as it was last read; else an empty one, made by evicting the least used.
file_link_slot& slot_of(const file_status& status) {
  for (file_link_slot& slot : slots) {
    if (same_file(slot.status, status)) return slot;
  }
  if (slots.size() < max_linked_files) return slots.emplace_back();
  return *std::ranges::min_element(slots, {}, &file_link_slot::last_use) = {};
}

/// Null for a path that names no file, and for a pipe or a device, which could block for ever.
const file_link_slot* file_link_open(sheet_id sheet, const std::string& path) {
  file_status status{};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;

  const auto is_current = [&status](const file_link_slot& slot) {
    return same_file(slot.status, status) && same_version(slot.status, status);
  };
  if (std::ranges::none_of(slots, is_current)) {
    stored_values values = read_values(sheet, path);
    file_link_slot& loaded = slot_of(status);
    loaded.status = status;
    loaded.values = std::move(values);
  }

  file_link_slot& slot = slot_of(status);
  slot.last_use = ++use_counter;
  if (std::ranges::count(slot.holders, sheet) == 0) slot.holders.push_back(sheet);
  return &slot;
}

void release_unused_since(sheet_id sheet, std::uint64_t moment) {
  for (file_link_slot& slot : slots) {
    if (slot.last_use <= moment) std::erase(slot.holders, sheet);
  }
  std::erase_if(slots, [](const file_link_slot& slot) { return slot.holders.empty(); });
}

}  // namespace

std::optional<cell_value> file_link_get_value(sheet_id sheet, const std::string& path,
                                              cell_address at) {
  const file_link_slot* slot = file_link_open(sheet, path);
  if (slot == nullptr) return std::nullopt;
  const auto found = slot->values.find(key_of(at));
  return found != slot->values.end() ? found->second : cell_value{};
}

void file_link_mark() {
  mark = use_counter;
}

void file_link_release_idle(sheet_id sheet) {
  release_unused_since(sheet, mark);
}

void file_link_release_all(sheet_id sheet) {
  release_unused_since(sheet, use_counter);
}

}  // namespace norvu::inline functions
