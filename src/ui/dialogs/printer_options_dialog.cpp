/*
 * Edits the printer options of a sheet: output type, destination, pitches, print area and printer.
 * fill loads the stored options into the widgets; apply checks the print area, stores the rest
 * with it and fills again. The printer takes a detour: selecting a list entry, by hand or from
 * fill, runs a callback that copies the entry to printer_ and shows its command, and apply reads
 * printer_ and not the list.
 */
#include <Xm/List.h>

#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "files/printer_list.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/print_range_field.h"
#include "ui/dialogs/range_fields.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

constexpr int area_columns = 20;
constexpr int command_columns = 40;
constexpr int visible_printers = 4;

class printer_options_dialog : public sheet_dialog {
 public:
  explicit printer_options_dialog(sheet_window& window)
      : sheet_dialog{window,
                     {dialog_kind::options, "printOptionsDialog", help_topic::printer_options}} {
    // The command is for display: it comes from the chosen printer and cannot be typed.
    set_values(command_.text, {{XmNeditable, false}, {XmNsensitive, false}});
    create_printer_list();
    align_table_labels(table_);
  }

  void fill() override {
    const print_options& options = sheet_get_print_options(sheet());
    type_.set(options.type);
    destination_.set(options.destination);
    horizontal_pitch_.set(options.characters_per_inch);
    vertical_pitch_.set(options.lines_per_inch);
    // Setting type_ does not run its callback, so the pitches are enabled or disabled here
    // explicitly.
    update_sensitivity();
    text_set(area_.text, options.print_area);
    // List positions count from 1 and printer_index from 0. True makes Motif call the selection
    // callback, which sets printer_ and the command text; without it apply would store the printer
    // selected before.
    XmListSelectPos(printers_, static_cast<int>(printer_index(options.printer_name)) + 1, True);
  }

  // Reloads the whole dialog from the sheet, so edits that were not applied are lost.
  void printer_selected() override { fill(); }

 private:
  void create_printer_list() {
    Widget label =
        create_label(form_, "printerListLabel", attach_top(command_.text, 6) + attach_left());
    align_labels({area_.label, command_.label, label});
    printers_ = create_managed(XmCreateScrolledList, form_, "printerList",
                               {{XmNvisibleItemCount, visible_printers}});
    // The parent of a scrolled list is the scrolled window around it. That window is the child of
    // the form, so the attachments belong there and not on the list.
    set_values(XtParent(printers_), attach_top(command_.text, 4) + attach_left(label, 2) +
                                        attach_right() + attach_bottom());
    std::vector<std::string> names;
    for (const printer_entry& printer : printer_list()) names.push_back(printer.name);
    list_set_items(printers_, names);
    add_callback<XmListCallbackStruct>(printers_, XmNbrowseSelectionCallback, [this](auto& data) {
      // The position indexes printer_list() as it is at the time of the pick, so its order must
      // still be the one in which the names were put into the widget. Position 1 is entry 0.
      printer_ = printer_list().at(data.item_position - 1);
      text_set(command_.text, printer_.command);
    });
  }

  void update_sensitivity() {
    // Reads the type shown in the menu, which may not be applied yet. The pitches matter for text
    // output alone, but apply stores them for either type.
    const bool is_text = type_.get<printer_type>() == printer_type::text;
    set_sensitive(horizontal_pitch_.widget(), is_text);
    set_sensitive(vertical_pitch_.widget(), is_text);
  }

  bool apply() override {
    const std::optional<std::string> area =
        print_range_field_read(sheet(), area_.text, "Print Area");
    // The area is checked before anything is stored, so a bad one leaves all the options as they
    // were.
    if (!area) return false;
    // A copy of the stored options keeps those that are not edited here, such as sheet_file.
    print_options options = sheet_get_print_options(sheet());
    options.type = type_.get<printer_type>();
    options.destination = destination_.get<print_destination>();
    options.characters_per_inch = horizontal_pitch_.get<horizontal_pitch>();
    options.lines_per_inch = vertical_pitch_.get<vertical_pitch>();
    options.print_area = *area;
    options.printer_name = printer_.name;
    options.command = printer_.command;
    sheet_set_print_options(sheet(), options);
    fill();
    return true;
  }

  // The order of declaration is the order of creation, and the layout depends on it: area_ is
  // placed by table_, command_ by the text of area_, and the printer list, made in the constructor
  // body, by the text of command_.
  Widget form_ = create_form(dialog(), "ptopForm");
  Widget table_ = create_table(form_, "ptopRC", 2, attach_top() + attach_left());
  option_button_group type_{
      table_,
      "ptype",
      {{"ptypePsB", printer_type::postscript}, {"ptypeTextB", printer_type::text}},
      {},
      [this](int) { update_sensitivity(); }};
  option_button_group destination_{table_,
                                   "pdest",
                                   {{"pdestPrinterB", print_destination::printer},
                                    {"pdestFileB", print_destination::file},
                                    {"pdestBothB", print_destination::both}}};
  option_button_group horizontal_pitch_{table_,
                                        "pCpi",
                                        {{"pCpiB0", horizontal_pitch::cpi_10},
                                         {"pCpiB1", horizontal_pitch::cpi_12},
                                         {"pCpiB2", horizontal_pitch::cpi_16_5}}};
  option_button_group vertical_pitch_{table_,
                                      "pLpi",
                                      {{"pLpiB0", vertical_pitch::lpi_6},
                                       {"pLpiB1", vertical_pitch::lpi_8},
                                       {"pLpiB2", vertical_pitch::lpi_12}}};
  labeled_text area_ = create_range_field(window(), form_, "printRange", area_columns, table_);
  labeled_text command_ = create_labeled_text(form_, "printCommand", command_columns, area_.text);
  Widget printers_ = nullptr;
  printer_entry printer_;
};

}  // namespace

void prtopts_show(sheet_window& window) {
  dialog_show<printer_options_dialog>(window);
}

void prtopts_update(sheet_window& window) {
  dialog_refresh<printer_options_dialog>(window);
}

}  // namespace norvu::inline ui
