#pragma once

#include <type_traits>
#include <utility>

namespace norvu::inline engine {

/// Gives a variable a value for the guard's lifetime, then restores the former one.
template <typename T>
class [[nodiscard]] scoped_value {
 public:
  scoped_value(T& variable, std::type_identity_t<T> value)
      : variable_{variable}, former_{std::exchange(variable, std::move(value))} {}
  ~scoped_value() { variable_ = std::move(former_); }

  scoped_value(const scoped_value&) = delete;
  scoped_value& operator=(const scoped_value&) = delete;

 private:
  T& variable_;
  T former_;
};

}  // namespace norvu::inline engine
