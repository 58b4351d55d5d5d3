// Import Data and Export Data: a file and its format.

#include "engine/sheet/sheet.h"
#include "files/text/export.h"
#include "files/text/import.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/selection.h"
#include "ui/toolkit/dialog.h"
#include "ui/window/view.h"
#include "ui/window/window_controls.h"

namespace {

/// By `export_kind`, whose first codes are those of `import_kind` too.
constexpr std::string_view format_patterns[] = {"*.txt", "*.nc3", "*.tsv",
                                                "*.csv", "*.tex", "*.html"};

class transfer_dialog : public sheet_dialog {
 public:
  void fill() override { file_dialog_set_pattern(dialog(), format_patterns[format_.get()]); }

 protected:
  using sheet_dialog::sheet_dialog;

  void create_format_menu(Widget parent, std::string_view name, const option_choices& formats) {
    format_ = {parent, name, formats, {}, [this](int) { fill(); }};
  }

  void on_cancel() override {
    sel_clear(window());
    close();
  }

  option_button_group format_;
};

struct import_dialog : transfer_dialog {
  explicit import_dialog(sheet_window& window)
      : transfer_dialog{window, {dialog_kind::file, "importDialog", help_topic::import_data}} {
    using enum import_kind;
    Widget row = create_row(dialog(), "importForm");
    create_format_menu(
        row, "importType",
        {{"importTextB", text}, {"importCellsB", cells}, {"importTsvB", tsv}, {"importCsvB", csv}});
    create_push_button(row, "impOptsB", [&window] { impopts_show(window); });
  }

  bool apply() override {
    close();
    const packed_range target = sel_target(window());
    sel_clear(window());
    const busy_scope busy{window()};
    import_file(sheet(), file_dialog_path(dialog()), target, format_.get<import_kind>());
    view_update_scrollbars(sheet());
    return true;
  }
};

struct export_dialog : transfer_dialog {
  explicit export_dialog(sheet_window& window)
      : transfer_dialog{window, {dialog_kind::file, "exportDialog", help_topic::export_data}} {
    using enum export_kind;
    create_format_menu(create_form(dialog(), "exportForm"), "exportType",
                       {{"exportTextB", text},
                        {"exportCellsB", cells},
                        {"exportTsvB", tsv},
                        {"exportCsvB", csv},
                        {"exportLatexB", latex},
                        {"exportHtmlB", html}});
  }

  /// A cells file records its range, which an import clears, so the whole sheet ends with its last
  /// cell.
  packed_range exported_range() const {
    if (window().selection.shown) return window().selection.range;
    const std::optional<packed_range> used = sheet_get_used_range(sheet());
    return range_make(whole_sheet.first(), used ? used->last() : whole_sheet.first());
  }

  bool apply() override {
    const busy_scope busy{window()};
    if (export_file(sheet(), file_dialog_path(dialog()), exported_range(),
                    format_.get<export_kind>())) {
      window_show_message(window(), "");
    }
    sel_clear(window());
    return true;
  }
};

}  // namespace

void file_import_dialog_show(sheet_window& window) {
  dialog_show<import_dialog>(window);
}

void export_dialog_show(sheet_window& window) {
  dialog_show<export_dialog>(window);
}
