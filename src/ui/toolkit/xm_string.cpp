/*
 * Converts between compound strings and std::string, and frees what Motif allocates on the way.
 */
#include "ui/toolkit/xm_string.h"

#include "ui/toolkit/arg_list.h"

namespace norvu::inline ui {

xm_string::xm_string(std::string_view text)
    : string_{XmStringCreateLtoR(std::string{text}.data(), XmFONTLIST_DEFAULT_TAG)} {}

std::string xm_string_text(XmString string) {
  char* text = nullptr;
  if (string == nullptr || !XmStringGetLtoR(string, XmFONTLIST_DEFAULT_TAG, &text)) return {};
  return take_toolkit_text(text);
}

std::string get_string_value(Widget widget, const char* resource) {
  // Motif returns a copy of a compound-string resource, so it is freed here once its text is out.
  const auto copy = get_value<XmString>(widget, resource);
  std::string text = xm_string_text(copy);
  XmStringFree(copy);
  return text;
}

std::string take_toolkit_text(char* text) {
  // The content is copied before the buffer goes; XtFree accepts null.
  std::string content = text != nullptr ? text : "";
  XtFree(text);
  return content;
}

}  // namespace norvu::inline ui
