/*
 * Wraps Motif's XmText functions so that callers deal in std::string and plain offsets; each view
 * passed in is copied first, because Motif wants a null-terminated, non-const `char*`.
 */
#include "ui/toolkit/text_widget.h"

#include <Xm/Text.h>

#include "ui/toolkit/xm_string.h"

namespace norvu::inline ui {

std::string text_get(Widget text) {
  return take_toolkit_text(XmTextGetString(text));
}

void text_set(Widget text, std::string_view content) {
  text_show(text, content);
  text_set_insertion_point(text, content.size());
}

void text_show(Widget text, std::string_view content) {
  XmTextSetString(text, std::string{content}.data());
}

void text_insert_at_cursor(Widget text, std::string_view content) {
  const std::size_t position = text_insertion_point(text);
  // Equal bounds remove nothing, so this replacement only inserts.
  text_replace(text, position, position, content);
}

// With `first` 2, `last` 5 and "abcd", three characters give way to four and the insertion point
// lands at 2 + 4 = 6.
void text_replace(Widget text, std::size_t first, std::size_t last, std::string_view content) {
  XmTextReplace(text, static_cast<XmTextPosition>(first), static_cast<XmTextPosition>(last),
                std::string{content}.data());
  text_set_insertion_point(text, first + content.size());
}

std::size_t text_insertion_point(Widget text) {
  return static_cast<std::size_t>(XmTextGetInsertionPosition(text));
}

void text_set_insertion_point(Widget text, std::size_t position) {
  XmTextSetInsertionPosition(text, static_cast<XmTextPosition>(position));
}

}  // namespace norvu::inline ui
