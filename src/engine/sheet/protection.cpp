#include <algorithm>
#include <map>
#include <vector>

#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

bool reaches(sheet_id sheet, cell_protection protection, cell_protection level) {
  if (protection == cell_protection::sheet_default) {
    protection = sheet_get_cell_defaults(sheet).protection;
  }
  return protection >= level;
}

/// Whether the list answers for some address of the block, because no cell there does.
bool has_vacancy(sheet_id sheet, packed_range block) {
  int vacancies = block.area();
  for ([[maybe_unused]] const cell_rec& cell :
       cell_iter_range(sheet, block, pool_mask::all_but_aliases)) {
    --vacancies;
  }
  return vacancies > 0;
}

/// The same question as `range_is_protected`, for the vacant addresses of columns in which no
/// node of the list begins or ends. The nodes, in order, each claim the rows still unclaimed.
bool band_is_protected(sheet_id sheet, packed_range band, cell_protection level) {
  std::vector<attr_node> nodes = sheet_get(sheet).attributes(attr_kind::protection).nodes(band);
  nodes.push_back({band, {}});

  std::map<int, int> unclaimed{{band.last_row(), band.first_row()}};  // last row -> first row
  for (const attr_node& node : nodes) {
    const bool protects = reaches(sheet, static_cast<cell_protection>(node.value.first), level);
    auto rows = unclaimed.lower_bound(node.range.first_row());
    while (rows != unclaimed.end() && rows->second <= node.range.last_row()) {
      const auto [last, first] = *rows;
      const int top = std::max(first, node.range.first_row());
      const int bottom = std::min(last, node.range.last_row());
      const packed_range claimed{{top, band.first_col()}, {bottom, band.last_col()}, 0};
      if (protects && has_vacancy(sheet, claimed)) return true;

      rows = unclaimed.erase(rows);
      if (first < top) unclaimed.emplace(top - 1, first);
      if (bottom < last) unclaimed.emplace(last, bottom + 1);
    }
  }
  return false;
}

/// The columns of the range at which a band starts, and the one after its last.
std::vector<int> band_edges(sheet_id sheet, packed_range range) {
  std::vector<int> edges{range.first_col(), range.last_col() + 1};
  for (const attr_node& node : sheet_get(sheet).attributes(attr_kind::protection).nodes(range)) {
    edges.push_back(std::max(node.range.first_col(), range.first_col()));
    edges.push_back(std::min(node.range.last_col(), range.last_col()) + 1);
  }
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

}  // namespace

bool cell_protection_at(sheet_id sheet, cell_address at, cell_protection level) {
  return reaches(sheet, cell_get_attributes(sheet, at).protection, level);
}

bool range_is_protected(sheet_id sheet, packed_range range, cell_protection level) {
  if (!range.valid()) return false;
  for (const cell_rec& cell : cell_iter_range(sheet, range, pool_mask::all_but_aliases)) {
    if (reaches(sheet, cell.attrs.protection(), level)) return true;
  }

  const std::vector<int> edges = band_edges(sheet, range);
  for (std::size_t i = 1; i < edges.size(); ++i) {
    const packed_range band{{range.first_row(), edges[i - 1]}, {range.last_row(), edges[i] - 1}, 0};
    if (band_is_protected(sheet, band, level)) return true;
  }
  return false;
}

}  // namespace norvu::inline engine
