/*
 * Wraps a Motif selection box so that a derived dialog has just its own controls to add. The
 * constructor creates the box by kind, trims or keeps its built-in parts and routes the buttons to
 * virtual methods. Showing notes the sheet's selection, fills the controls and then presents the
 * dialog; OK applies and closes if that succeeded.
 */
#include "ui/dialogs/dialog_frame.h"

#include <Xm/FileSB.h>
#include <Xm/SelectioB.h>

#include "engine/base/report.h"
#include "engine/sheet/names.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

widget_creator creator_of(dialog_kind kind) {
  if (kind == dialog_kind::file) return XmCreateFileSelectionDialog;
  return kind == dialog_kind::list ? XmCreateSelectionDialog : XmCreatePromptDialog;
}

}  // namespace

// Motif would by default unmanage the dialog at a button press. With `XmNautoUnmanage` off, a
// dialog whose `apply` returns false stays open.
dialog_frame::dialog_frame(sheet_window& window, Widget parent, const dialog_spec& spec)
    : window_{window},
      dialog_{create_widget(creator_of(spec.kind), parent, spec.name, {{XmNautoUnmanage, false}})},
      kind_{spec.kind},
      report_prefix_{spec.report_prefix} {
  XtManageChild(XtNameToWidget(dialog_, "Apply"));
  if (spec.kind == dialog_kind::options) {
    dialog_hide_child(dialog_, "Selection");
    dialog_hide_child(dialog_, "Text");
  } else {
    first_field_ = own_field();
  }
  // A file dialog would otherwise shrink and grow with each directory.
  if (spec.kind == dialog_kind::file) set_values(dialog_, {{XmNresizePolicy, XmRESIZE_GROW}});
  // The lambdas run at a button press, when the derived object is complete, so they reach its
  // overrides. The topic is held as a view, as is the report prefix, so the text of both has to
  // outlive the dialog.
  dialog_actions actions{.ok = [this] { on_ok(); },
                         .cancel = [this] { on_cancel(); },
                         .help = [&window, topic = spec.topic] { help_show_topic(window, topic); }};
  // In a file dialog this button filters the list, so it must not run `apply`.
  if (spec.kind != dialog_kind::file) actions.apply = [this] { on_apply(); };
  dialog_add_actions(dialog_, std::move(actions));

  // The window manager's close is one more way to cancel.
  add_close_handler(XtParent(dialog_), [this] { on_cancel(); });
}

void dialog_frame::show() {
  // The reset drops what an earlier opening noted; otherwise a dialog opened without a selection
  // could fall back on an old one.
  opened_on_.reset();
  if (window_.selection.shown) opened_on_ = {window_.selection.range, window_.cursor()};
  fill();
  dialog_present(dialog_, first_field_);
  if (kind_ == dialog_kind::file) file_dialog_offer_name(dialog_);
}

void dialog_frame::close() {
  XtUnmanageChild(dialog_);
}

bool dialog_frame::is_open() const {
  return XtIsManaged(dialog_);
}

void dialog_frame::on_ok() {
  if (apply()) close();
}

std::optional<packed_range> dialog_frame::selected() const {
  const window_selection& now = window_.selection;
  if (now.shown) return now.range;
  // If B2:C4 was shown at opening with the cursor in B2, it still counts once hidden. After the
  // cursor moves to E7 the result is empty, and `target` gives E7.
  if (opened_on_ && opened_on_->selection == now.range && opened_on_->cursor == window_.cursor()) {
    return now.range;
  }
  return std::nullopt;
}

packed_range dialog_frame::target() const {
  return selected().value_or(range_make_cell(window_.cursor()));
}

Widget dialog_frame::own_field() const {
  return XtNameToWidget(dialog_, "Text");
}

void dialog_frame::report(message code, std::string_view suffix) const {
  error_report(sheet(), report_level::error, report_flags::dialog, report_prefix_, code, suffix);
}

std::optional<packed_range> dialog_frame::read_range(Widget field) const {
  const std::string text = text_get(field);
  const std::optional<packed_range> range = range_parse_or_name(sheet(), text);
  if (!range) report(message::illegal_range, text);
  return range;
}

std::optional<cell_address> dialog_frame::read_cell(Widget field) const {
  const std::string text = text_get(field);
  const std::optional<cell_address> cell = cell_parse(text);
  if (!cell) report(message::illegal_cell_address, text);
  return cell;
}

}  // namespace norvu::inline ui
