#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/eval_error.h"
#include "engine/base/text.h"
#include "engine/sheet/address.h"

namespace norvu::inline engine {

enum class value_kind : std::uint8_t {
  none = 0,
  na = 1,
  error = 2,
  number = 3,
  text = 4,
  graph = 6,
  repeat = 7,  ///< A short label that is repeated across its column.
};

inline constexpr std::size_t max_repeat_length = 8;

/// What a cell holds, or what its formula last gave. Short texts need no allocation.
class cell_value {
 public:
  cell_value() = default;
  cell_value(const cell_value& other);
  cell_value(cell_value&& other) noexcept
      : payload_{other.payload_}, detail_{other.detail_}, kind_{other.kind_} {
    other.kind_ = value_kind::none;
  }
  cell_value& operator=(cell_value other) noexcept;
  ~cell_value() {
    if (on_heap()) release();
  }

  static cell_value of_number(double number) { return {value_kind::number, {.number = number}}; }
  static cell_value of_graph(int graph) { return {value_kind::graph, {.graph = graph}}; }
  static cell_value of_na() { return {value_kind::na, payload{}}; }
  static cell_value of_error(eval_error error);
  /// Cut to `max_text_length`, or at a NUL.
  static cell_value of_text(std::string_view text);
  /// Cut to `max_repeat_length`, or at a NUL.
  static cell_value of_repeat(std::string_view text);
  /// The value of an alias: of no kind, but it remembers whose overflow covers the address.
  static cell_value of_alias(cell_address owner);

  value_kind kind() const { return kind_; }
  bool is_number() const { return kind_ == value_kind::number; }
  bool is_error() const { return kind_ == value_kind::error; }
  /// A plain or a repeating label.
  bool has_text() const { return kind_ == value_kind::text || kind_ == value_kind::repeat; }

  // Each of these is for its own kind only.
  double number() const { return payload_.number; }
  int graph() const { return payload_.graph; }
  eval_error error() const { return {static_cast<message>(detail_), payload_.function}; }
  std::string_view text() const { return {on_heap() ? payload_.heap : payload_.local, detail_}; }
  cell_address alias_owner() const { return {payload_.owner[0], payload_.owner[1]}; }

  bool operator==(const cell_value& other) const;

 private:
  union payload {
    double number;
    int graph;
    const char* function;
    char* heap;
    char local[max_repeat_length];
    int owner[2];
  };

  cell_value(value_kind kind, payload content) : payload_{content}, kind_{kind} {}
  cell_value(value_kind kind, std::string_view text);

  bool on_heap() const { return kind_ == value_kind::text && detail_ > sizeof(payload); }
  void release() noexcept;

  payload payload_{};
  std::uint16_t detail_ = 0;  ///< A text's length, or an error's code.
  value_kind kind_ = value_kind::none;
};

}  // namespace norvu::inline engine
