#include "files/lotus/wks_symbols.h"

#include <array>
#include <bitset>
#include <new>

#include "files/lotus/wks_stream.h"

namespace norvu::inline files {

namespace {

constexpr std::size_t bucket_count = 128;
constexpr int first_printable = ' ';
constexpr int printable_count = '~' - ' ' + 1;

struct symbol_table {
  std::array<std::unique_ptr<wks_symbol>, bucket_count> buckets{};
  std::bitset<printable_count> single_names{};
  std::bitset<printable_count * printable_count> name_starts{};
};

symbol_table& table() {
  static symbol_table symbols;
  return symbols;
}

std::size_t bucket_of(std::uint32_t owner, std::string_view name) {
  std::size_t sum = owner;
  for (const char c : name) sum += static_cast<unsigned char>(c);
  return sum % bucket_count;
}

/// The character's place among the printable ones; none for any other.
std::optional<std::size_t> printable_index(char c) {
  const int code = static_cast<unsigned char>(c) - first_printable;
  if (code < 0 || code >= printable_count) return std::nullopt;
  return static_cast<std::size_t>(code);
}

/// False when a character that the lexer tests is not printable.
bool note_start(std::string_view name) {
  const std::optional<std::size_t> first = printable_index(name[0]);
  if (!first) return false;
  if (name.size() == 1) {
    table().single_names.set(*first);
    return true;
  }
  const std::optional<std::size_t> second = printable_index(name[1]);
  if (!second) return false;
  table().name_starts.set(*first * printable_count + *second);
  return true;
}

template <typename Match>
const wks_symbol* find_in(std::size_t bucket, Match matches) {
  for (const wks_symbol* symbol = table().buckets[bucket].get(); symbol != nullptr;
       symbol = symbol->next.get()) {
    if (matches(*symbol)) return symbol;
  }
  return nullptr;
}

const wks_symbol* first_from(std::size_t bucket) {
  for (; bucket < bucket_count; ++bucket) {
    if (table().buckets[bucket]) return table().buckets[bucket].get();
  }
  return nullptr;
}

}  // namespace

std::optional<wks_error> wkspsym(wks_stream& stream, std::string_view name, int first_col,
                                 int first_row, int last_col, int last_row) {
  if (name.empty()) return wks_raise(stream, wks_error::invalid_name);
  if (wks_sym_lookup(stream, name) != nullptr) return wks_raise(stream, wks_error::duplicate_name);
  std::unique_ptr<wks_symbol>* head = &table().buckets[bucket_of(stream.id(), name)];
  try {
    auto symbol = std::make_unique<wks_symbol>(wks_symbol{stream.id(), std::string{name}, first_col,
                                                          first_row, last_col, last_row, nullptr});
    symbol->next = std::move(*head);
    *head = std::move(symbol);
  } catch (const std::bad_alloc&) {
    return wks_raise(stream, wks_error::no_space_for_symbol);
  }
  if (!note_start(name)) return wks_raise(stream, wks_error::invalid_name);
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
  return first_from(bucket_of(symbol->owner, symbol->name) + 1);
}

void wks_sym_clear() {
  // Link by link, so that a long chain is not freed by recursion.
  for (std::unique_ptr<wks_symbol>& head : table().buckets) {
    while (head) head = std::move(head->next);
  }
  table().single_names.reset();
  table().name_starts.reset();
}

int wks_sym_class(std::string_view text) {
  if (text.empty()) return 0;
  const std::optional<std::size_t> first = printable_index(text[0]);
  if (!first) return 0;
  if (text.size() > 1) {
    const std::optional<std::size_t> second = printable_index(text[1]);
    if (second && table().name_starts.test(*first * printable_count + *second)) return 2;
  }
  return table().single_names.test(*first) ? 1 : 0;
}

}  // namespace norvu::inline files
