/*
 * Keeps one undo record for each sheet, made of a journal of replaced cells and, for moves and
 * sorts, a rearrangement to reverse. An `undo_scope` starts a new record and stops the journal
 * when it ends, while the record stays for `undo_perform`. That function detaches the record,
 * reverses the rearrangement, replays the journal, recalculates, and tells the hosts last.
 */
#include "engine/edit/undo.h"
#include "engine/display/overflow.h"
#include "engine/recalc/recalc.h"

#include <memory>
#include <utility>

#include "engine/edit/line_notice.h"
#include "engine/edit/undo_rec.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sheet_rec.h"
#include "engine/sheet/view_port.h"
#include "engine/sheet/watch_port.h"

namespace norvu::inline engine {

// `std::default_delete` needs the complete type, which this file includes.
void edit_record_deleter::operator()(undo_rec* undo) const {
  std::default_delete<undo_rec>{}(undo);
}

namespace {

void replace_record(sheet_id sheet, undo_kind kind, packed_range target) {
  sheet_rec& rec = sheet_get(sheet);
  const bool undoable = kind != undo_kind::none;
  // The new journal discards the entries of the previous command, so they can no longer be taken
  // back.
  rec.journal = {.recording = undoable, .entries = {}};
  // The raw pointer is released because the sheet holds the record with its own deleter type. For
  // `none` nothing is held and the menu item is disabled.
  rec.undo.reset(undoable ? std::make_unique<undo_rec>(undo_rec{kind, target}).release() : nullptr);
  sheet_view().set_undo_label(sheet, undo_label(kind), undoable);
}

// Newest first, so that a cell changed repeatedly ends with its oldest content. If an empty cell
// became 5 and then 7, the replay puts back 5 and then removes it; a null `before` means there was
// no cell.
void replay_backwards(sheet_id sheet, std::vector<journal_entry> entries) {
  for (; !entries.empty(); entries.pop_back()) {
    journal_entry& entry = entries.back();
    cell_remove(sheet, entry.at);
    if (entry.before != nullptr) cell_insert(sheet, std::move(entry.before));
  }
}

void take_back(sheet_id sheet, undo_rec& undo, std::vector<journal_entry> entries) {
  const bulk_change bulk{sheet};
  if (auto* move = std::get_if<move_undo>(&undo.rearrangement)) move_take_back(sheet, *move);
  if (auto* sort = std::get_if<sort_undo>(&undo.rearrangement)) sort_take_back(sheet, *sort);
  replay_backwards(sheet, std::move(entries));

  // Commands without a rearrangement report their target as changed here; a sort does so for its
  // block while its rows go back.
  if (std::holds_alternative<std::monostate>(undo.rearrangement) && undo.target.valid()) {
    recalc_note_change(sheet, undo.target);
    span_mark_with_border(sheet, undo.target);
  }
  // If the sheet's pass count still equals the one in the record, only dependents are
  // recalculated; otherwise the whole sheet is.
  if (undo.passes == sheet_get(sheet).recalc.passes) {
    recalc_dependents(sheet);
  } else {
    recalc_sheet(sheet);
  }
}

std::optional<watch_event> event_on_target(undo_kind kind) {
  switch (kind) {
    case undo_kind::edit:
    case undo_kind::paste: return watch_event::changed;
    case undo_kind::copy: return watch_event::copied;
    case undo_kind::move: return watch_event::moved;
    case undo_kind::clear:
    case undo_kind::goalseek: return watch_event::erased;
    default: return std::nullopt;
  }
}

void notify_undone(sheet_id sheet, const undo_rec& undo) {
  if (const auto* move = std::get_if<move_undo>(&undo.rearrangement)) {
    // The event describes what undoing does, so an undone insertion is reported as a deletion.
    // Returning here skips the event on the target.
    if (move->lines) return line_shift_notify(sheet, move->lines->reversed(), watch_event::undone);
    // A block move sends two events: this one for its source, then the one below for its target.
    range_watch_notify(sheet, watch_event::moved | watch_event::undone, move->move.source);
  }
  if (const auto event = event_on_target(undo.kind)) {
    range_watch_notify(sheet, *event | watch_event::undone, undo.target);
  }
}

}  // namespace

undo_scope::undo_scope(sheet_id sheet, undo_kind kind, packed_range target) : sheet_{sheet} {
  replace_record(sheet, kind, target);
}

undo_scope::~undo_scope() {
  // The sheet may be gone before the scope ends, and its record must not be touched then.
  if (sheet_exists(sheet_)) sheet_get(sheet_).journal.recording = false;
}

void undo_drop(sheet_id sheet) {
  replace_record(sheet, undo_kind::none, {});
}

void undo_drop_if_overlapping(sheet_id sheet, packed_range range) {
  const undo_rec* undo = sheet_get(sheet).undo.get();
  if (undo == nullptr || !range.valid()) return;
  const auto* move = std::get_if<move_undo>(&undo->rearrangement);
  // A move disturbs two places, its target and its source, and a change in either makes the record
  // unusable.
  if (range_overlaps(range, undo->target) ||
      (move != nullptr && range_overlaps(range, move->move.source))) {
    undo_drop(sheet);
  }
}

bool undo_is_recording(sheet_id sheet) {
  return sheet_get(sheet).journal.recording;
}

// A finished command's record is still held for undoing, but is not returned here, so a later
// command cannot write into it.
undo_rec* undo_in_progress(sheet_id sheet) {
  return undo_is_recording(sheet) ? sheet_get(sheet).undo.get() : nullptr;
}

void undo_set_target(sheet_id sheet, packed_range target) {
  if (const auto& undo = sheet_get(sheet).undo) undo->target = target;
}

undo_kind undo_get_kind(sheet_id sheet) {
  const auto& undo = sheet_get(sheet).undo;
  return undo != nullptr ? undo->kind : undo_kind::none;
}

std::string_view undo_label(undo_kind kind) {
  // Indexed by `undo_kind`, so the labels must keep the order and number of its enumerators.
  constexpr std::string_view labels[] = {
      "Undo        ",       "Undo Edit",       "Undo Move",          "Undo Copy",
      "Undo Clear",         "Undo Row Insert", "Undo Column Insert", "Undo Row Delete",
      "Undo Column Delete", "Undo Paste",      "Undo Extract",       "Undo Sort",
      "Undo Goalseek"};
  return labels[static_cast<int>(kind)];
}

void undo_perform(sheet_id sheet) {
  sheet_rec& rec = sheet_get(sheet);
  const auto undo = std::move(rec.undo);
  if (undo == nullptr) return;
  // The record and its entries are taken out before `undo_drop`, which would destroy both.
  // Dropping first also ends any recording, so the replay is not journalled and cannot itself be
  // undone.
  std::vector<journal_entry> entries = std::exchange(rec.journal.entries, {});
  undo_drop(sheet);

  if (undo->kind == undo_kind::goalseek) sheet_view().goalseek_undone(sheet);
  take_back(sheet, *undo, std::move(entries));
  sheet_view().redraw_cursor(sheet);
  notify_undone(sheet, *undo);
}

}  // namespace norvu::inline engine
