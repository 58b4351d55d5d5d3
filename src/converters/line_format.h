#pragma once

#include <array>
#include <cstddef>

namespace norvu::inline converters {

/// A FORMAT such as "(2i8,e15.7)", taken apart at compile time. It applies its edit descriptors to
/// the words of a record in turn and starts again, on a new line, when it runs out.
class line_format {
 public:
  enum class field_kind : char { integer = 'i', real = 'e', text = 'a' };

  struct field {
    field_kind kind;
    int width;
  };

  consteval line_format(const char* text) : text_{text} {
    for (const char* next = text; *next != ')';) {
      ++next;
      const int repeats = take_number(next);
      const field descriptor{static_cast<field_kind>(*next++), take_number(next)};
      if (*next == '.') take_number(++next);
      for (int i = 0; i < repeats || i == 0; ++i) fields_[size_++] = descriptor;
    }
  }

  const char* text() const { return text_; }

  const field& field_of(std::size_t word_index) const { return fields_[word_index % size_]; }

  /// A record of no words still takes a line.
  std::size_t lines_for(std::size_t words) const {
    return words == 0 ? 1 : (words + size_ - 1) / size_;
  }

 private:
  static constexpr std::size_t max_fields = 16;

  static constexpr int take_number(const char*& next) {
    int number = 0;
    while (*next >= '0' && *next <= '9') number = number * 10 + (*next++ - '0');
    return number;
  }

  const char* text_;
  std::array<field, max_fields> fields_{};
  std::size_t size_ = 0;
};

inline constexpr line_format integer_lines{"(7i10)"};
inline constexpr line_format real_lines{"(3e15.7)"};

}  // namespace norvu::inline converters
