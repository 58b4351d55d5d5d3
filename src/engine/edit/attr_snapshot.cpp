/*
 * Saves a sheet's attribute lists by kind, then uses rank to tell nodes set later from the saved
 * ones. The calls go take, withdraw, restore: without the withdrawal, a saved node still in its
 * list would be merged in a second time.
 */
#include "engine/edit/attr_snapshot.h"

#include <algorithm>
#include <iterator>

#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

bool ranks_before(const attr_node& a, const attr_node& b) {
  return a.rank < b.rank;
}

int clearings(sheet_id sheet, attr_kind kind) {
  return sheet_get(sheet).attributes(kind).clearings();
}

}  // namespace

void attr_snapshot::take(sheet_id sheet) {
  for (const attr_kind kind : all_attr_kinds) {
    lists_[static_cast<int>(kind)] = {attr_list_nodes(sheet, kind), clearings(sheet, kind)};
  }
}

void attr_snapshot::withdraw(sheet_id sheet) {
  for (const attr_kind kind : all_attr_kinds) {
    saved_list& saved = lists_[static_cast<int>(kind)];
    // A changed count means that the list was emptied since, and dropping the saved nodes here
    // also makes `restore` skip this kind.
    if (saved.clearings != clearings(sheet, kind)) saved.nodes.clear();
    if (saved.nodes.empty()) continue;

    const std::vector<attr_node> present = attr_list_nodes(sheet, kind);
    std::vector<attr_node> newer;
    // Both lists must be in ascending rank: present ranks 1, 2, 5 with saved ranks 1, 2 leave 5.
    std::set_difference(present.begin(), present.end(), saved.nodes.begin(), saved.nodes.end(),
                        std::back_inserter(newer), ranks_before);
    attr_list_assign(sheet, kind, newer);
  }
}

void attr_snapshot::restore(sheet_id sheet) const {
  for (const attr_kind kind : all_attr_kinds) {
    const std::vector<attr_node>& former = lists_[static_cast<int>(kind)].nodes;
    if (former.empty()) continue;

    const std::vector<attr_node> newer = attr_list_nodes(sheet, kind);
    std::vector<attr_node> all;
    std::merge(newer.begin(), newer.end(), former.begin(), former.end(), std::back_inserter(all),
               ranks_before);
    attr_list_assign(sheet, kind, all);
  }
}

}  // namespace norvu::inline engine
