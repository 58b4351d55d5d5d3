/*
 * Keeps the ranges that hosts watch on each sheet and tells the hosts when something happens in
 * them. A change is cut down to the watched part, a view event is compared with the part last
 * seen, and inserted or deleted lines move the watched ranges themselves. Each notice waits for
 * the host, whose requests may add or remove watches meanwhile. The loops that send therefore walk
 * over a copied list of ids and look each watch up again.
 */
#include "channel/connections/watches.h"

#include <algorithm>
#include <map>
#include <vector>

#include "channel/connections/channel_table.h"
#include "channel/connections/host_calls.h"
#include "engine/sheet/watch_port.h"
#include "ui/window/pane.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

std::map<sheet_id, std::vector<range_watch>>& watch_lists() {
  static std::map<sheet_id, std::vector<range_watch>> lists;
  return lists;
}

// Counts up over all sheets together, so ids stay distinct when range_watch_move_sheet joins two
// lists.
std::uint64_t next_watch_id = 1;

/// The node of that id, if it is still there.
range_watch* find_watch(sheet_id sheet, std::uint64_t id) {
  auto list = watch_lists().find(sheet);
  if (list == watch_lists().end()) return nullptr;
  const auto found = std::ranges::find(list->second, id, &range_watch::id);
  // The pointer goes into the sheet's vector and must not be used after a notice has been sent,
  // since requests served in the wait may change that vector.
  return found == list->second.end() ? nullptr : &*found;
}

std::vector<std::uint64_t> watch_ids(sheet_id sheet) {
  std::vector<std::uint64_t> ids;
  for (const range_watch& watch : range_watches(sheet)) ids.push_back(watch.id);
  return ids;
}

std::optional<packed_range> visible_area(sheet_id sheet) {
  const sheet_window* window = window_of_sheet(sheet);
  if (!window) return std::nullopt;
  return window->current_pane->visible();
}

std::optional<packed_range> visible_part(sheet_id sheet, packed_range range) {
  const auto visible = visible_area(sheet);
  return visible ? range_intersect(range, *visible) : std::nullopt;
}

bool same_part(const std::optional<packed_range>& a, const std::optional<packed_range>& b) {
  // Two absent parts count as equal. Once both sides agree on having a value, testing one is
  // enough before both are read.
  return a.has_value() == b.has_value() && (!a || range_equal(*a, *b));
}

/// What one notice has told each channel so far.
struct told {
  std::optional<packed_range> last_sent;
  bool view_sent = false;
};

}  // namespace

void range_watch_add(sheet_id sheet, std::uint32_t mask, packed_range range, int channel) {
  std::vector<range_watch>& list = watch_lists()[sheet];
  for (range_watch& watch : list) {
    if (watch.channel == channel && range_equal(watch.range, range)) {
      // The same range on the same channel stays one watch with joined events: mask 1 followed by
      // mask 4 gives 5.
      watch.mask |= mask;
      return;
    }
  }
  // Stores the part visible now, so that the first view event is compared with the state at the
  // time of the request.
  list.push_back({next_watch_id++, range, visible_part(sheet, range), mask, channel});
}

void range_watch_remove(sheet_id sheet, std::uint32_t mask, packed_range range, int channel) {
  const auto list = watch_lists().find(sheet);
  if (list == watch_lists().end()) return;
  auto& watches = list->second;
  const auto found = std::ranges::find_if(watches, [&](const range_watch& watch) {
    return watch.channel == channel && range_equal(watch.range, range) && (watch.mask & mask);
  });
  if (found == watches.end()) return;
  found->mask &= ~mask;
  // A watch lives as long as one event bit is left: taking 4 from mask 5 keeps it with 1, and
  // taking 1 as well removes it.
  if (found->mask == 0) watches.erase(found);
}

void range_watch_remove_channel(int channel) {
  for (auto& [sheet, watches] : watch_lists()) {
    std::erase_if(watches, [&](const range_watch& watch) { return watch.channel == channel; });
  }
}

void range_watch_move_sheet(sheet_id from, sheet_id to) {
  if (from == to) return;
  // The list is taken out of the map whole, so the old sheet has no watches left, and its entries
  // go behind those that the target already has.
  auto node = watch_lists().extract(from);
  if (node.empty()) return;
  std::vector<range_watch>& target = watch_lists()[to];
  target.insert(target.end(), node.mapped().begin(), node.mapped().end());
}

std::vector<range_watch> range_watches(sheet_id sheet) {
  const auto list = watch_lists().find(sheet);
  return list == watch_lists().end() ? std::vector<range_watch>{} : list->second;
}

void con_range_watch_notify(sheet_id sheet, std::uint32_t events, packed_range range) {
  const bool view_event = (events & static_cast<std::uint32_t>(watch_event::view_changed)) != 0;
  std::map<int, told> channels;
  for (const std::uint64_t id : watch_ids(sheet)) {
    range_watch* watch = find_watch(sheet, id);
    // The watch may have been removed while an earlier host was being waited for.
    if (!watch || (watch->mask & events) == 0) continue;
    const int channel = watch->channel;
    told& record = channels[channel];
    if (view_event) {
      const std::optional<packed_range> now = visible_part(sheet, watch->range);
      const bool changed = !same_part(now, watch->visible_part);
      // Stored even when the channel has been told already, or the next view event would be
      // compared with an outdated part.
      watch->visible_part = now;
      // A view event reaches a channel once, however many of its watches changed their visible
      // part.
      if (!changed || record.view_sent) continue;
      record.view_sent = true;
      con_send_range_action(events, range, channel);
      continue;
    }
    const std::optional<packed_range> common = range_intersect(watch->range, range);
    // Watches of one channel that overlap the change in the same cells give one notice. With rows
    // 1 to 10 and 5 to 20 watched, a change in rows 6 to 8 is sent once. Only the part sent last
    // is compared.
    if (!common || (record.last_sent && range_equal(*record.last_sent, *common))) continue;
    // Recorded before sending, because the watch pointer and the list may no longer hold after the
    // wait.
    record.last_sent = *common;
    con_send_range_action(events, *common, channel);
  }
}

namespace {

bool is_any(std::uint32_t event, watch_event a, watch_event b) {
  return (event & static_cast<std::uint32_t>(a | b)) != 0;
}

bool is_insertion(std::uint32_t event) {
  return is_any(event, watch_event::rows_inserted, watch_event::columns_inserted);
}

/// The lines that were inserted or deleted.
packed_range shifted_band(std::uint32_t event, packed_range source, packed_range destination) {
  const bool rows = is_any(event, watch_event::rows_inserted, watch_event::rows_deleted);
  const bool inserted = is_insertion(event);
  const sheet_axis axis = rows ? sheet_axis::row : sheet_axis::column;
  const packed_range from = inserted ? source : destination;
  const packed_range to = inserted ? destination : source;
  // Inserting three rows at row 5 moves the block from 5 to 8, so the band is 5 to 7. Deleting
  // rows 5 to 7 moves it from 8 to 5, and swapping the two areas gives the same band.
  const int first = from.first().along(axis);
  const int last = to.valid() ? to.first().along(axis) - 1 : axis_max(axis);
  return range_make_lines(axis, first, last);
}

}  // namespace

void con_range_watch_notify_shift(sheet_id sheet, std::uint32_t event, packed_range source,
                                  packed_range destination) {
  if (!(is_insertion(event) ? source : destination).valid()) return;
  const packed_range band = shifted_band(event, source, destination);
  const bool moves = source.valid() && destination.valid();
  // Both corners of a watch shift by the distance between the areas' first cells, such as 3 rows
  // down in the insertion above.
  const cell_offset by = moves ? destination.first() - source.first() : cell_offset{};

  std::vector<int> told_channels;
  for (const std::uint64_t id : watch_ids(sheet)) {
    range_watch* watch = find_watch(sheet, id);
    if (!watch || !moves) continue;
    cell_address first = watch->range.first();
    cell_address last = watch->range.last();
    // The corners are tested separately, so a range can stretch: with three rows inserted at row
    // 5, a watch on rows 2 to 10 becomes 2 to 13.
    const bool first_moves = source.contains(first);
    const bool last_moves = source.contains(last);
    if (!first_moves && !last_moves) continue;
    // Keeps a corner that would be pushed past the edge on the sheet.
    if (first_moves) first = address_clamp(first + by);
    if (last_moves) last = address_clamp(last + by);
    // Stored before the notice goes out, so requests that the host sends during the wait already
    // meet the new range.
    watch->range = range_make(first, last);
    const int channel = watch->channel;
    // Skips only the notice; the channel's further watches have had their ranges moved by this
    // point.
    if (std::ranges::find(told_channels, channel) != told_channels.end()) continue;
    told_channels.push_back(channel);
    con_send_range_action(event, band, channel);
  }
}

}  // namespace norvu::inline channel
