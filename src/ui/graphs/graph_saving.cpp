/*
 * Stores an editor's working copy in the sheet, either over the graph it was last saved to or in a
 * new slot. A save with a known number copies at once; otherwise, and for Save As, a name prompt
 * comes first and takes the slot when it is confirmed. Because the prompt finishes later,
 * close_after_saving carries the decision to close across it, so each path into saving sets that
 * flag first.
 */
#include "ui/graphs/graph_saving.h"

#include <Xm/MessageB.h>

#include "engine/base/report.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/sheet.h"
#include "ui/graphs/dialogs/graph_dialog.h"
#include "ui/graphs/graph_commands.h"
#include "ui/graphs/graph_menu.h"
#include "ui/graphs/graph_pixmaps.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

/// A new graph of the sheet; 0 when there is no room for one, which is reported.
int take_free_slot(sheet_id sheet) {
  const int number = graph_new(sheet);
  if (number == 0) {
    error_report(sheet, report_level::error, report_flags::dialog, {},
                 message::graph_index_out_of_range);
  }
  return number;
}

void copy_into_sheet(const graph_window& editor, int number) {
  const sheet_id sheet = editor.owner.sheet;
  graph_copy(sheet, editor.graph, sheet, number);
  sheet_set_modified(sheet, true);
  graph_select_refresh(editor.owner);
}

void save_into(graph_window& editor, int number) {
  copy_into_sheet(editor, number);
  editor.saved_number = number;
  editor.modified = false;
  if (editor.close_after_saving) graphwin_close(editor);
  graph_pixmap_update_cells(editor.owner, number);
}

class name_prompt : public dialog_frame {
 public:
  name_prompt(graph_window& editor, std::string_view name)
      : dialog_frame{editor.owner,
                     editor.shell,
                     {dialog_kind::prompt, name, help_topic::graph_save}},
        editor_{editor} {
    dialog_hide_child(dialog(), "Apply");
    start_in(own_field());
  }

  void fill() override { text_set(own_field(), graphwin_graph(editor_).name); }

 private:
  void on_ok() override {
    const error_origin_scope origin{window(), editor_.shell};
    dialog_frame::on_ok();
  }

  bool apply() override {
    // The slot comes before any change, so when the sheet has no room the working copy keeps its
    // name and the window its title.
    const int number = take_free_slot(sheet());
    if (number == 0) return true;

    const std::string typed = text_get(own_field());
    const std::string name = typed.empty() ? "Untitled" : typed;
    // The name goes into the working copy first, since save_into copies from there.
    graphwin_graph(editor_).name = name;
    shell_set_title(editor_.shell, name);
    save_into(editor_, number);
    return true;
  }

  graph_window& editor_;
};

void ask_for_name(graph_window& editor) {
  graph_dialog_show<name_prompt>(editor, "gnameD");
}

void save_or_ask_for_name(graph_window& editor) {
  if (editor.saved_number == 0) return ask_for_name(editor);
  save_into(editor, editor.saved_number);
}

}  // namespace

void graphwin_save(graph_window& editor) {
  sheet_set_modified(editor.owner.sheet, true);
  editor.close_after_saving = false;
  save_or_ask_for_name(editor);
}

void graphwin_save_as(graph_window& editor) {
  editor.close_after_saving = false;
  ask_for_name(editor);
}

// Leaves saved_number and modified alone: this editor still belongs to its earlier graph, and its
// changes still count as unsaved.
void graphwin_duplicate(graph_window& editor) {
  const int number = take_free_slot(editor.owner.sheet);
  if (number == 0) return;
  copy_into_sheet(editor, number);
  graph_pixmap_update_cells(editor.owner, number);
  graph_open_editor(editor.owner, number);
}

void graphwin_cancel(graph_window& editor) {
  if (!editor.modified) return graphwin_close(editor);
  // The editor may be an icon.
  XtMapWidget(editor.shell);
  // The window stays open for now. Its closing is left to the question's actions, either through
  // save_into or directly.
  XtManageChild(editor.save_question);
}

Widget graph_save_question_create(graph_window& editor) {
  const auto save_and_close = [&editor] {
    const error_origin_scope origin{editor.owner, editor.shell};
    // Set before the saving starts, because save_into reads it, perhaps only after the name
    // prompt.
    editor.close_after_saving = true;
    save_or_ask_for_name(editor);
  };
  Widget question = create_widget(XmCreateQuestionDialog, editor.shell, "gSaveOrNotD");
  // The Help button is labelled "Discard".
  dialog_add_actions(question,
                     {.ok = save_and_close, .help = [&editor] { graphwin_close(editor); }});
  return question;
}

}  // namespace norvu::inline ui
