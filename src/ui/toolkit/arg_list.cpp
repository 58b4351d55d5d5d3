/*
 * Builds lists of widget resources and hands them to the toolkit. The edge functions differ only
 * in the table entry that they pass to two shared helpers, one for attaching and one for aligning.
 * Their results are joined with + into one list for a form's child.
 */
#include "ui/toolkit/arg_list.h"

namespace norvu::inline ui {

namespace {

/// The constraint resources of one edge of a form's child.
struct form_edge {
  const char* attachment;
  const char* widget;
  const char* offset;
};

const form_edge top{XmNtopAttachment, XmNtopWidget, XmNtopOffset};
const form_edge bottom{XmNbottomAttachment, XmNbottomWidget, XmNbottomOffset};
const form_edge left{XmNleftAttachment, XmNleftWidget, XmNleftOffset};
const form_edge right{XmNrightAttachment, XmNrightWidget, XmNrightOffset};

arg_list attach(const form_edge& edge, Widget neighbor, int offset) {
  // Without a neighbour the edge goes to the form, and the offset is then the distance from the
  // form's edge.
  return {{edge.attachment, neighbor != nullptr ? XmATTACH_WIDGET : XmATTACH_FORM},
          {edge.widget, neighbor},
          {edge.offset, offset}};
}

arg_list align(const form_edge& edge, Widget sibling) {
  // The offset is set to 0 explicitly, so that both edges lie on one line.
  return {{edge.attachment, XmATTACH_OPPOSITE_WIDGET}, {edge.widget, sibling}, {edge.offset, 0}};
}

}  // namespace

arg_list::arg_list(std::initializer_list<widget_arg> args) {
  for (const widget_arg& each : args) args_.push_back(each.arg);
}

arg_list operator+(arg_list left, const arg_list& right) {
  // The right list goes last because the toolkit applies arguments in order, and the later of two
  // values for one resource wins.
  left.args_.insert(left.args_.end(), right.args_.begin(), right.args_.end());
  return left;
}

void set_values(Widget widget, const arg_list& args) {
  XtSetValues(widget, args.data(), args.size());
}

arg_list attach_top(Widget neighbor, int offset) {
  return attach(top, neighbor, offset);
}
arg_list attach_bottom(Widget neighbor, int offset) {
  return attach(bottom, neighbor, offset);
}
arg_list attach_left(Widget neighbor, int offset) {
  return attach(left, neighbor, offset);
}
arg_list attach_right(Widget neighbor, int offset) {
  return attach(right, neighbor, offset);
}

arg_list align_top(Widget sibling) {
  return align(top, sibling);
}
arg_list align_bottom(Widget sibling) {
  return align(bottom, sibling);
}
arg_list align_left(Widget sibling) {
  return align(left, sibling);
}
arg_list align_right(Widget sibling) {
  return align(right, sibling);
}

}  // namespace norvu::inline ui
