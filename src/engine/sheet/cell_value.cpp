/*
 * Builds, copies and compares cell values, each a kind with a payload. A text too long for the
 * payload lives in a heap block that the value owns; other contents sit in the payload itself.
 */
#include "engine/sheet/cell_value.h"

#include <memory>
#include <utility>

namespace norvu::inline engine {

namespace {

std::string_view cut(std::string_view text, std::size_t limit) {
  text = text.substr(0, limit);
  // Without a NUL, `find` gives `npos` and the whole text stays.
  return text.substr(0, text.find('\0'));
}

}  // namespace

cell_value::cell_value(value_kind kind, std::string_view text)
    : detail_{static_cast<std::uint16_t>(text.size())}, kind_{kind} {
  // No NUL is stored after the text, so `detail_` alone tells where it ends.
  if (on_heap()) payload_.heap = std::allocator<char>{}.allocate(detail_);
  text.copy(on_heap() ? payload_.heap : payload_.local, detail_);
}

cell_value::cell_value(const cell_value& other)
    : payload_{other.payload_}, detail_{other.detail_}, kind_{other.kind_} {
  // The payload was copied as it stands; a heap text needs its own block, or both values would
  // free the same one.
  if (!on_heap()) return;
  payload_.heap = std::allocator<char>{}.allocate(detail_);
  other.text().copy(payload_.heap, detail_);
}

// The parameter is already a copy, and after the swaps its destructor frees the old text.
cell_value& cell_value::operator=(cell_value other) noexcept {
  std::swap(payload_, other.payload_);
  std::swap(detail_, other.detail_);
  std::swap(kind_, other.kind_);
  return *this;
}

void cell_value::release() noexcept {
  std::allocator<char>{}.deallocate(payload_.heap, detail_);
}

cell_value cell_value::of_error(eval_error error) {
  // The function name is kept as a pointer, so it must outlive the value.
  cell_value value{value_kind::error, {.function = error.function}};
  value.detail_ = static_cast<std::uint16_t>(error.code);
  return value;
}

cell_value cell_value::of_text(std::string_view text) {
  return {value_kind::text, cut(text, max_text_length)};
}

cell_value cell_value::of_repeat(std::string_view text) {
  return {value_kind::repeat, cut(text, max_repeat_length)};
}

cell_value cell_value::of_alias(cell_address owner) {
  return {value_kind::none, {.owner = {owner.row, owner.col}}};
}

bool cell_value::operator==(const cell_value& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case value_kind::number: return number() == other.number();
    case value_kind::error: return error() == other.error();
    case value_kind::graph: return graph() == other.graph();
    case value_kind::text:
    case value_kind::repeat: return text() == other.text();
    // Kind alone decides here, so two aliases are equal whoever owns them.
    default: return true;
  }
}

}  // namespace norvu::inline engine
