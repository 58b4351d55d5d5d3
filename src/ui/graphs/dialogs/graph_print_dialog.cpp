/*
 * Prints the graph of a window as PostScript, either at once or through a dialog that asks for the
 * file. The sheet's print options decide which: the printer alone needs no question, while the
 * other destinations open the dialog. Both ways end in the same helper, which draws with the
 * options it is handed.
 */
#include "engine/sheet/settings.h"
#include "files/print/print.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/graphs/dialogs/graph_dialog.h"
#include "ui/graphs/dialogs/graph_dialogs.h"
#include "ui/toolkit/dialog.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

void print_graph(const graph_window& window, const print_options& options) {
  const busy_scope busy{window.owner};
  graph_print_ps(window.owner.sheet, window.graph, options);
}

class graph_print_dialog : public print_file_dialog {
 public:
  graph_print_dialog(graph_window& window, std::string_view name)
      : print_file_dialog{window.owner, window.shell, name, &print_options::graph_file},
        graph_window_{window} {}

  void fill() override { file_dialog_set_pattern(dialog(), "*.ps"); }

 private:
  void on_ok() override {
    // The base class here is not `graph_dialog`, so the origin for errors has to be set in this
    // class as well.
    const error_origin_scope origin{window(), graph_window_.shell};
    print_file_dialog::on_ok();
  }

  /// A graph printed through the dialog goes to the chosen file alone, even when the sheet prints
  /// to a file and the printer both.
  void print(const print_options& options) override {
    // Works on a copy, so the narrowed destination holds for this one print and leaves the
    // caller's options alone.
    print_options chosen = options;
    if (chosen.destination == print_destination::both) chosen.destination = print_destination::file;
    print_graph(graph_window_, chosen);
  }

  graph_window& graph_window_;
};

}  // namespace

void gprtdialog_show(graph_window& window) {
  graph_dialog_show<graph_print_dialog>(window, "gprtDialog");
}

void graphwin_print(graph_window& window) {
  const print_options options = sheet_get_print_options(window.owner.sheet);
  if (options.destination != print_destination::printer) return gprtdialog_show(window);
  print_graph(window, options);
}

}  // namespace norvu::inline ui
