/*
 * Keeps the names of a sheet and the ranges they stand for. Formulas point at the name nodes, so
 * redefining or moving a name changes its node in place and the formulas follow. Deleting one
 * first rewrites those formulas to hold the range itself. Each change ends by announcing itself to
 * recalculation and to the view.
 */
#include "engine/sheet/names.h"

#include <algorithm>

#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_port.h"

namespace norvu::inline engine {

namespace {

bool may_begin_name(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
         character == '_' || character == '$';
}

void announce_change(sheet_id sheet) {
  // Formulas that go by a name may now refer to other cells.
  sheet_get(sheet).recalc.generations_ordered = false;
  sheet_set_modified(sheet);
  sheet_view().names_changed(sheet);
}

/// Includes the formulas that undo keeps.
void unbind_everywhere(sheet_id sheet, const name_node& name) {
  for (cell_rec& cell : cell_iter_pool(sheet, pool_mask::formulas)) {
    if (!cell.formula) continue;
    for (expr_node& node : cell.formula->nodes) {
      if (node.is_name() && node.name == &name) node_unbind_name(node);
    }
  }
}

}  // namespace

bool range_name_define(sheet_id sheet, std::string_view name, packed_range range) {
  // Cut before the check and the search: a bad character in place 32 or later does no harm, and
  // two names that agree in their first 31 characters are the same name.
  name = name.substr(0, max_range_name_length);
  if (!range_name_valid(name) || !range.valid()) return false;

  name_list& names = sheet_get(sheet).names;
  auto known = names.by_name.find(name);
  if (known == names.by_name.end()) {
    name_node& added = *names.storage.emplace_back(std::make_unique<name_node>());
    added.name = name;
    names.in_order.push_back(&added);
    // The key is a view into the node's own string, not into the argument, whose text may be gone
    // after the call. The node is allocated on its own, so the growth of `storage` does not move
    // it.
    known = names.by_name.emplace(added.name, &added).first;
  }
  known->second->range = range_normalize(range);
  announce_change(sheet);
  return true;
}

const name_node* range_name_lookup(sheet_id sheet, std::string_view name) {
  const auto& by_name = sheet_get(sheet).names.by_name;
  const auto found = by_name.find(name);
  return found != by_name.end() ? found->second : nullptr;
}

bool range_name_delete(sheet_id sheet, std::string_view name) {
  const name_node* node = range_name_lookup(sheet, name);
  if (node == nullptr) return false;

  unbind_everywhere(sheet, *node);
  name_list& names = sheet_get(sheet).names;
  // The key views the node's string, which stays valid because `storage` keeps the node.
  names.by_name.erase(node->name);
  std::erase(names.in_order, node);
  announce_change(sheet);
  return true;
}

const std::vector<const name_node*>& range_names(sheet_id sheet) {
  return sheet_get(sheet).names.in_order;
}

void range_names_move(sheet_id sheet, packed_range source, cell_offset by) {
  // Deleted names are no longer in this map, so their nodes keep their last range.
  for (const auto& [text, node] : sheet_get(sheet).names.by_name) {
    node->range = range_move_corners(node->range, source, by);
  }
  announce_change(sheet);
}

// The corners move independently, so a range may stretch or shrink. With a source of B2..C5 moved
// one column right, A1..C3 becomes A1..D3, because only its last corner lies in the source.
packed_range range_move_corners(packed_range range, packed_range source, cell_offset by) {
  const auto moved = [&](cell_address at) {
    return source.contains(at) ? address_clamp(at + by) : at;
  };
  return range_make(moved(range.first()), moved(range.last()), range.flags());
}

std::optional<packed_range> range_parse_or_name(sheet_id sheet, std::string_view text) {
  // An address is tried first, so a name that also reads as an address is not reached.
  if (const auto range = range_parse(text)) return range;
  if (const name_node* node = range_name_lookup(sheet, text)) return node->range;
  return std::nullopt;
}

bool range_name_valid(std::string_view text) {
  // The test for an empty text must come first, since `front` needs a character.
  return !text.empty() && may_begin_name(text.front()) &&
         std::ranges::all_of(text, range_name_char_ok);
}

bool range_name_char_ok(char character) {
  return may_begin_name(character) || (character >= '0' && character <= '9') || character == '.';
}

}  // namespace norvu::inline engine
