#pragma once

// How the text of a resource is read. A missing resource is an empty text.

#include <initializer_list>
#include <string_view>

#include "engine/base/text.h"

namespace norvu::inline ui {

/// By the first letter, T or F in either case.
bool flag_setting(std::string_view text, bool otherwise);

/// The leading decimal integer; 0 when there is none.
int integer_setting(std::string_view text);

/// A colour index 1..63.
int index_setting(std::string_view text, int otherwise);

/// A font family or style by its name, in either case.
int family_setting(std::string_view text, int otherwise);
int style_setting(std::string_view text, int otherwise);

/// The size index for a number of points, up to 24. "default" gives `otherwise`.
int size_setting(std::string_view text, int otherwise);

template <class Value>
struct setting_choice {
  std::string_view name;
  Value value;
};

/// The choice whose name is the whole text, in either case.
template <class Value>
Value word_setting(std::string_view text, std::initializer_list<setting_choice<Value>> choices,
                   Value otherwise) {
  for (const auto& [name, value] : choices) {
    if (str_compare_folded(text, name) == 0) return value;
  }
  return otherwise;
}

/// The choice with whose name the text begins, in either case.
template <class Value>
Value letter_setting(std::string_view text, std::initializer_list<setting_choice<Value>> choices,
                     Value otherwise) {
  for (const auto& [name, value] : choices) {
    if (str_compare_folded(text.substr(0, name.size()), name) == 0) return value;
  }
  return otherwise;
}

}  // namespace norvu::inline ui
