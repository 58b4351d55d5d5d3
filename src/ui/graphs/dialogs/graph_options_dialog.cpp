/*
 * Edits the settings that hold for a whole graph, such as its kind, title, colours, fonts and
 * redraw toggles. Showing the dialog copies the graph's values into the controls; applying it
 * copies the controls back into the editor's working copy, which the base class then marks
 * modified. One table of kinds feeds both the kind menu and the styles that a change of kind
 * writes into the datasets. That change comes first when storing, because the Rotate button is
 * then set from the new kind.
 */
#include <optional>

#include "ui/graphs/dialogs/font_menus.h"
#include "ui/graphs/dialogs/graph_dialog.h"
#include "ui/graphs/dialogs/graph_dialogs.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

constexpr int title_columns = 20;

/// Where the toggles beside the kind menu stand, in percent of the dialog's width.
constexpr int toggles_middle = 30;
// The live and legend toggles end at this same position, so they line up at the right in both
// rows.
constexpr int toggles_right = 60;

/// What a change of kind writes into every dataset.
struct kind_style {
  int segment_type;
  int line_style;
  int fill_style;
};

constexpr kind_style points{graph_segment::line, graph_line::none, graph_fill::none};
constexpr kind_style lines{graph_segment::line, graph_line::solid, graph_fill::none};
constexpr kind_style areas{graph_segment::line, graph_line::solid, graph_fill::solid};
constexpr kind_style bars{graph_segment::bar, graph_line::solid, graph_fill::solid};

struct kind_button {
  const char* name;
  graph_type type;
  // Empty for a kind that leaves the styles of the datasets as they are.
  std::optional<kind_style> style;
};

// A kind has one row, so a change of kind finds at most one style to write.
constexpr kind_button kind_buttons[] = {
    {"ggenTypeScatterB", graph_type::scatter, points},
    {"ggenTypeXyB", graph_type::xy, lines},
    {"ggenTypeStackXyB", graph_type::stacked_xy, areas},
    {"ggenTypeBarB", graph_type::bar, bars},
    {"ggenTypeStackBarB", graph_type::stacked_bar, bars},
    {"ggenTypePieB", graph_type::pie, std::nullopt},
    {"ggenTypeSurfaceB", graph_type::surface, std::nullopt},
    {"ggenTypeContourB", graph_type::contour, std::nullopt},
    {"ggenTypePolarB", graph_type::polar, lines},
    {"ggenTypeHistogramB", graph_type::histogram, bars},
    {"ggenTypeHiLoB", graph_type::hi_lo, points},
    {"ggenTypeCorvnlB", graph_type::control, points},
    {"ggenTypeBoxB", graph_type::box, points},
};

// The code of a choice is the graph type itself, which lets `store` read the menu back as a
// `graph_type`.
option_choices kind_choices() {
  option_choices choices;
  for (const kind_button& button : kind_buttons) choices.emplace_back(button.name, button.type);
  return choices;
}

// Sets the kind and, if that kind has a style, overwrites the segment, line and fill of every
// dataset, including what was set for a single dataset. A change to `bar` gives them all bar
// segments, a solid line and a solid fill; a change to `pie` writes the type alone.
void change_kind(graph_def& graph, graph_type type) {
  graph.type = type;
  for (const kind_button& button : kind_buttons) {
    if (button.type != type || !button.style) continue;
    for (graph_dataset& dataset : graph.datasets) {
      dataset.segment_type = button.style->segment_type;
      dataset.line_style = button.style->line_style;
      dataset.fill_style = button.style->fill_style;
      // Histogram and bar have the same style, so this flag is what sets their datasets apart. A
      // change from histogram to bar clears it.
      dataset.hist = type == graph_type::histogram;
    }
  }
}

class graph_options_dialog : public graph_dialog {
 public:
  graph_options_dialog(graph_window& editor, std::string_view name)
      : graph_dialog{editor, name, help_topic::graph_options} {
    // The controls exist by now, because member initializers run before this body.
    form_arrange_table({
        {kind_, {}, table_cell::at_percent(live_, toggles_right)},
        {defer_, table_cell::at_percent(skew_, toggles_middle),
         table_cell::at_percent(legend_, toggles_right)},
        {first_separator_},
        {foreground_, background_},
        font_.row(),
        {second_separator_},
        {title_},
        title_font_.row(),
        {title_color_},
    });
  }

  void fill() override {
    const graph_def& shown = graph();
    const graph_type type = shown.type;
    // A type that is not a kind has no button to show, so the menu then stays at its former
    // choice.
    if (graph_type_is_kind(type)) kind_.set(type);
    toggle_set(live_, shown.live_redraw);
    // Deferring belongs to the editor window and not to the graph, so it is read and stored there.
    toggle_set(defer_, editor().defer_redraw);
    toggle_set(legend_, shown.legend);
    toggle_set(skew_, shown.skew);
    foreground_.set(shown.foreground_color);
    background_.set(shown.background_color);
    font_.set(shown.font);
    text_set(title_.text, shown.title);
    title_font_.set(shown.title_font);
    title_color_.set(shown.title_color);
  }

 private:
  bool store(graph_def& graph) override {
    // Only a real change may restyle the datasets. Without this test, applying a new title would
    // overwrite the styles chosen for single datasets.
    if (kind_.get<graph_type>() != graph.type) change_kind(graph, kind_.get<graph_type>());
    // Reads the type from the editor's working copy, which is the graph being stored into, so it
    // must follow the change of kind.
    rotdialog_update_button(editor());
    graph.legend = toggle_get(legend_);
    graph.skew = toggle_get(skew_);
    graph.live_redraw = toggle_get(live_);
    editor().defer_redraw = toggle_get(defer_);
    graph.foreground_color = foreground_.get();
    graph.background_color = background_.get();
    font_.store(graph.font);
    graph.title = text_get(title_.text);
    title_font_.store(graph.title_font);
    graph.title_color = title_color_.get();
    // Nothing is refused here, so an apply marks the graph modified even when no control was
    // changed.
    return true;
  }

  // Must stay ahead of the controls below: members are initialized in the order of declaration,
  // and these take the form as their parent.
  Widget form_ = create_form(dialog(), "ggenForm", 0);
  option_button_group kind_{form_, "ggenType", kind_choices()};
  Widget live_ = create_toggle_button(form_, "ggenLiveB");
  Widget defer_ = create_toggle_button(form_, "ggenDeferB");
  Widget legend_ = create_toggle_button(form_, "ggenLegendB");
  Widget skew_ = create_toggle_button(form_, "ggenSkewB");
  Widget first_separator_ = create_table_separator(form_, "ggenSep1");
  option_button_group foreground_ =
      color_option_menu_create(form_, "ggenDefaultForeground", default_button::without);
  option_button_group background_ =
      color_option_menu_create(form_, "ggenDefaultBackground", default_button::without);
  font_menus font_{form_, "ggenDefault", default_button::without};
  Widget second_separator_ = create_table_separator(form_, "ggenSep1");
  labeled_text title_ = create_table_field(form_, "ggenTitle", title_columns);
  font_menus title_font_{form_, "font"};
  option_button_group title_color_ =
      color_option_menu_create(form_, "ggenColor", default_button::with);
};

}  // namespace

void ggendialog_show(graph_window& editor) {
  graph_dialog_show<graph_options_dialog>(editor, "gGenDialog");
}

}  // namespace norvu::inline ui
