#pragma once

#include <Xm/Xm.h>

#include <string>
#include <string_view>

namespace norvu::inline ui {

/// A Motif compound string that frees itself. Line ends in the text become line breaks.
class xm_string {
 public:
  explicit xm_string(std::string_view text);
  ~xm_string() { XmStringFree(string_); }
  xm_string(const xm_string&) = delete;
  xm_string& operator=(const xm_string&) = delete;

  XmString get() const { return string_; }

 private:
  XmString string_;
};

/// The text of a compound string, which stays the caller's; empty for null.
std::string xm_string_text(XmString string);

/// The text of a widget's compound-string resource (XmNlabelString, XmNtextString...).
std::string get_string_value(Widget widget, const char* resource);

/// The content of a text that the toolkit allocated, which is freed; empty for null.
std::string take_toolkit_text(char* text);

}  // namespace norvu::inline ui
