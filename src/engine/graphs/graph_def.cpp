/*
 * Keeps the single record that new graphs are copied from, and tests or changes datasets in bulk.
 */
#include "engine/graphs/graph_def.h"

#include <algorithm>

#include "engine/graphs/graph_fields.h"

namespace norvu::inline engine {

graph_def& graph_defaults_get() {
  static graph_def graph_defaults;
  return graph_defaults;
}

std::unique_ptr<graph_def> graph_record_new() {
  return std::make_unique<graph_def>(graph_defaults_get());
}

bool graph_dataset_is_empty(const graph_dataset& dataset) {
  const auto fields = graph_dataset_fields();
  // Reals are not looked at, as the dataset table holds integers and texts only. A default dataset
  // fails at its marker, which is 1.
  return std::all_of(fields.begin(), fields.end(), [&](const auto& field) {
    const graph_value value = field.get(dataset);
    return value.text.empty() && value.integer == 0;
  });
}

void graph_set_all_datasets_no_line(graph_def& graph) {
  // This reaches empty datasets too, and since none is 1, they no longer count as empty
  // afterwards.
  for (graph_dataset& dataset : graph.datasets) dataset.line_style = graph_line::none;
}

void graph_set_all_datasets_segment_type(graph_def& graph, int segment_type) {
  for (graph_dataset& dataset : graph.datasets) dataset.segment_type = segment_type;
}

void graph_set_all_datasets_hist(graph_def& graph, int hist) {
  for (graph_dataset& dataset : graph.datasets) dataset.hist = hist;
}

}  // namespace norvu::inline engine
