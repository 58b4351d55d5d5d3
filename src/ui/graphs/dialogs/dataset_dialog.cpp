/*
 * Edits the datasets of a graph through one set of widgets, with a scale that chooses the dataset
 * on show. fill copies all datasets from the graph, and moving the scale stores the widgets into
 * the copy before it shows another dataset. store does the same for the dataset on show and then
 * puts the whole copy into the graph. So the copy, the index of the dataset on show and the scale
 * must agree whenever a callback ends.
 */
#include <Xm/Scale.h>

#include "engine/sheet/names.h"
#include "ui/graphs/dialogs/font_menus.h"
#include "ui/graphs/dialogs/graph_dialog.h"
#include "ui/graphs/dialogs/graph_dialogs.h"
#include "ui/graphs/dialogs/line_options.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

constexpr int field_columns = 16;

// Ties a text field to the dataset member that it edits and to the name that a report gives it, so
// that loops can treat the ranges alike.
struct range_field {
  labeled_text widgets;
  graph_range_member range;
  std::string_view name_in_reports;
};

/// Edits a copy of all datasets, one at a time; the graph gets the copy on Apply or OK.
class dataset_dialog : public graph_dialog {
 public:
  dataset_dialog(graph_window& editor, std::string_view name)
      : graph_dialog{editor, name, help_topic::graph_dataset} {
    // The empty cell in the first row keeps the disable button in the third column.
    form_arrange_table({
        {scale_, {}, disabled_},
        {first_separator_},
        {x_.widgets, y_.widgets, z_.widgets},
        {low_.widgets, high_.widgets, median_.widgets},
        {low_variance_.widgets, high_variance_.widgets, annotation_.widgets},
        {segment_type_, shade_, histogram_},
        {line_style_, line_width_, line_color_},
        {marker_, fill_style_, fill_color_},
        {second_separator_},
        {legend_},
        legend_font_.row(),
        {legend_color_},
    });
    // The right edge follows the Y field, which stands in the second column, so the scale runs
    // across the first two columns.
    set_values(scale_, align_right(y_.widgets.text));
    add_callback(scale_, XmNvalueChangedCallback, [this] { follow_scale(); });
  }

  void fill() override {
    copy_ = graph().datasets;
    // Shown without store_dataset, because the widgets may still hold edits from an earlier use,
    // which must not get into the fresh copy.
    show_dataset(0);
  }

 private:
  bool store(graph_def& graph) override {
    // Only the dataset on show can differ from the copy; the others were stored when the scale
    // left them.
    if (!store_dataset()) return false;
    graph.datasets = copy_;
    return true;
  }

  void follow_scale() {
    const error_origin_scope origin{window(), editor().shell};
    // The scale counts from 1 and the array from 0: position 3 is index 2.
    const int chosen = get_value<int>(scale_, XmNvalue) - 1;
    // The order matters: store_dataset writes to the dataset at shown_, and show_dataset then
    // overwrites both shown_ and the widgets.
    if (store_dataset()) return show_dataset(chosen);
    // The move is refused, so the slider returns to the dataset whose fields are still on show.
    // Going from 1 to 3 with a bad range puts it back on 1.
    XmScaleSetValue(scale_, shown_ + 1);
  }

  // `index` counts from 0 and must be below graph_dataset_count, or at() throws.
  void show_dataset(int index) {
    shown_ = index;
    const graph_dataset& dataset = copy_.at(index);
    // Needed for fill, which comes here without a move of the slider.
    XmScaleSetValue(scale_, index + 1);
    toggle_set(disabled_, dataset.disabled != 0);
    for (const range_field& field : ranges()) text_set(field.widgets.text, dataset.*field.range);
    segment_type_.set(dataset.segment_type);
    toggle_set(histogram_, dataset.hist != 0);
    shade_.set(dataset.shade_type);
    line_style_.set(dataset.line_style);
    line_width_.set(dataset.line_width);
    line_color_.set(dataset.line_color);
    marker_.set(dataset.marker);
    fill_style_.set(dataset.fill_style);
    fill_color_.set(dataset.fill_color);
    text_set(legend_.text, dataset.legend);
    legend_font_.set(dataset.legend_font);
    legend_color_.set(dataset.legend_color);
  }

  /// False at the first field that holds no range, which is reported.
  bool store_dataset() {
    graph_dataset& dataset = copy_.at(shown_);
    // Ranges are stored as they pass. If Z is refused, X and Y are already in the copy, but the
    // graph is untouched and the next attempt writes them again.
    for (const range_field& field : ranges()) {
      if (!store_range(field, dataset)) return false;
    }
    dataset.disabled = toggle_get(disabled_);
    dataset.hist = toggle_get(histogram_);
    dataset.marker = marker_.get();
    dataset.segment_type = segment_type_.get();
    dataset.shade_type = shade_.get();
    dataset.line_style = line_style_.get();
    dataset.line_width = line_width_.get();
    dataset.line_color = line_color_.get();
    dataset.fill_style = fill_style_.get();
    dataset.fill_color = fill_color_.get();
    dataset.legend = text_get(legend_.text);
    legend_font_.store(dataset.legend_font);
    dataset.legend_color = legend_color_.get();
    return true;
  }

  bool store_range(const range_field& field, graph_dataset& dataset) const {
    const std::string text = text_get(field.widgets.text);
    // An empty field is valid and clears the range. Other text must be a range or a name for one.
    if (!text.empty() && !range_parse_or_name(sheet(), text)) {
      report(message::illegal_range, field.name_in_reports);
      ring_bell();
      return false;
    }
    // The text is stored as typed, not as the parsed range, so a name stays a name.
    dataset.*field.range = text;
    return true;
  }

  /// In the order in which they are checked.
  std::vector<range_field> ranges() const {
    // show_dataset and store_dataset both go through this list, so a range left out here would be
    // neither shown nor stored.
    return {x_, y_, z_, low_, high_, median_, low_variance_, high_variance_, annotation_};
  }

  labeled_text field(std::string_view name) const {
    return create_table_field(form_, name, field_columns);
  }

  option_button_group color_menu(std::string_view name) const {
    return color_option_menu_create(form_, name, default_button::with);
  }

  // The edits of all datasets, which reach the graph only through store.
  std::array<graph_dataset, graph_dataset_count> copy_;
  // Index in copy_ of the dataset that the widgets hold, one less than the scale's value.
  int shown_ = 0;

  // Comes before the other widgets because their initialisers, as well as field and color_menu,
  // use it as parent.
  Widget form_ = create_form(dialog(), "gdForm", 0);
  Widget scale_ = create_scale(form_, "gdDsScale", graph_dataset_count,
                               {{XmNminimum, 1}, {XmNvalue, 1}, {XmNscaleMultiple, 1}});
  Widget disabled_ = create_toggle_button(form_, "gdDisableB");
  Widget first_separator_ = create_table_separator(form_, "gdSep1");
  range_field x_{field("gdX"), &graph_dataset::x_range, "X Range"};
  range_field y_{field("gdY"), &graph_dataset::y_range, "Y Range"};
  range_field z_{field("gdZ"), &graph_dataset::z_range, "Z Range"};
  range_field low_{field("gdMin"), &graph_dataset::min_range, "Y Lo Range"};
  range_field high_{field("gdMax"), &graph_dataset::max_range, "Y Hi Range"};
  range_field low_variance_{field("gdVarlo"), &graph_dataset::varlo_range,
                            "Y Lower Variance Range"};
  range_field median_{field("gdMed"), &graph_dataset::med_range, "Y Median Range"};
  range_field high_variance_{field("gdVarhi"), &graph_dataset::varhi_range,
                             "Y Upper Variance Range"};
  range_field annotation_{field("gdAnno"), &graph_dataset::anno_range, "Annotate Range"};
  style_menu segment_type_ = segment_type_menu_create(form_);
  Widget histogram_ = create_toggle_button(form_, "gdHistB");
  style_menu shade_ = shade_menu_create(form_);
  style_menu line_style_ = line_style_menu_create(form_);
  style_menu line_width_ = line_width_menu_create(form_);
  option_button_group line_color_ = color_menu("lineColor");
  style_menu marker_ = marker_menu_create(form_);
  style_menu fill_style_ = fill_style_menu_create(form_);
  option_button_group fill_color_ = color_menu("fillColor");
  Widget second_separator_ = create_table_separator(form_, "gdSep2");
  // Made like the range fields but not part of ranges(), so its text is stored unchecked.
  labeled_text legend_ = field("legend");
  // The size menu comes before the style menu here, both in creation and in the row.
  font_menus legend_font_{form_, "legendFont", default_button::with, font_menu_order::size_first};
  option_button_group legend_color_ = color_menu("legendColor");
};

}  // namespace

void gdialog_show(graph_window& editor) {
  graph_dialog_show<dataset_dialog>(editor, "gdDialog");
}

}  // namespace norvu::inline ui
