/*
 * Fills a sheet from short texts, builds graph 1 from a selection and renders it onto a recording
 * surface, so that tests can ask where things were drawn. Rendering has to come before the
 * questions about texts and positions, which read the picture it leaves behind; picking asks the
 * program itself which cells lie at a point.
 */
#include "charts/chart_fixture.h"

namespace norvu::test {

void chart_fixture::fill_rows(std::initializer_list<std::string_view> rows) {
  cell_address next;
  for (std::string_view words : rows) {
    for (next.col = 0; !words.empty(); ++next.col) {
      const std::string_view word = words.substr(0, words.find(' '));
      if (word != ".") enter(cell_name(next), word);
      // The last word has no blank after it, and removing more than is left would be undefined.
      words.remove_prefix(std::min(word.size() + 1, words.size()));
    }
    ++next.row;
  }
}

graph_def& chart_fixture::quick(graph_type type, std::string_view selection) {
  graph_store(sheet, 1, graph_record_new());
  qgraph_build(sheet, 1, range(selection), type);
  return graph();
}

std::string chart_fixture::render() {
  // Old reports are dropped first, so that the one returned belongs to this rendering.
  screen.dialogs.clear();
  picture = std::make_shared<recording_surface>(graph());
  graph_render(sheet, 1, picture);
  return screen.dialogs.empty() ? "" : screen.dialogs.back();
}

std::string chart_fixture::texts() const {
  std::string all;
  for (const auto& label : picture->labels) {
    // Leading blanks are cut and blank labels skipped here, while start_of() compares the whole
    // text, blanks included.
    const std::size_t first = label.text.find_first_not_of(' ');
    if (first != std::string::npos) all += (all.empty() ? "" : " ") + label.text.substr(first);
  }
  return all;
}

device_point chart_fixture::start_of(std::string_view text) const {
  for (const auto& label : picture->labels) {
    if (label.text == text) return label.start;
  }
  ADD_FAILURE() << '"' << text << "\" is not among: " << texts();
  return {};
}

std::string chart_fixture::pick(device_point at) {
  const auto cells = graph_pick(sheet, 1, at.x, at.y);
  return cells ? cell_name(cells->first) + " " + cell_name(cells->second) : "";
}

device_point centre_of(const recording_surface::shape& shape) {
  double x = 0, y = 0;
  for (const device_point point : shape.points) {
    x += point.x;
    y += point.y;
  }
  const auto count = static_cast<double>(shape.points.size());
  return device_point_at(x / count, y / count);
}

}  // namespace norvu::test
