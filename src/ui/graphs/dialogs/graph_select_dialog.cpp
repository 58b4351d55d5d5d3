/*
 * Lists the graphs of a sheet and edits, views, inserts or deletes the chosen one, depending on
 * the mode in which the dialog was opened. The graph is carried from the list to the action as
 * text: an item begins with the graph's number, which is parsed out of the field again and looked
 * up anew. The sheet window's Graph menu is locked before the dialog is shown and released when it
 * is unmapped. The same dialog serves all four modes, so the mode must be set on every showing.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "engine/display/overflow.h"
#include "engine/edit/undo.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/view_port.h"
#include "engine/sheet/watch_port.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/entry/edit_line.h"
#include "ui/graphs/graph_commands.h"
#include "ui/graphs/graph_menu.h"
#include "ui/grid/scroll.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/text_widget.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

// The number must stay right behind the opening bracket, since `chosen_graph` reads it from there.
// Graph 7 named Sales becomes "(7) Sales".
std::string list_item(const graph_def& graph) {
  return fmt::format("({}) {}", graph.number, graph.name);
}

/// Puts a cell that shows the graph at the cursor, in place of what was there.
void insert_graph(sheet_window& window, int graph) {
  if (edit_refused_as_protected(window, "Insert Graph")) return;
  const packed_range at = range_make_cell(window.cursor());
  {
    // The scope ends with the block, so it covers the write to the cell and not the recalculation
    // that follows.
    const undo_scope undo{window.sheet, undo_kind::edit, at};
    cell_set_graph(window.sheet, at.first(), graph);
  }
  // The change is noted before the dependents are recalculated, and the cell is repainted after
  // that.
  recalc_note_change(window.sheet, at);
  recalc_dependents(window.sheet);
  span_refresh(window.sheet);
  sheet_view().repaint_cell(window.sheet, at.first());
  range_watch_notify(window.sheet, watch_event::changed, at);
  scrollbars_update(window);
}

void delete_graph(sheet_window& window, const graph_def& graph) {
  // Made before the removal, because `graph` refers to the definition that is about to be deleted.
  const std::string item = list_item(graph);
  graph_remove(window, graph.number);
  // `graph_remove` leaves this mark to its caller.
  sheet_set_modified(window.sheet, true);
  window_show_message(window,
                      fmt::format("{} {}", item, message_text(message::deleted_from_sheet)));
}

class graph_select_dialog : public sheet_dialog {
 public:
  explicit graph_select_dialog(sheet_window& window)
      : sheet_dialog{window, {dialog_kind::list, "gseldDialog", help_topic::graph_select}} {
    // The dialog has a field of its own for the choice, so the standard label and text are hidden.
    dialog_hide_child(dialog(), "Selection");
    dialog_hide_child(dialog(), "Text");
    set_values(dialog(), {{XmNmustMatch, true}});
    add_callback(dialog(), XmNnoMatchCallback, ring_bell);
    // Unmapping happens however the dialog is closed, so the menu is released on every way out. It
    // takes the state of the File menu instead of plain true, and so stays locked when the File
    // menu is locked at that moment.
    add_callback(dialog(), XmNunmapCallback, [&window] {
      set_sensitive(window.menus.graph.cascade, XtIsSensitive(window.menus.file.cascade));
    });
  }

  void show_for(graph_select_mode mode) {
    mode_ = mode;
    set_sensitive(window().menus.graph.cascade, false);
    show();
  }

  void fill() override {
    std::vector<std::string> items;
    // The last slot is not offered.
    for (int number = 1; number < graph_slot_count; ++number) {
      if (const graph_def* graph = graph_lookup(sheet(), number)) {
        items.push_back(list_item(*graph));
      }
    }
    dialog_set_items(dialog(), items);
    text_set(own_field(), "");
  }

 private:
  /// Null when nothing is chosen, or when a host has deleted the graph since it was listed.
  const graph_def* chosen_graph() const {
    const std::string item = text_get(own_field());
    // Skips the bracket; `atoi` stops at the next one, so "(7) Sales" gives 7. The new lookup
    // yields null for a graph that is gone.
    return item.empty() ? nullptr : graph_lookup(sheet(), std::atoi(item.c_str() + 1));
  }

  bool apply() override {
    const graph_def* graph = chosen_graph();
    // Having nothing to act on counts as done, so it does not keep the dialog open.
    if (graph == nullptr) return true;
    switch (mode_) {
      case graph_select_mode::edit: graph_open_editor(window(), graph->number); break;
      case graph_select_mode::view: graph_open_viewer(window(), graph->number); break;
      case graph_select_mode::insert: insert_graph(window(), graph->number); break;
      // `graph` points to a deleted definition after this call and must not be used any more.
      case graph_select_mode::remove: delete_graph(window(), *graph); break;
    }
    return true;
  }

  // Fills the list again, because the action may have removed a graph. This also empties the
  // field, so a second Apply needs a new choice.
  void on_apply() override {
    apply();
    fill();
  }

  graph_select_mode mode_ = graph_select_mode::edit;
};

}  // namespace

void graph_select_show(sheet_window& window, graph_select_mode mode) {
  window_part_get<graph_select_dialog>(window).show_for(mode);
}

// Looks for the dialog without making one, so a window that never showed it answers false.
bool graph_select_is_open(const sheet_window& window) {
  const dialog_frame* dialog = window_part_find<graph_select_dialog>(window);
  return dialog != nullptr && dialog->is_open();
}

void graph_select_refresh(sheet_window& window) {
  dialog_refresh<graph_select_dialog>(window);
}

}  // namespace norvu::inline ui
