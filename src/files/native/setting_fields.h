#pragma once

// A settings record is described once, as a list of fields bound to variables, and that list serves
// both for writing and for reading.

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace norvu::inline files {

class nv3_input;
class nv3_output;

/// An int, a flag or an enumeration, and the numbers that a file may put into it.
class bound_number {
 public:
  template <class Value>
  bound_number(Value& variable, int lowest, int highest)
      : variable_{&variable},
        get_{[](const void* from) { return static_cast<int>(*static_cast<const Value*>(from)); }},
        set_{[](void* to, int number) { *static_cast<Value*>(to) = static_cast<Value>(number); }},
        lowest_{lowest},
        highest_{highest} {}

  int get() const { return get_(variable_); }
  void set(int number) const { set_(variable_, number); }
  bool accepts(int number) const { return number >= lowest_ && number <= highest_; }

 private:
  void* variable_;
  int (*get_)(const void*);
  void (*set_)(void*, int);
  int lowest_;
  int highest_;
};

/// Accepts `lowest` to `highest`.
template <class Value>
bound_number within(Value& variable, int lowest, int highest) {
  return {variable, lowest, highest};
}

/// Accepts 0 to `highest`.
template <class Value>
bound_number up_to(Value& variable, Value highest) {
  return {variable, 0, static_cast<int>(highest)};
}

inline bound_number flag(bool& variable) {
  return up_to(variable, true);
}

/// Accepts every number.
template <class Value>
bound_number unchecked(Value& variable) {
  return {variable, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

/// A number that must be positive and finite.
struct bound_scale {
  double& variable;
};

struct bound_text {
  std::string& variable;
  std::size_t max_length;
  bool is_written = true;
};

struct setting_field {
  setting_field(char key, bound_number number) : key{key}, binding{std::vector{number}} {}
  /// One number out of bounds spoils the whole field.
  setting_field(char key, std::initializer_list<bound_number> numbers)
      : key{key}, binding{std::vector<bound_number>{numbers}} {}
  setting_field(char key, bound_scale scale) : key{key}, binding{scale} {}
  setting_field(char key, bound_text text) : key{key}, binding{text} {}

  char key;
  std::variant<std::vector<bound_number>, bound_scale, bound_text> binding;
};

/// Carries the fields of one record from the variables to a file, or the other way.
class setting_exchange {
 public:
  explicit setting_exchange(nv3_output& out) : out_{&out} {}
  explicit setting_exchange(const nv3_input& in) : in_{&in} {}

  bool is_reading() const { return in_ != nullptr; }

  /// Returns `is_reading()`: then the variables may have changed, and are to be stored. A field
  /// that is unknown or out of bounds is skipped with a warning.
  bool operator()(std::initializer_list<setting_field> fields) const;

 private:
  nv3_output* out_ = nullptr;
  const nv3_input* in_ = nullptr;
};

}  // namespace norvu::inline files
