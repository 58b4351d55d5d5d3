#pragma once

// The content of text widgets and text fields alike.

#include <Xm/Xm.h>

#include <string>
#include <string_view>

namespace norvu::inline ui {

std::string text_get(Widget text);

/// Replaces the whole text and puts the insertion point at its end.
void text_set(Widget text, std::string_view content);

/// Replaces the whole text and shows its start: for texts that are only read.
void text_show(Widget text, std::string_view content);

/// Inserts at the insertion point, which moves behind what was inserted.
void text_insert_at_cursor(Widget text, std::string_view content);

/// Replaces the characters from `first` up to `last`; the insertion point goes behind the new ones.
void text_replace(Widget text, std::size_t first, std::size_t last, std::string_view content);

std::size_t text_insertion_point(Widget text);
void text_set_insertion_point(Widget text, std::size_t position);

}  // namespace norvu::inline ui
