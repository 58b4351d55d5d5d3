/*
 * Edits the page options of a sheet: paper, margins, scaling, titles and decorations. fill copies
 * the options from the sheet into the widgets, and apply reads them back into a copy of the
 * options, stores that and fills again. Lengths pass through length_field, which keeps the exact
 * value behind the rounded text. The paper size also drives the height and width fields, through
 * show_paper.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/sheet/settings.h"
#include "ui/dialogs/controls.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/option_group.h"
#include "ui/dialogs/print_range_field.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/entry/cut_paste.h"
#include "ui/toolkit/length_text.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

constexpr int field_columns = 8;

/// Creates the row `name`RC of a label and a text, and returns the text.
Widget create_field_row(Widget table, const std::string& name) {
  Widget row = create_row(table, name + "RC");
  create_label(row, name + "Label");
  return create_text(row, name + "Text", field_columns);
}

/// It shows three digits only, so a text that was not edited still stands for the exact value.
class length_field {
 public:
  length_field(Widget table, const std::string& name) : text_{create_field_row(table, name)} {}

  // Value and text are kept as a pair, and get() relies on shown_ being exactly what was put into
  // the widget. The unit is the one in which an edited text will be read.
  void set(double value, std::string text, length_unit unit) {
    value_ = value;
    shown_ = std::move(text);
    unit_ = unit;
    text_set(text_, shown_);
  }

  void set_points(int points, length_unit unit) { set(points, length_text(points, unit), unit); }
  void set_editable(bool editable) { set_values(text_, {{XmNeditable, editable}}); }

  double get() const {
    const std::string text = text_get(text_);
    // Parsing an untouched text would replace the value by its rounded form, and the options would
    // drift with each apply.
    return text == shown_ ? value_ : length_parse(text, unit_);
  }

  int get_points() const {
    using limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // The cast then drops the fraction: 72.9 becomes 72.
    return static_cast<int>(std::clamp<double>(get(), limits::min(), limits::max()));
  }

 private:
  Widget text_;
  double value_ = 0;
  std::string shown_;
  length_unit unit_ = length_unit::points;
};

option_choices page_size_choices() {
  option_choices choices;
  for (int code = 0; code < page_size_count; ++code) {
    // The button names count from 1 and the codes from 0, so "psize1B" stands for code 0.
    choices.emplace_back(fmt::format("psize{}B", code + 1), code);
  }
  return choices;
}

option_choices direction_choices(const std::string& name) {
  using enum page_directions;
  return {
      {name + "1B", off}, {name + "2B", horizontal}, {name + "3B", vertical}, {name + "4B", both}};
}

class page_options_dialog : public sheet_dialog {
 public:
  explicit page_options_dialog(sheet_window& window)
      : sheet_dialog{window,
                     {dialog_kind::options, "pageOptionsDialog", help_topic::page_options}} {
    // The member initializers have created all the widgets by now, so the labels can be aligned
    // over the complete table.
    text_accept_ranges(window, row_titles_);
    text_accept_ranges(window, column_titles_);
    align_table_labels(table_);
  }

  void fill() override {
    const page_options& options = sheet_get_page_options(sheet());
    size_.set(options.size);
    // Must follow size_.set, whose value it reads. Setting a group does not run its on_choice, so
    // the call is needed here as well as in the callback of size_.
    show_paper();
    orientation_.set(options.orientation);
    top_.set_points(options.top_margin, options.unit);
    bottom_.set_points(options.bottom_margin, options.unit);
    left_.set_points(options.left_margin, options.unit);
    right_.set_points(options.right_margin, options.unit);
    fit_.set(options.fit);
    centring_.set(options.centring);
    // The scale borrows length_field for its exact value. Points are passed as the unit so that an
    // edited number is not converted from another one.
    scale_.set(options.scale, percent_text(options.scale), length_unit::points);
    toggle_set(expand_graph_, options.expand_graph);
    text_set(row_titles_, options.row_titles);
    text_set(column_titles_, options.column_titles);
    toggle_set(header_, options.page_header);
    toggle_set(footer_, options.page_footer);
    toggle_set(borders_, options.borders);
  }

 private:
  /// Shows the height and width of the size that is chosen.
  void show_paper() {
    // Works on a copy, so trying out sizes changes nothing in the sheet. Height and width are
    // overwritten at each pick, including what was typed there, and can be edited just for the
    // size `other`.
    page_options options = sheet_get_page_options(sheet());
    options.size = size_.get<page_size>();
    const page_extent paper = page_size_points(options);
    height_.set_points(paper.height, options.unit);
    width_.set_points(paper.width, options.unit);
    height_.set_editable(options.size == page_size::other);
    width_.set_editable(options.size == page_size::other);
  }

  void read_geometry(page_options& options) const {
    options.size = size_.get<page_size>();
    options.orientation = orientation_.get<page_orientation>();
    // For a standard size the fields merely display its dimensions, so the custom size already in
    // the options is left as it was.
    if (options.size == page_size::other) {
      options.custom_height = height_.get_points();
      options.custom_width = width_.get_points();
    }
    options.top_margin = top_.get_points();
    options.bottom_margin = bottom_.get_points();
    options.left_margin = left_.get_points();
    options.right_margin = right_.get_points();
    options.fit = fit_.get<page_directions>();
    options.centring = centring_.get<page_directions>();
    options.scale = scale_.get();
  }

  bool apply() override {
    // Both titles are checked before anything is stored, so a bad one leaves the sheet unchanged.
    // If both are bad, just the column titles are reported. An empty text is valid and differs
    // from nullopt: it turns the titles off through the has_ flag.
    const auto column_titles = print_range_field_read(sheet(), column_titles_, "Column Titles");
    if (!column_titles) return false;
    const auto row_titles = print_range_field_read(sheet(), row_titles_, "Row Titles");
    if (!row_titles) return false;

    // Starting from the stored options preserves what the dialog does not edit, such as the unit.
    page_options options = sheet_get_page_options(sheet());
    read_geometry(options);
    options.column_titles = *column_titles;
    options.has_column_titles = !column_titles->empty();
    options.row_titles = *row_titles;
    options.has_row_titles = !row_titles->empty();
    options.expand_graph = toggle_get(expand_graph_);
    options.page_header = toggle_get(header_);
    options.page_footer = toggle_get(footer_);
    options.borders = toggle_get(borders_);
    sheet_set_page_options(sheet(), options);
    // Shows what was stored, for instance a title that was rewritten as a shorter address, and
    // gives the length fields a new exact value to compare with.
    fill();
    return true;
  }

  // The members are created in this order, which puts table_ before the widgets that need it as
  // their parent. The callback of size_ uses height_ and width_, declared after it; that works
  // because creating a group does not call on_choice.
  Widget table_ = create_table(dialog(), "pgopRC", 9);
  option_button_group size_{
      table_, "psize", page_size_choices(), {}, [this](int) { show_paper(); }};
  option_button_group orientation_{
      table_,
      "pori",
      {{"pori1B", page_orientation::portrait}, {"pori2B", page_orientation::landscape}}};
  length_field height_{table_, "pageHeight"};
  length_field width_{table_, "pageWidth"};
  length_field top_{table_, "topMargin"};
  length_field bottom_{table_, "bottomMargin"};
  length_field left_{table_, "leftMargin"};
  length_field right_{table_, "rightMargin"};
  option_button_group fit_{table_, "shrink", direction_choices("shrink")};
  option_button_group centring_{table_, "center", direction_choices("center")};
  length_field scale_{table_, "scale"};
  Widget expand_graph_ = create_toggle_button(table_, "gexpandB");
  Widget row_titles_ = create_field_row(table_, "rowTitles");
  Widget column_titles_ = create_field_row(table_, "colTitles");
  Widget header_ = create_toggle_button(table_, "headerB");
  Widget footer_ = create_toggle_button(table_, "footerB");
  Widget borders_ = create_toggle_button(table_, "borderB");
};

}  // namespace

void pagopts_show(sheet_window& window) {
  dialog_show<page_options_dialog>(window);
}

void pagopts_refresh(sheet_window& window) {
  dialog_refresh<page_options_dialog>(window);
}

}  // namespace norvu::inline ui
