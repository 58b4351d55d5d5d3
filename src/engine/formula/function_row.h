#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/formula/eval_value.h"

namespace norvu::inline engine {

enum class fn_arg_kind : std::uint8_t {
  number = 1,
  list = 2,  ///< Numbers and ranges.
  reference_text = 3,
  string = 4,
  linked_reference = 6,
  range = 7,
  matrix = 8,
  any = 10,
};

/// The kind only describes the argument; the three flags drive the parser.
struct fn_arg_desc {
  fn_arg_kind kind = fn_arg_kind::any;
  bool unevaluated = false;
  bool optional = false;
  /// Any number of them; at least one unless also optional.
  bool repeating = false;
};

enum class fn_result_class : std::uint8_t {
  number = 0,
  string = 3,
  cell = 6,
  range = 7,
  matrix = 9,  ///< Spilled into the cells right of and below the formula.
  any = 10,
  annotation = 11,
};

class fn_signature {
 public:
  constexpr fn_signature() = default;
  constexpr fn_signature(std::initializer_list<fn_arg_desc> descriptors) {
    for (const fn_arg_desc& descriptor : descriptors) descriptors_[size_++] = descriptor;
  }

  constexpr int size() const { return size_; }
  constexpr const fn_arg_desc& operator[](int index) const { return descriptors_[index]; }
  constexpr const fn_arg_desc* begin() const { return descriptors_.data(); }
  constexpr const fn_arg_desc* end() const { return begin() + size_; }

 private:
  std::array<fn_arg_desc, 9> descriptors_{};
  int size_ = 0;
};

inline constexpr int max_call_arguments = 99;

/// One @function. Parsed formulas point at their rows, so a row lives for the whole run.
struct fn_entry {
  /// In upper case, without the "@".
  const char* name = "";
  /// Null for a function that a host serves; the parser does not check its arguments.
  eval_value (*implementation)(eval_args) = nullptr;
  fn_result_class result = fn_result_class::number;
  fn_signature arguments = {};

  constexpr bool external() const { return implementation == nullptr; }
};

}  // namespace norvu::inline engine
