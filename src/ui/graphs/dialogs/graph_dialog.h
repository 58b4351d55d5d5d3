#pragma once

#include <optional>
#include <string_view>

#include "engine/graphs/graph_def.h"
#include "ui/graphs/graph_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

/// A dialog that changes an editor's working copy.
class graph_dialog : public dialog_frame {
 protected:
  graph_dialog(graph_window& editor, std::string_view name, std::string_view topic)
      : dialog_frame{editor.owner, editor.shell, {dialog_kind::options, name, topic}},
        editor_{editor} {}

  /// Writes what the controls say. False, with the graph as it was, keeps the dialog open.
  virtual bool store(graph_def& graph) = 0;

  graph_window& editor() const { return editor_; }

  /// The number at the start of a field, as `atof` reads it; nothing when the field is empty.
  /// A text that begins with no number is reported with the field's name and rings the bell.
  bool read_number(Widget field, std::string_view name, std::optional<double>& number) const;
  const graph_def& graph() const { return graphwin_graph(editor_); }

  // An error of the dialog is shown over its window.
  void on_ok() override {
    const error_origin_scope origin{window(), editor_.shell};
    dialog_frame::on_ok();
  }
  void on_apply() override {
    const error_origin_scope origin{window(), editor_.shell};
    dialog_frame::on_apply();
  }

 private:
  bool apply() final {
    if (!store(graphwin_graph(editor_))) return false;
    graphwin_set_modified(editor_);
    return true;
  }

  graph_window& editor_;
};

/// Shows the window's dialog of that name, made as `Dialog{window, name, args...}` on first use.
template <class Dialog, class... Args>
void graph_dialog_show(graph_window& window, std::string_view name, Args... args) {
  std::unique_ptr<dialog_frame>& dialog = window.dialogs[name];
  if (!dialog) dialog = std::make_unique<Dialog>(window, name, args...);
  dialog->show();
}

}  // namespace norvu::inline ui
