#pragma once

// Widget resources without varargs or counted arrays:
//   set_values(label, {{XmNlabelString, xm_string{"Total"}}, {XmNsensitive, false}});
//   create_managed(XmCreateText, form, "name", attach_top(label) + attach_left() + attach_right());

#include <Xm/Xm.h>

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "ui/toolkit/xm_string.h"

namespace norvu::inline ui {

/// One resource and its value. It does not own a text or a compound string: one made in place
/// lasts until the end of the statement.
struct widget_arg {
  template <class Value>
  requires std::is_integral_v<Value> || std::is_enum_v<Value> widget_arg(const char* name,
                                                                         Value value)
      : arg{const_cast<char*>(name), static_cast<XtArgVal>(value)} {}
  widget_arg(const char* name, const void* value)
      : arg{const_cast<char*>(name), reinterpret_cast<XtArgVal>(value)} {}
  widget_arg(const char* name, const xm_string& value) : widget_arg{name, value.get()} {}

  Arg arg;
};

class arg_list {
 public:
  arg_list() = default;
  arg_list(std::initializer_list<widget_arg> args);

  /// Both lists; where they name the same resource, the right one holds.
  friend arg_list operator+(arg_list left, const arg_list& right);

  Arg* data() const { return const_cast<Arg*>(args_.data()); }
  Cardinal size() const { return static_cast<Cardinal>(args_.size()); }

 private:
  std::vector<Arg> args_;
};

void set_values(Widget widget, const arg_list& args);

/// A resource's value. `Value` must be the resource's own type (Dimension, Boolean, Pixel...).
template <class Value>
Value get_value(Widget widget, const char* resource) {
  Value value{};
  Arg arg = widget_arg{resource, &value}.arg;
  XtGetValues(widget, &arg, 1);
  return value;
}

/// Attaches one edge of a form's child to the facing edge of `neighbor`, or to the form when it is
/// null.
arg_list attach_top(Widget neighbor = nullptr, int offset = 0);
arg_list attach_bottom(Widget neighbor = nullptr, int offset = 0);
arg_list attach_left(Widget neighbor = nullptr, int offset = 0);
arg_list attach_right(Widget neighbor = nullptr, int offset = 0);

/// Lines one edge of a form's child up with the same edge of `sibling`.
arg_list align_top(Widget sibling);
arg_list align_bottom(Widget sibling);
arg_list align_left(Widget sibling);
arg_list align_right(Widget sibling);

}  // namespace norvu::inline ui
