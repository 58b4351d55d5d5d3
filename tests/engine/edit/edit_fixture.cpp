/*
 * Turns the state of a sheet into short strings, so that a test can compare many cells or a whole
 * sheet in one expectation. Blocks go through table(), which asks a callback for the text of each
 * cell. dump() joins the stored state into one text, and tests take it before a command and again
 * after undo. Computed values are not part of it, so tests that care about them also read shown
 * texts.
 */
#include "engine/edit/edit_fixture.h"

#include <fmt/core.h>

#include "engine/display/cell_text.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_table.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/names.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"

namespace norvu::test {

// The notice is stored before on_notice runs, so a handler finds it at the end of the list.
void notice_log::notify(sheet_id, watch_event event, packed_range range) {
  notices.push_back(fmt::format("{:#x} {}", static_cast<unsigned>(event), range_to_text(range)));
  on_notice();
}

// on_notice already runs inside notify(), when the entry holds the source range only; the
// destination is appended afterwards.
void notice_log::notify_shift(sheet_id sheet, watch_event event, packed_range source,
                              packed_range destination) {
  notify(sheet, event, source);
  notices.back() += " " + range_to_text(destination);
}

std::string edit_fixture::table(std::string_view block,
                                const std::function<std::string(std::string)>& text) {
  const packed_range cells = range(block);
  std::string result;
  for (int row = cells.first_row(); row <= cells.last_row(); ++row) {
    for (int col = cells.first_col(); col <= cells.last_col(); ++col) {
      result += text(cell_name({row, col})) + (col < cells.last_col() ? "," : "|");
    }
  }
  // Each row ends in "|", and the last one is dropped: A1..B2 reads "a,b|c,d".
  result.pop_back();
  return result;
}

std::string edit_fixture::inputs(std::string_view block) {
  return table(block, [this](const std::string& cell) { return input(cell); });
}

std::string edit_fixture::shows(std::string_view block) {
  return table(block, [this](const std::string& cell) { return shown(cell); });
}

std::string edit_fixture::styled_ranges() {
  std::string result;
  for (const attr_node& node : attr_list_nodes(sheet, attr_kind::font_style)) {
    result += (result.empty() ? "" : " ") + range_to_text(node.range);
  }
  return result;
}

// The name must be defined, since the lookup result is used without a check.
std::string edit_fixture::name_range(std::string_view name) {
  return range_to_text(range_name_lookup(sheet, name)->range);
}

void edit_fixture::set_print_area(const std::string& area) {
  print_options options = sheet_get_print_options(sheet);
  options.print_area = area;
  sheet_set_print_options(sheet, options);
}

// Gives access to the stored text itself, so a test sets the range by assigning to the result.
std::string& edit_fixture::graph_range() {
  if (graph_lookup(sheet, 1) == nullptr) graph_new(sheet);
  return graph_lookup(sheet, 1)->datasets[0].y_range;
}

// The first call may create graph 1 through graph_range(), so even a dump can add to the sheet.
std::string edit_fixture::dump() {
  std::string text = fmt::format("styles {}\nprint {}\ngraph {}\n", styled_ranges(),
                                 sheet_get_print_options(sheet).print_area, graph_range());
  for (const cell_rec& cell : cell_iter_range(sheet, whole_sheet, pool_mask::all_but_aliases)) {
    text += fmt::format("{} {} style {}\n", cell_name(cell.address()), cell_input_text(&cell),
                        static_cast<int>(cell.attrs.unpack().font_style));
  }
  for (const name_node* name : range_names(sheet)) {
    text += fmt::format("{} {}\n", name->name, range_to_text(name->range));
  }
  for (const sheet_axis axis : {sheet_axis::row, sheet_axis::column}) {
    for (const size_node& node : line_sizes(sheet, axis)) {
      text += fmt::format("line {} {} {} {}\n", static_cast<int>(axis), node.index, node.size,
                          node.page_break);
    }
  }
  return text;
}

}  // namespace norvu::test
