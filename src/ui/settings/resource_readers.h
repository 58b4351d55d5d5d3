#pragma once

// The readers of setting_text.h, applied to the resource of a name.

#include <algorithm>
#include <string>

#include "ui/settings/app_settings.h"
#include "ui/settings/setting_text.h"
#include "ui/toolkit/application.h"

namespace norvu::inline ui {

inline bool resource_flag(const std::string& name, bool otherwise) {
  return flag_setting(resource_string(name), otherwise);
}

inline int resource_integer(const std::string& name) {
  return integer_setting(resource_string(name));
}

inline int resource_integer(const std::string& name, int least, int most) {
  return std::clamp(resource_integer(name), least, most);
}

inline int resource_index(const std::string& name, int otherwise) {
  return index_setting(resource_string(name), otherwise);
}

template <class Value>
Value resource_word(const std::string& name, std::initializer_list<setting_choice<Value>> choices,
                    Value otherwise) {
  return word_setting(resource_string(name), choices, otherwise);
}

template <class Value>
Value resource_letter(const std::string& name, std::initializer_list<setting_choice<Value>> choices,
                      Value otherwise) {
  return letter_setting(resource_string(name), choices, otherwise);
}

/// From `stem` followed by `family_suffix`, by "Style" and by "Size".
inline font_choice resource_font(const std::string& stem, font_choice otherwise,
                                 const char* family_suffix = "Family") {
  return {family_setting(resource_string(stem + family_suffix), otherwise.family),
          style_setting(resource_string(stem + "Style"), otherwise.style),
          size_setting(resource_string(stem + "Size"), otherwise.size)};
}

/// The part of `settings_read` that concerns new sheets.
sheet_presets sheet_presets_read();

}  // namespace norvu::inline ui
