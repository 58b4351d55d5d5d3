#pragma once

#include <cstddef>
#include <string_view>

namespace norvu::inline engine {

/// A reading position in a text that it does not own. To go back, keep a copy.
class char_scanner {
 public:
  explicit char_scanner(std::string_view text) : text_{text} {}

  bool at_end() const { return position_ == text_.size(); }
  std::size_t consumed() const { return position_; }
  std::string_view rest() const { return text_.substr(position_); }

  /// The character `ahead` places on; NUL beyond the end.
  char peek(std::size_t ahead = 0) const {
    return ahead < text_.size() - position_ ? text_[position_ + ahead] : '\0';
  }

  /// Takes the next character; NUL at the end.
  char next() { return at_end() ? '\0' : text_[position_++]; }

  /// Takes the next character if it is `wanted`.
  bool accept(char wanted) {
    const bool found = !at_end() && text_[position_] == wanted;
    if (found) ++position_;
    return found;
  }

  /// Takes `count` characters, or what is left.
  std::string_view take(std::size_t count) {
    const std::string_view taken = text_.substr(position_, count);
    position_ += taken.size();
    return taken;
  }

  /// Takes the longest run of characters that satisfy the predicate.
  template <typename Predicate>
  std::string_view take_while(Predicate wanted) {
    std::size_t end = position_;
    while (end < text_.size() && wanted(text_[end])) ++end;
    return take(end - position_);
  }

  /// Skips spaces, tabs and newlines.
  void skip_blanks() {
    take_while([](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace norvu::inline engine
