/*
 * Serves sort, goal seek, find and extract for a host. Each handler decodes the message into the
 * engine's request structure, checks the addresses, runs the engine under an op_busy object and
 * packs the outcome into one answer byte or a range. Find and extract share read_pattern, because
 * their flags lie behind a text of varying length.
 */
#include <algorithm>

#include "channel/operations/dispatch.h"
#include "channel/operations/op_support.h"
#include "channel/operations/sheet_ops.h"
#include "engine/edit/find.h"
#include "engine/edit/goal_seek.h"
#include "engine/edit/sort.h"

namespace norvu::inline channel {

namespace {

/// The key that ends the list of sort keys.
constexpr int no_key = -1;
/// The most iterations that the signed answer byte can count.
constexpr int max_counted_iterations = 127;
/// Extract's answer byte keeps 255 for a bad pattern.
constexpr int max_counted_rows = 254;
constexpr int bad_pattern = 255;

template <class Order>
Order order_of(int code) {
  // A code outside 0..2 falls back to the enumerator of value 0, so a stray byte such as 7 never
  // becomes an undefined order.
  return code >= 0 && code <= 2 ? static_cast<Order>(code) : Order{};
}

template <class Order>
Order ignoring_if(bool ignore) {
  return ignore ? Order::ignored : Order::byte_order;
}

/// Find and Extract: the pattern from packet 2, then a packet with [4] accents and [5] case,
/// each ignored when non-zero.
struct pattern_request {
  con_text pattern;
  bool ignore_accents = false;
  bool ignore_case = false;
};

pattern_request read_pattern(const con_message& fields) {
  pattern_request read{con_read_text(fields, 2)};
  // The text may take several packets, so the index of the flags packet is worked out from the
  // text just read.
  const int flags = op_packet_after_text(read.pattern, 2);
  read.ignore_accents = fields.u8(con_at(flags, 4)) != 0;
  read.ignore_case = fields.u8(con_at(flags, 5)) != 0;
  return read;
}

// Turns the final status into the answer: negative for a failure, positive for the steps taken, 0
// for a status not listed.
int goalseek_answer(const goalseek_rec& seek) {
  switch (seek.status) {
    case goalseek_status::overflow: return -3;
    case goalseek_status::not_a_number: return -4;
    case goalseek_status::bracket_limit: return -5;
    case goalseek_status::refine_limit: return -6;
    case goalseek_status::bad_target: return -1;
    case goalseek_status::bad_variable: return -2;
    case goalseek_status::reached:
      // A target met with no steps still answers 1, since 0 would not read as reached. With 100
      // bracket and 60 refine steps the sum of 160 becomes 127.
      return std::clamp(seek.bracket_steps + seek.refine_steps, 1, max_counted_iterations);
    default: return 0;
  }
}

}  // namespace

void con_serve_sort(con_request& request) {
  const con_message& fields = request.message;
  sort_request sort{.block = con_read_bare_range(fields, con_at(1, 4)), .interactive = false};
  // One direction serves every key; the message has no direction per key.
  const bool ascending = fields.u8(con_at(1, 16)) == 0;
  // Two keys lie in packet 1 and three in packet 2. If max_sort_keys grew past five, the added
  // entries would be 0 and not no_key, and would be taken as keys.
  const int keys[max_sort_keys] = {fields.i16(con_at(1, 12)), fields.i16(con_at(1, 14)),
                                   fields.i16(con_at(2, 4)), fields.i16(con_at(2, 6)),
                                   fields.i16(con_at(2, 8))};
  for (const int col : keys) {
    // Keys behind the first no_key are ignored: 3, -1, 5 sorts by column 3 alone.
    if (col == no_key) break;
    sort.keys.push_back({col, ascending});
  }
  sort.accents = order_of<accent_order>(fields.u8(con_at(2, 10)));
  sort.cases = order_of<case_order>(fields.u8(con_at(2, 11)));
  sort.update_references = fields.u8(con_at(1, 17)) == 0;

  const packed_range block = sort.block;
  // The test for an empty list must stand before keys[0] is read.
  if (!block.valid() || sort.keys.empty() || sort.keys[0].col < block.first_col() ||
      sort.keys[0].col > block.last_col()) {
    return con_reply_result(request, 0);
  }
  const op_busy busy{request};
  con_reply_result(request, sort_range(request.sheet, sort));
}

void con_serve_goal_seek(con_request& request) {
  const con_message& fields = request.message;
  goalseek_rec seek{.variable = {fields.i16(con_at(1, 4)), fields.i16(con_at(1, 6))},
                    .target = {fields.i16(con_at(1, 8)), fields.i16(con_at(1, 10))},
                    .wanted = fields.f64(con_at(1, 12)),
                    .tolerance = fields.f64(con_at(3, 8))};
  seek.first.x = fields.f64(con_at(2, 4));
  seek.second.x = fields.f64(con_at(2, 12));
  // The count is capped while still unsigned, so that 4294967295 becomes 2147483647 and not a
  // negative limit.
  const int limit = static_cast<int>(std::min<std::uint32_t>(fields.u32(con_at(3, 4)), INT32_MAX));

  // This stays 0 when either cell is off the sheet, and no search runs.
  int answer = 0;
  if (seek.variable.on_sheet() && seek.target.on_sheet()) {
    const op_busy busy{request};
    const goalseek_options options{.set_interval = false, .record_undo = false};
    // Each stage runs only if the one before succeeded without reaching the target.
    // goalseek_answer then reads the status at which the chain stopped.
    if (goalseek_start(request.sheet, seek, options) && seek.status != goalseek_status::reached &&
        goalseek_bracket(request.sheet, limit, seek) && seek.status != goalseek_status::reached) {
      goalseek_refine(request.sheet, limit, seek);
    }
    answer = goalseek_answer(seek);
  }
  con_outgoing reply{con_op::gs_ack};
  reply.add_packet();
  // Negative answers travel as two's complement: -3 is sent as 253.
  reply.put_u8(con_at(1, 12), static_cast<std::uint8_t>(answer));
  reply.put_double(con_at(2, 4), fields.f64(con_at(2, 4)));
  reply.put_double(con_at(2, 12), fields.f64(con_at(2, 12)));
  request.reply(reply);
}

void con_serve_find(con_request& request) {
  const con_message& fields = request.message;
  const pattern_request pattern = read_pattern(fields);
  // Only mode 1 means a condition here, while Extract takes any non-zero mode as one.
  find_state state{
      .range = con_read_bare_range(fields, con_at(1, 4)),
      .current = {fields.i16(con_at(1, 12)), fields.i16(con_at(1, 14))},
      .by_column = fields.u8(con_at(1, 16)) != 0,
      .backward = fields.u8(con_at(1, 17)) != 0,
      .mode = fields.u8(con_at(1, 18)) == 1 ? match_mode::condition : match_mode::pattern,
      .pattern = pattern.pattern.text,
      .condition_strings = host_syntax.strings};
  state.ignore_accents = pattern.ignore_accents;
  state.ignore_case = pattern.ignore_case;

  // An invalid range is answered like a search without a match.
  bool found = false;
  if (state.range.valid()) {
    const op_busy busy{request};
    found = find_next(request.sheet, state);
  }
  con_outgoing reply{con_op::range_ack};
  // After a hit, `state.current` is the cell found and no longer the start cell from the request.
  // The range is put only then; the byte at 13 tells the host whether to read it.
  if (found) reply.put_range(con_at(1, 4), range_make_cell(state.current), false);
  reply.put_u8(con_at(1, 13), found ? 1 : 0);
  request.reply(reply);
}

void con_serve_extract(con_request& request) {
  const con_message& fields = request.message;
  const pattern_request pattern = read_pattern(fields);
  extract_request extract{
      .source = con_read_bare_range(fields, con_at(1, 4)),
      .destination = {fields.i16(con_at(1, 14)), fields.i16(con_at(1, 16))},
      .key_col = fields.i16(con_at(1, 12)),
      .mode = fields.u8(con_at(1, 18)) != 0 ? match_mode::condition : match_mode::pattern,
      .pattern = pattern.pattern.text,
      .condition_strings = host_syntax.strings,
      .interactive = false};
  extract.accents = ignoring_if<accent_order>(pattern.ignore_accents);
  extract.cases = ignoring_if<case_order>(pattern.ignore_case);
  if (!extract.source.valid() || !extract.destination.on_sheet()) {
    return con_reply_result(request, 0);
  }
  // Declared outside the block so that the count outlives `busy`, which ends before the answer is
  // sent.
  std::optional<int> rows;
  {
    const op_busy busy{request};
    rows = range_extract(request.sheet, extract);
  }
  // No value means a bad pattern and answers 255. Real counts stop at 254 to keep the two apart:
  // 300 rows answer 254.
  con_reply_result(request, rows ? std::min(*rows, max_counted_rows) : bad_pattern);
}

}  // namespace norvu::inline channel
