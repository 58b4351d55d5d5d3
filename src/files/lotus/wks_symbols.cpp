/*
 * Keeps range names in one table of 128 chains, hashed by stream identity and spelling. wkspsym
 * puts a new name at the head of its chain; a lookup by name visits one chain, a lookup by cells
 * goes through the chains in turn. The chains own their symbols, so pointers handed out by the
 * lookups and the walk go stale once wks_sym_clear runs.
 */
#include "files/lotus/wks_symbols.h"

#include <array>
#include <new>

#include "files/lotus/wks_stream.h"

namespace norvu::inline files {

namespace {

constexpr std::size_t bucket_count = 128;

std::array<std::unique_ptr<wks_symbol>, bucket_count>& buckets() {
  static std::array<std::unique_ptr<wks_symbol>, bucket_count> symbols{};
  return symbols;
}

// The bytes are merely added up, so spellings with the same letters share a chain: for owner 1, AB
// and BA both give 1 + 65 + 66 = 132, and 132 % 128 = 4. Matching must therefore compare owner and
// name in full.
std::size_t bucket_of(std::uint32_t owner, std::string_view name) {
  std::size_t sum = owner;
  for (const char c : name) sum += static_cast<unsigned char>(c);
  return sum % bucket_count;
}

bool printable(char c) {
  return c >= ' ' && c <= '~';
}

/// Names are typed text.
bool begins_printably(std::string_view name) {
  // Reading name[0] needs a name that is not empty, which wkspsym makes sure of first.
  return printable(name[0]) && (name.size() == 1 || printable(name[1]));
}

template <typename Match>
const wks_symbol* find_in(std::size_t bucket, Match matches) {
  for (const wks_symbol* symbol = buckets()[bucket].get(); symbol != nullptr;
       symbol = symbol->next.get()) {
    if (matches(*symbol)) return symbol;
  }
  return nullptr;
}

const wks_symbol* first_from(std::size_t bucket) {
  for (; bucket < bucket_count; ++bucket) {
    if (buckets()[bucket]) return buckets()[bucket].get();
  }
  return nullptr;
}

}  // namespace

std::optional<wks_error> wkspsym(wks_stream& stream, std::string_view name, int first_col,
                                 int first_row, int last_col, int last_row) {
  if (name.empty()) return wks_raise(stream, wks_error::invalid_name);
  if (wks_sym_lookup(stream, name) != nullptr) return wks_raise(stream, wks_error::duplicate_name);
  std::unique_ptr<wks_symbol>* head = &buckets()[bucket_of(stream.id(), name)];
  try {
    // The allocation comes first, so a bad_alloc leaves the chain as it was. The old head must
    // move into next before the new symbol replaces it, or the rest of the chain would be
    // destroyed.
    auto symbol = std::make_unique<wks_symbol>(wks_symbol{stream.id(), std::string{name}, first_col,
                                                          first_row, last_col, last_row, nullptr});
    symbol->next = std::move(*head);
    *head = std::move(symbol);
  } catch (const std::bad_alloc&) {
    return wks_raise(stream, wks_error::no_space_for_symbol);
  }
  if (!begins_printably(name)) return wks_raise(stream, wks_error::invalid_name);
  return std::nullopt;
}

const wks_symbol* wks_sym_lookup(const wks_stream& stream, std::string_view name) {
  return find_in(bucket_of(stream.id(), name), [&](const wks_symbol& symbol) {
    return symbol.owner == stream.id() && symbol.name == name;
  });
}

const wks_symbol* wks_sym_find_range(const wks_stream& stream, int first_col, int first_row,
                                     int last_col, int last_row) {
  for (std::size_t bucket = 0; bucket < bucket_count; ++bucket) {
    const wks_symbol* found = find_in(bucket, [&](const wks_symbol& symbol) {
      return symbol.owner == stream.id() && symbol.first_col == first_col &&
             symbol.first_row == first_row && symbol.last_col == last_col &&
             symbol.last_row == last_row;
    });
    if (found != nullptr) return found;
  }
  return nullptr;
}

const wks_symbol* wks_sym_first() {
  return first_from(0);
}

const wks_symbol* wks_sym_next(const wks_symbol* symbol) {
  if (symbol->next) return symbol->next.get();
  // The bucket is worked out again from the symbol itself, which must still be entered. After
  // bucket 127 the search starts at 128 and gives null.
  return first_from(bucket_of(symbol->owner, symbol->name) + 1);
}

void wks_sym_clear() {
  // Link by link, so that a long chain is not freed by recursion.
  for (std::unique_ptr<wks_symbol>& head : buckets()) {
    while (head) head = std::move(head->next);
  }
}

}  // namespace norvu::inline files
