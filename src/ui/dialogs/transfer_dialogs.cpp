// Import Data and Export Data: a file and its format.

#include "engine/sheet/sheet.h"
#include "files/text/export.h"
#include "files/text/import.h"
#include "files/text/text_formats.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/file_format_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/grid/selection.h"
#include "ui/grid/view.h"
#include "ui/window/window_controls.h"

namespace norvu::inline ui {

namespace {

// Lets the user import a text file into the sheet or export cells to one. Each dialog offers a
// menu that ties a button to a format and its file extension, and its `apply` passes the path, the
// range and the chosen format to `import_file` or `export_file`. Both clear the selection once
// they have taken their range from the dialog, and this base clears it on cancel.
class transfer_dialog : public file_format_dialog {
 protected:
  using file_format_dialog::file_format_dialog;

  void on_cancel() override {
    sel_clear(window());
    close();
  }
};

struct import_dialog : transfer_dialog {
  explicit import_dialog(sheet_window& window)
      : transfer_dialog{window, "importDialog", help_topic::import_data} {
    using enum import_kind;
    Widget row = create_row(dialog(), "importForm");
    const auto format = [](std::string_view button, import_kind kind) {
      return file_format{{std::string{button}, kind}, text_format_extension(kind)};
    };
    create_format_menu(row, "importType",
                       {format("importTextB", text), format("importCellsB", cells),
                        format("importTsvB", tsv), format("importCsvB", csv)});
    // The handler keeps a reference, so the window has to outlive the button.
    create_push_button(row, "impOptsB", [&window] { impopts_show(window); });
  }

  bool apply() override {
    close();
    // Taken while the selection still stands, since the next line clears it.
    const packed_range at = target();
    sel_clear(window());
    const busy_scope busy{window()};
    // The path and the format are read after `close`, so closing must leave the dialog's state
    // intact.
    import_file(sheet(), path(), at, format().get<import_kind>());
    view_update_scrollbars(sheet());
    return true;
  }
};

struct export_dialog : transfer_dialog {
  explicit export_dialog(sheet_window& window)
      : transfer_dialog{window, "exportDialog", help_topic::export_data} {
    using enum export_kind;
    const auto format = [](std::string_view button, export_kind kind) {
      return file_format{{std::string{button}, kind}, text_format_extension(kind)};
    };
    create_format_menu(
        create_form(dialog(), "exportForm"), "exportType",
        {format("exportTextB", text), format("exportCellsB", cells), format("exportTsvB", tsv),
         format("exportCsvB", csv), format("exportLatexB", latex), format("exportHtmlB", html)});
  }

  /// A cells file records its range, which an import clears, so the whole sheet ends with its last
  /// cell.
  packed_range exported_range() const {
    if (const std::optional<packed_range> selection = selected()) return *selection;
    const std::optional<packed_range> used = sheet_get_used_range(sheet());
    // Starting at the sheet's first cell keeps blank rows and columns before the data: with B2 to
    // D9 used, the range runs from the first cell to D9. An unused sheet gives the first cell
    // alone.
    return range_make(whole_sheet.first(), used ? used->last() : whole_sheet.first());
  }

  bool apply() override {
    const busy_scope busy{window()};
    // The message line is emptied only after a success, so anything a failed export put there
    // stays.
    if (export_file(sheet(), path(), exported_range(), format().get<export_kind>())) {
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

}  // namespace norvu::inline ui
