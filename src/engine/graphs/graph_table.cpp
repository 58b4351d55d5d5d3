/*
 * Finds, fills and empties the numbered slots that own the graphs. Access by number goes through
 * one function that gives null for a number out of range, and records enter a slot through
 * graph_store, which stamps them.
 */
#include "engine/graphs/graph_table.h"

#include "engine/graphs/graph_def.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/sheet.h"

namespace norvu::inline engine {

namespace {

std::unique_ptr<graph_def>* slot_of(sheet_id sheet, int number) {
  static std::array<std::unique_ptr<graph_def>, graph_temp_count> temporary_graphs;
  if (number >= 1 && number <= graph_slot_count) return &sheet_graphs(sheet)[number];
  // -1 maps to index 0 and -25 to index 24; the sheet plays no part.
  if (number <= -1 && number >= -graph_temp_count) return &temporary_graphs[-number - 1];
  return nullptr;
}

/// Tries the numbers step, 2 x step, ... as long as they name a slot.
int fill_first_free_slot(sheet_id sheet, int step) {
  for (int number = step; const auto* slot = slot_of(sheet, number); number += step) {
    if (*slot) continue;
    graph_store(sheet, number, graph_record_new());
    return number;
  }
  // 0 names no slot, so it cannot be mistaken for a graph.
  return 0;
}

}  // namespace

graph_def* graph_lookup(sheet_id sheet, int number) {
  const auto* slot = slot_of(sheet, number);
  return slot ? slot->get() : nullptr;
}

int graph_new(sheet_id sheet) {
  return fill_first_free_slot(sheet, 1);
}

int graph_new_temp(sheet_id sheet) {
  return fill_first_free_slot(sheet, -1);
}

void graph_store(sheet_id sheet, int number, std::unique_ptr<graph_def> record) {
  auto* slot = slot_of(sheet, number);
  // The record is destroyed on return when there is no slot for it.
  if (!slot) return;
  // One counter serves all sheets and the temporary graphs, so an identity is not given twice in a
  // run.
  static std::uint64_t last_identity = 0;
  // A copied record arrives with its source's sheet, number and identity, which must be replaced.
  // The record must not be null.
  record->sheet = sheet;
  record->number = number;
  record->identity = ++last_identity;
  *slot = std::move(record);
}

void graph_copy(sheet_id source_sheet, int source, sheet_id target_sheet, int target) {
  if (const graph_def* original = graph_lookup(source_sheet, source)) {
    // The copy is complete before the slot lets go of its old graph, which makes copying a graph
    // onto itself work.
    graph_store(target_sheet, target, std::make_unique<graph_def>(*original));
  }
}

void graph_delete(sheet_id sheet, int number) {
  if (auto* slot = slot_of(sheet, number)) slot->reset();
}

void graph_delete_all(sheet_id sheet) {
  for (int number = 1; number <= graph_slot_count; ++number) graph_delete(sheet, number);
}

bool graph_in_cell(sheet_id sheet, int number) {
  for (const cell_rec& cell : cell_iter_pool(sheet, pool_mask::graphs)) {
    // The kind is tested before the graph number is read.
    if (cell.in_table && cell.value.kind() == value_kind::graph && cell.value.graph() == number) {
      return true;
    }
  }
  return false;
}

}  // namespace norvu::inline engine
