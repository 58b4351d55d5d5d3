/*
 * Remembers what each name of a sheet stood for around a command, so that undoing can put back the
 * old ranges. `take_before` must run first, because the later steps visit only the names it
 * stored.
 */
#include "engine/edit/name_snapshot.h"

#include "engine/sheet/names.h"

namespace norvu::inline engine {

namespace {

// An undefined name yields a default range, so the comparisons below notice deleted names as well
// as redefined ones.
packed_range range_of(sheet_id sheet, const std::string& name) {
  const name_node* node = range_name_lookup(sheet, name);
  return node != nullptr ? node->range : packed_range{};
}

}  // namespace

void name_snapshot::take_before(sheet_id sheet) {
  for (const name_node* node : range_names(sheet)) {
    entries_.push_back({node->name, node->range, node->range});
  }
}

void name_snapshot::take_after(sheet_id sheet) {
  for (entry& item : entries_) item.after = range_of(sheet, item.name);
}

void name_snapshot::forget_changed(sheet_id sheet) {
  std::erase_if(entries_,
                [&](const entry& item) { return range_of(sheet, item.name) != item.after; });
}

void name_snapshot::restore(sheet_id sheet) const {
  for (const entry& item : entries_) {
    if (range_of(sheet, item.name) != item.before) range_name_define(sheet, item.name, item.before);
  }
}

}  // namespace norvu::inline engine
