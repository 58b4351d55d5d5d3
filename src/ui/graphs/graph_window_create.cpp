/*
 * Builds the widgets of an editor or a viewer and ties them to the functions that act on the
 * window. The shell comes first, then a form with a menu bar for an editor or a button row for a
 * viewer, and the drawing area in the remaining space. The shell is then realized but not popped
 * up, so that its decoration can be measured. The callbacks refer to the graph_window itself,
 * which must therefore stay at one address as long as they can run.
 */
#include <X11/Shell.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/RowColumn.h>
#include <Xm/SelectioB.h>
#include <Xm/Separator.h>

#include "charts/render/graph_render.h"
#include "ui/dialogs/controls.h"
#include "ui/graphs/dialogs/graph_dialogs.h"
#include "ui/graphs/graph_saving.h"
#include "ui/graphs/graph_window.h"
#include "ui/graphs/widget_size.h"
#include "ui/toolkit/dialog.h"
#include "ui/window/host_port.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// Of the drawing area before it has a graph: room enough for the menu bar to stay on one line.
constexpr int first_area_size = 400;

/// An error that the command reports is shown over the window.
ui_action on(graph_window& window, void (*command)(graph_window&)) {
  return [&window, command] {
    // The scope lasts only while the command runs. The name prompt, whose OK comes later,
    // therefore opens one of its own.
    const error_origin_scope origin{window.owner, window.shell};
    command(window);
  };
}

ui_action help_on(graph_window& window, std::string_view topic) {
  return [&window, topic] { help_show_topic(window.owner, topic); };
}

// Close goes through graphwin_cancel, so that unsaved changes bring up the save question first.
void gfile_menu_create(graph_window& editor, Widget bar) {
  menu_create(bar, "gfile",
              {
                  {"gredrawB", on(editor, graphwin_redraw)},
                  {"gsaveB", on(editor, graphwin_save)},
                  {"gsaveAsB", on(editor, graphwin_save_as)},
                  {"gduplicateB", on(editor, graphwin_duplicate)},
                  menu_separator(),
                  {"gprintB", on(editor, graphwin_print)},
                  {"gprintAsB", on(editor, gprtdialog_show)},
                  menu_separator(),
                  {"gcloseB", on(editor, graphwin_cancel)},
              });
}

void gedit_menu_create(graph_window& editor, Widget bar) {
  const menu_record menu = menu_create(
      bar, "gedit",
      {{"grangeB", on(editor, gdialog_show)}, {"grotateB", on(editor, rotdialog_show)}});
  // Kept in the window so that the item can be reached later without another search of the menu.
  editor.rotate_button = menu_find_item(menu, "grotateB");
}

void gopts_menu_create(graph_window& editor, Widget bar) {
  menu_create(bar, "gopts",
              {
                  {"ggenB", on(editor, ggendialog_show)},
                  {"gxB", on(editor, axisdialog_show_x)},
                  {"gyB", on(editor, axisdialog_show_y)},
                  {"gyauxB", on(editor, axisdialog_show_yaux)},
                  {"gzB", on(editor, axisdialog_show_z)},
              });
}

Widget create_menu_bar(graph_window& editor, Widget form) {
  Widget bar = create_managed(XmCreateMenuBar, form, "geMenuBar",
                              attach_top() + attach_left() + attach_right());
  gfile_menu_create(editor, bar);
  gedit_menu_create(editor, bar);
  gopts_menu_create(editor, bar);
  const menu_record help =
      menu_create(bar, "geHelp", {{"aboutB", help_on(editor, help_topic::graph_editor)}});
  // Motif places the cascade named here at the far end of the bar, apart from the others.
  set_values(bar, {{XmNmenuHelpWidget, help.cascade}});
  return bar;
}

Widget create_button_row(graph_window& viewer, Widget form) {
  Widget row = create_row(form, "geRC", attach_bottom() + attach_left() + attach_right());
  // A viewer holds no changes of its own, so it closes without a question.
  create_push_button(row, "geCancelB", on(viewer, graphwin_close));
  create_push_button(row, "gredrawB", on(viewer, graphwin_redraw));
  create_push_button(row, "gprintB", on(viewer, graphwin_print));
  create_push_button(row, "geHelpB", help_on(viewer, help_topic::graph_viewer));
  return row;
}

void report_pick(const graph_window& window, const XButtonEvent& release) {
  if (release.button != Button1 || !hosts().watches_graph_picks()) return;
  const sheet_id sheet = window.owner.sheet;
  // The picture is copied to the same place in the window, so event positions serve as picture
  // positions. When the pick yields nothing, the hosts are not told.
  if (const auto pick = graph_pick(sheet, window.graph, release.x, release.y)) {
    hosts().graph_picked(sheet, window.graph, pick->first, pick->second);
  }
}

void create_area(graph_window& window, Widget frame) {
  window.area = create_managed(
      XmCreateDrawingArea, frame, "geGraphArea",
      {{XmNwidth, first_area_size}, {XmNheight, first_area_size}, {XmNtraversalOn, false}});
  // Repaints only the exposed rectangle from the finished picture, without rendering the chart
  // again. A part of 50 by 30 pixels at (10, 20) is copied from that same place in the picture.
  add_event_handler(window.area, ExposureMask, [&window](XEvent& event) {
    const XExposeEvent& part = event.xexpose;
    graphwin_picture(window).show_in(window.area, {part.x, part.y, part.width, part.height});
  });
  add_event_handler(window.area, ButtonReleaseMask,
                    [&window](XEvent& event) { report_pick(window, event.xbutton); });
  // Only an editor's graph follows the user's resizing; graphwin_fit holds a viewer to one size.
  if (window.is_editor()) add_callback(window.area, XmNresizeCallback, on(window, graphwin_resize));
}

/// A prompt that an editor keeps for a text of its chart; nothing shows it, and its buttons do
/// nothing.
void create_text_prompt(graph_window& editor) {
  Widget prompt = create_widget(XmCreatePromptDialog, editor.shell, "geditTextD");
  const auto nothing = [] {};
  dialog_add_actions(prompt, {.ok = nothing, .cancel = nothing, .help = nothing});
}

// The form's attachments refer to sibling widgets, which must exist by then. Hence the order: menu
// bar or button row, separator, and last the frame, which fills the space between them. Of
// menu_bar and button_row, one is null, depending on the kind.
void create_content(graph_window& window) {
  Widget form = create_managed(XmCreateForm, window.shell, "geForm");
  Widget menu_bar = window.is_editor() ? create_menu_bar(window, form) : nullptr;
  Widget button_row = window.is_editor() ? nullptr : create_button_row(window, form);
  const arg_list full_width = attach_left() + attach_right();
  Widget separator =
      create_managed(XmCreateSeparator, form, "geSep", full_width + attach_bottom(button_row));
  create_area(window, create_managed(XmCreateFrame, form, "geFrame",
                                     full_width + attach_top(menu_bar) + attach_bottom(separator)));
}

}  // namespace

std::unique_ptr<graph_window> graphwin_create(sheet_window& owner, graph_window_kind kind) {
  auto window = std::make_unique<graph_window>(owner, kind);
  const bool is_editor = window->is_editor();
  const arg_list args{{XmNiconPixmap, owner.icon}, {XmNiconic, false}};
  // Being a top-level shell, the window can be turned into an icon on its own. As a popup child of
  // the sheet's shell, it is destroyed together with that.
  window->shell =
      XtCreatePopupShell(is_editor ? "graphEditor" : "graphViewer", topLevelShellWidgetClass,
                         owner.widgets.shell, args.data(), args.size());
  // The window manager's close request takes the same way as the window's own close command, so an
  // editor with changes still asks first.
  add_close_handler(window->shell, on(*window, is_editor ? graphwin_cancel : graphwin_close));
  create_content(*window);
  if (is_editor) {
    create_text_prompt(*window);
    window->save_question = graph_save_question_create(*window);
  }

  // Realizing settles the layout, so the sizes are read only after it.
  XtRealizeWidget(window->shell);
  const device_size outer = widget_size(window->shell);
  const device_size inner = widget_size(window->area);
  // With a shell of 420 by 470 around the first area of 400 by 400, the decoration is 20 by 70.
  // For a graph of 600 by 300, graphwin_fit then makes the shell 620 by 370.
  window->decoration = {outer.width - inner.width, outer.height - inner.height};
  return window;
}

}  // namespace norvu::inline ui
