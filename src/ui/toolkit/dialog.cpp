#include "ui/toolkit/dialog.h"

#include <Xm/FileSB.h>
#include <Xm/SelectioB.h>

#include "ui/toolkit/text_widget.h"
#include "ui/toolkit/widgets.h"

namespace norvu::inline ui {

void dialog_add_actions(Widget dialog, dialog_actions actions) {
  if (actions.ok) add_callback(dialog, XmNokCallback, std::move(actions.ok));
  if (actions.apply) add_callback(dialog, XmNapplyCallback, std::move(actions.apply));
  if (actions.cancel) add_callback(dialog, XmNcancelCallback, std::move(actions.cancel));
  if (actions.help) add_callback(dialog, XmNhelpCallback, std::move(actions.help));
}

Widget dialog_prompt_create(Widget parent, std::string_view name, dialog_actions actions) {
  Widget dialog = create_widget(XmCreatePromptDialog, parent, name, {{XmNautoUnmanage, false}});
  XtManageChild(XtNameToWidget(dialog, "Apply"));
  dialog_add_actions(dialog, std::move(actions));
  return dialog;
}

void dialog_hide_child(Widget dialog, const char* child) {
  if (Widget widget = XtNameToWidget(dialog, child)) XtUnmanageChild(widget);
}

void dialog_set_items(Widget dialog, const std::vector<std::string>& items) {
  list_set_items(XtNameToWidget(dialog, "*ItemsList"), items);
}

void file_dialog_set_pattern(Widget dialog, std::string_view pattern) {
  set_values(dialog, {{XmNpattern, xm_string{pattern}}});
  XmFileSelectionDoSearch(dialog, nullptr);
}

std::string file_dialog_path(Widget dialog) {
  return text_get(XtNameToWidget(dialog, "Text"));
}

void file_dialog_set_path(Widget dialog, std::string_view path) {
  text_set(XtNameToWidget(dialog, "Text"), path);
}

}  // namespace norvu::inline ui
