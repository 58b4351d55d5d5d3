/*
 * Builds legend entries, each a sample with its text linked to the right, and hangs a new entry
 * below the chain of earlier ones. Five blanks in the legend's own font set the size of a sample,
 * so it grows with the text beside it. A line sample uses the same box as a bar sample, which
 * keeps both kinds of entry alike in size.
 */
#include "charts/build/legend.h"

#include "charts/objects/display_list.h"
#include "charts/objects/label.h"
#include "charts/objects/link.h"
#include "charts/objects/marker.h"
#include "charts/objects/polygon.h"

namespace norvu::inline charts {

namespace {

/// Left-aligned, a fifth of its own height below.
constexpr alignment next_entry{{0, 0}, {0, 1.2}};

/// Five blanks give a sample its size.
drawing legend_sample_box(const chart_context& context, const dataset_data& data,
                          const line_brush& outline, const fill_brush& fill) {
  drawing blanks = label_text_make(context.surface, "     ",
                                   {context.background(), legend_style(context, data).font});
  // The box is spanned by the margin points of the blanks, which must be read before the blanks
  // are moved into the list.
  poly_func box{margin_points(blanks), outline, fill};
  return displist_of(std::move(blanks), std::move(box));
}

drawing legend_sample_line(const chart_context& context, const dataset_data& data) {
  drawing room = legend_sample_box(context, data, {}, {});
  // The ends are given as parts of the sample's box: from the middle of its left edge to the
  // middle of its right edge.
  line_func line{point_list{room, {{0, 0.5}, {1, 0.5}}}, data.brush};
  return displist_of(std::move(room), std::move(line));
}

drawing with_text(const chart_context& context, const dataset_data& data, drawing sample,
                  const std::string& text) {
  // The leading blank keeps the text clear of the sample.
  return link_new(std::move(sample),
                  label_text_make(context.surface, " " + text, legend_style(context, data)),
                  align::right);
}

}  // namespace

text_style legend_style(const chart_context& context, const dataset_data& data) {
  const graph_dataset& settings = context.graph.datasets[data.index];
  return context.style(settings.legend_color, settings.legend_font);
}

drawing legend_entry_bar(const chart_context& context, const dataset_data& data,
                         const fill_brush& fill, const std::string& text) {
  return with_text(context, data, legend_sample_box(context, data, data.brush, fill), text);
}

drawing legend_entry_line(const chart_context& context, const dataset_data& data,
                          const std::string& text) {
  drawing sample = legend_sample_line(context, data);
  // The marker is linked before the text, so that the text is placed beside the line and marker
  // together.
  if (!marker_is_none(*data.marker)) {
    sample =
        link_new(std::move(sample), mark_func{{}, *data.marker, data.brush.color}, align::centred);
  }
  return with_text(context, data, std::move(sample), text);
}

drawing legend_chain_add(drawing chain, drawing entry) {
  return link_new(std::move(chain), std::move(entry), next_entry);
}

}  // namespace norvu::inline charts
