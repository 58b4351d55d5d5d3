/*
 * Edits one axis of a graph, with the same dialog class for the x, y, auxiliary y and z axes. A
 * pointer to a member of graph_def, given at construction, selects the axis that fill reads and
 * store writes. store reads the four number fields first and changes the axis only when all of
 * them are acceptable. The widgets are created by the member initialisers, and the constructor
 * then arranges them in rows.
 */
#include <fmt/core.h>

#include <optional>

#include "engine/base/number.h"
#include "engine/graphs/graph_fields.h"
#include "ui/graphs/dialogs/font_menus.h"
#include "ui/graphs/dialogs/graph_dialog.h"
#include "ui/graphs/dialogs/graph_dialogs.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

constexpr int limit_columns = 6;
constexpr int count_columns = 4;
constexpr int label_columns = 20;
constexpr int label_rows = 2;

// An empty field leaves its value as it is.

void store_limit(const std::optional<double>& typed, float& limit) {
  // The limits are kept as float, so the typed double goes through graph_to_float, not through a
  // plain conversion.
  if (typed) limit = graph_to_float(*typed);
}

void store_count(const std::optional<double>& typed, graph_bits<8>& count) {
  if (typed) count = static_cast<int>(num_to_int(*typed));
}

// Holds no copy of the axis: the widgets carry the edits until store moves them into the graph.
class axis_dialog : public graph_dialog {
 public:
  axis_dialog(graph_window& editor, std::string_view name, graph_axis graph_def::*axis)
      : graph_dialog{editor, name, help_topic::graph_axis}, axis_{axis} {
    // Runs after the member initialisers, so that each widget named here already exists. Cells at
    // the same place in their rows share a column: the toggles for automatic scale, automatic
    // ticks and logarithm stand below each other.
    form_arrange_table({
        {auto_scale_, minimum_, maximum_},
        {auto_ticks_, major_ticks_, minor_ticks_},
        {log_, ticks_out_, exploded_},
        {axis_color_, grid_, grid_color_},
        {first_separator_},
        {label_},
        label_font_.row(),
        {label_color_},
        {second_separator_},
        tick_font_.row(),
        {tick_color_},
    });
  }

  void fill() override {
    const graph_axis& axis = graph().*axis_;
    toggle_set(auto_scale_, axis.auto_scale);
    // The format keeps six significant digits, so a limit stored as the float nearest to 0.1 shows
    // as 0.1 and not with the digits of its rounding error.
    text_set(minimum_.text, fmt::format("{:g}", axis.scale_min));
    text_set(maximum_.text, fmt::format("{:g}", axis.scale_max));
    toggle_set(auto_ticks_, axis.auto_tick);
    text_set(major_ticks_.text, std::to_string(axis.ticks));
    text_set(minor_ticks_.text, std::to_string(axis.minor_ticks));
    toggle_set(log_, axis.log);
    toggle_set(ticks_out_, axis.tick_out);
    toggle_set(exploded_, axis.exploded);
    axis_color_.set(axis.axis_color);
    toggle_set(grid_, axis.grid_lines);
    grid_color_.set(axis.grid_color);
    text_set(label_.text, axis.label);
    label_font_.set(axis.label_font);
    label_color_.set(axis.label_color);
    tick_font_.set(axis.tick_font);
    tick_color_.set(axis.tick_color);
  }

 private:
  bool store(graph_def& graph) override {
    // A field that holds no number is refused before anything changes.
    std::optional<double> minimum, maximum, ticks, minor_ticks;
    // Stops at the first bad field, so one attempt gives one report. With "0" as minimum and "abc"
    // as maximum, the maximum is reported and the old minimum stays. An empty field passes and
    // leaves its optional without a value, which store_limit and store_count then skip.
    if (!read_number(minimum_.text, "Min", minimum) ||
        !read_number(maximum_.text, "Max", maximum) ||
        !read_number(major_ticks_.text, "Major", ticks) ||
        !read_number(minor_ticks_.text, "Minor", minor_ticks)) {
      return false;
    }
    graph_axis& axis = graph.*axis_;
    axis.auto_scale = toggle_get(auto_scale_);
    store_limit(minimum, axis.scale_min);
    store_limit(maximum, axis.scale_max);
    axis.auto_tick = toggle_get(auto_ticks_);
    store_count(ticks, axis.ticks);
    store_count(minor_ticks, axis.minor_ticks);
    axis.log = toggle_get(log_);
    axis.tick_out = toggle_get(ticks_out_);
    axis.exploded = toggle_get(exploded_);
    axis.axis_color = axis_color_.get();
    axis.grid_lines = toggle_get(grid_);
    axis.grid_color = grid_color_.get();
    // Unlike an empty number field, an empty title is taken as typed and replaces the old one.
    axis.label = text_get(label_.text);
    label_font_.store(axis.label_font);
    axis.label_color = label_color_.get();
    tick_font_.store(axis.tick_font);
    axis.tick_color = tick_color_.get();
    return true;
  }

  // Called from member initialisers, where it may use nothing but form_, which must be set by
  // then.
  option_button_group color_menu(std::string_view name) const {
    return color_option_menu_create(form_, name, default_button::with);
  }

  // Which of the graph's axes this dialog edits; fixed for the dialog's life.
  graph_axis graph_def::*axis_;
  // Must stay ahead of the widgets below. Members are initialised in the order of declaration, and
  // each of the others is created as a child of this form.
  Widget form_ = create_form(dialog(), "axisForm", 0);
  Widget auto_scale_ = create_toggle_button(form_, "axisAutoScaleB");
  labeled_text minimum_ = create_table_field(form_, "axisMinScale", limit_columns);
  labeled_text maximum_ = create_table_field(form_, "axisMaxScale", limit_columns);
  Widget auto_ticks_ = create_toggle_button(form_, "axisAutoTickB");
  labeled_text major_ticks_ = create_table_field(form_, "axisMajorTick", count_columns);
  labeled_text minor_ticks_ = create_table_field(form_, "axisMinorTick", count_columns);
  Widget log_ = create_toggle_button(form_, "axisLogScaleB");
  Widget ticks_out_ = create_toggle_button(form_, "axisTicksOutB");
  Widget exploded_ = create_toggle_button(form_, "axisExplodeB");
  option_button_group axis_color_ = color_menu("axisColor");
  Widget grid_ = create_toggle_button(form_, "axisGridB");
  option_button_group grid_color_ = color_menu("axisGridColor");
  Widget first_separator_ = create_table_separator(form_, "axisSep1");
  // Two lines of text. It stands alone in its row, so form_arrange_table stretches it to the right
  // edge, and the column count gives only the size that it asks for.
  labeled_text label_ = create_table_field(
      form_, "axisTitle", label_columns, {{XmNeditMode, XmMULTI_LINE_EDIT}, {XmNrows, label_rows}});
  font_menus label_font_{form_, "axisLabelFont"};
  option_button_group label_color_ = color_menu("axisLabelColor");
  Widget second_separator_ = create_table_separator(form_, "axisSep3");
  font_menus tick_font_{form_, "axisTickFont"};
  option_button_group tick_color_ = color_menu("axisTickColor");
};

}  // namespace

void axisdialog_show_x(graph_window& editor) {
  // The name and the member pointer are what sets the four dialogs apart. Their inner widgets have
  // equal names, so a resource meant for one axis has to name its dialog.
  graph_dialog_show<axis_dialog>(editor, "xAxisDialog", &graph_def::x);
}

void axisdialog_show_y(graph_window& editor) {
  graph_dialog_show<axis_dialog>(editor, "yAxisDialog", &graph_def::y);
}

void axisdialog_show_yaux(graph_window& editor) {
  graph_dialog_show<axis_dialog>(editor, "yauxAxisDialog", &graph_def::yaux);
}

void axisdialog_show_z(graph_window& editor) {
  graph_dialog_show<axis_dialog>(editor, "zAxisDialog", &graph_def::z);
}

}  // namespace norvu::inline ui
