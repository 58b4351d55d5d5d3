/*
 * Reads and changes a graph, an axis, a dataset or the rotation for a host. Each handler finds its
 * target, stores the fields that the mask names, calls op_graph_changed when at least one was
 * stored, and then builds the reply from the stored values. A field whose value fails its test is
 * skipped without an error and the others still apply, so a host learns of a refusal from the old
 * value in the reply. With a mask of 0 a request just reads.
 */
#include <array>
#include <string>

#include "channel/operations/graph_ops.h"
#include "channel/operations/graph_support.h"
#include "channel/operations/op_support.h"
#include "engine/graphs/graph_def.h"
#include "engine/graphs/graph_fields.h"
#include "engine/sheet/attributes.h"
#include "files/version2/v2_codes.h"

// GGenChar, GAxisChar and GDataChar speak the codes of version 2. Each sets the fields that its
// mask names and answers with all of them as they now are.

namespace norvu::inline channel {

namespace {

// GRotate speaks degrees while the graph keeps radians; these two constants are each other's
// inverse.
constexpr double radians_per_degree = 0.017453292519943295;
constexpr double degrees_per_radian = 57.29577951308232;

/// The graph's datasets change together with a new kind.
void adapt_datasets_to_type(graph_def& graph) {
  // An xy graph gets lines, a bar graph gets bars and a scatter graph loses its lines; all three
  // also clear hist. Any other type returns early and leaves the datasets untouched.
  switch (static_cast<graph_type>(graph.type)) {
    case graph_type::xy: graph_set_all_datasets_segment_type(graph, graph_segment::line); break;
    case graph_type::bar: graph_set_all_datasets_segment_type(graph, graph_segment::bar); break;
    case graph_type::scatter: graph_set_all_datasets_no_line(graph); break;
    default: return;
  }
  graph_set_all_datasets_hist(graph, 0);
}

// The mask lies at 5, and the bytes at 7, 8, 9, 10 and 12 count when their bits are set. The title
// is the text that begins in packet 2.
bool set_general(graph_def& graph, const con_message& message) {
  const std::uint32_t mask = message.u16(con_at(1, 5));
  bool applied = false;
  const int type = message.u8(con_at(1, 7));
  // The comparison with the present type matters: a host that sends back the type it has just read
  // would otherwise reset the segment types and hist of the datasets.
  if (mask_has(mask, 1) && v2_valid_graph_type(type) &&
      v2_graph_type_to_v3(type) != static_cast<int>(static_cast<graph_type>(graph.type))) {
    graph.type = static_cast<graph_type>(v2_graph_type_to_v3(type));
    adapt_datasets_to_type(graph);
    applied = true;
  }
  const int shade = message.u8(con_at(1, 8));
  if (mask_has(mask, 2) && v2_valid_shade(shade)) {
    // The request carries one shade for the graph while the datasets keep their own, so it goes to
    // all of them; the reply takes it from the first.
    for (graph_dataset& dataset : graph.datasets) dataset.shade_type = shade;
    applied = true;
  }
  if (mask_has(mask, 4)) {
    graph.live_redraw = message.u8(con_at(1, 9)) != 0;
    applied = true;
  }
  if (mask_has(mask, 8)) {
    graph.legend = message.u8(con_at(1, 10)) != 0;
    applied = true;
  }
  if (mask_has(mask, 0x10)) {
    graph.title = con_read_text(message, 2).text;
    applied = true;
  }
  const int style = message.u8(con_at(1, 12));
  if (mask_has(mask, 0x20) && v2_valid_font_style(style)) {
    graph.title_font.style = v2_font_style_to_v3(style);
    applied = true;
  }
  return applied;
}

/// The axis that GAxisChar names: 0 X, 1 Y, 2 Z.
graph_axis* axis_of(graph_def& graph, int code) {
  // A table of member pointers with the code as its index: 1 gives graph_def::y, while 3 and above
  // give null.
  constexpr std::array<graph_axis graph_def::*, 3> axes = {&graph_def::x, &graph_def::y,
                                                           &graph_def::z};
  return code >= 0 && code < std::ssize(axes) ? &(graph.*axes[static_cast<std::size_t>(code)])
                                              : nullptr;
}

bool set_axis(graph_axis& axis, const con_message& message) {
  const std::uint32_t mask = message.u16(con_at(1, 6));
  bool applied = false;
  // Stores one yes-or-no field, where any byte but 0 is true. A flag counts as applied even when
  // it had that value already.
  const auto flag = [&](std::uint32_t bit, graph_flag& field, std::size_t byte) {
    if (!mask_has(mask, bit)) return;
    field = message.u8(con_at(1, byte)) != 0;
    applied = true;
  };
  if (mask_has(mask, 1)) {
    // Packet 2 holds the two scale limits, so the label starts in packet 3.
    axis.label = con_read_text(message, 3).text;
    applied = true;
  }
  const int style = message.u8(con_at(1, 8));
  if (mask_has(mask, 2) && v2_valid_font_style(style)) {
    axis.label_font.style = v2_font_style_to_v3(style);
    applied = true;
  }
  const int ticks = message.u16(con_at(1, 9));
  if (mask_has(mask, 4) && v2_valid_ticks(ticks)) {
    axis.ticks = ticks;
    applied = true;
  }
  if (mask_has(mask, 8)) {
    // The axis stores what graph_to_float returns, and the reply is built from that and not from
    // the double sent.
    axis.scale_min = graph_to_float(message.f64(con_at(2, 4)));
    applied = true;
  }
  if (mask_has(mask, 0x10)) {
    axis.scale_max = graph_to_float(message.f64(con_at(2, 12)));
    applied = true;
  }
  // From here the bits double as the bytes rise by one: mask 0x120 sets log from byte 11 and
  // tick_out from byte 14.
  flag(0x20, axis.log, 11);
  flag(0x40, axis.auto_tick, 12);
  flag(0x80, axis.auto_scale, 13);
  flag(0x100, axis.tick_out, 14);
  flag(0x200, axis.exploded, 15);
  flag(0x400, axis.grid_lines, 16);
  return applied;
}

/// A range text in its canonical form, a range name as given; nothing for any other text.
std::optional<std::string> v2_range_text(sheet_id sheet, const std::string& text) {
  const std::optional<v2_named_range> found = v2_parse_range_or_name(sheet, text);
  if (!found) return std::nullopt;
  return found->is_range ? range_to_text(found->range) : text;
}

bool set_dataset(sheet_id sheet, graph_dataset& dataset, const con_message& message) {
  const std::uint32_t mask = message.u16(con_at(1, 6));
  bool applied = false;
  const graph_range_member ranges[] = {&graph_dataset::x_range, &graph_dataset::y_range,
                                       &graph_dataset::z_range};
  // Bit, text and member share the index: i = 2 has bit 4, the third text and z_range. A text that
  // is no range leaves the former one in place.
  for (int i = 0; i < 3; ++i) {
    if (!mask_has(mask, 1U << i)) continue;
    if (const auto text = v2_range_text(sheet, op_nth_text(message, 2, i))) {
      dataset.*ranges[i] = *text;
      applied = true;
    }
  }
  const int marker = message.u8(con_at(1, 8));
  if (mask_has(mask, 8) && v2_valid_marker(marker)) {
    dataset.marker = marker;
    applied = true;
  }
  // The segment comes before the line style although its bit is higher: a style sent in the same
  // request must not undo a segment without line.
  bool segment_applied = false;
  const int segment = message.u8(con_at(1, 10));
  if (mask_has(mask, 0x20) && v2_valid_segment(segment)) {
    // A segment without line is kept as a line_style of none and not as a segment type, so
    // segment_type retains its former value.
    if (v2_segment_to_v3(segment) == v2_segment_without_line) {
      dataset.line_style = graph_line::none;
    } else {
      dataset.segment_type = v2_segment_to_v3(segment);
    }
    segment_applied = applied = true;
  }
  const int style = message.u8(con_at(1, 9));
  if (mask_has(mask, 0x10) && v2_valid_line_style(style) &&
      !(segment_applied && dataset.line_style == graph_line::none)) {
    dataset.line_style = v2_line_style_to_v3(style);
    applied = true;
  }
  if (mask_has(mask, 0x40)) {
    // Text 3 follows the three ranges, so a host that sets the legend alone still has to send
    // their places.
    dataset.legend = op_nth_text(message, 2, 3);
    applied = true;
  }
  if (mask_has(mask, 0x80)) {
    dataset.disabled = message.u8(con_at(1, 11)) != 0;
    applied = true;
  }
  return applied;
}

}  // namespace

void con_serve_g_gen_char(con_request& request) {
  graph_def* graph = op_graph(request);
  const bool applied = graph != nullptr && set_general(*graph, request.message);
  if (applied) op_graph_changed(request);

  con_outgoing reply{con_op::g_gen_char};
  reply.put_u8(con_at(1, 4), graph != nullptr);
  // The fields are answered whether or not the mask named them.
  if (graph != nullptr) {
    reply.put_u8(con_at(1, 7), static_cast<unsigned>(v3_graph_type_to_v2(
                                   static_cast<int>(static_cast<graph_type>(graph->type)))));
    reply.put_u8(con_at(1, 8), static_cast<unsigned>(graph->datasets[0].shade_type));
    reply.put_u8(con_at(1, 9), graph->live_redraw);
    reply.put_u8(con_at(1, 10), graph->legend);
    reply.put_u8(con_at(1, 12),
                 static_cast<unsigned>(v3_font_style_to_v2(graph->title_font.style)));
  }
  reply.add_text(graph != nullptr ? graph->title : std::string{});
  request.reply(reply);
}

void con_serve_g_axis_char(con_request& request) {
  graph_def* graph = op_graph(request);
  graph_axis* axis = graph != nullptr ? axis_of(*graph, request.message.u8(con_at(1, 5))) : nullptr;
  if (axis != nullptr && set_axis(*axis, request.message)) op_graph_changed(request);

  con_outgoing reply{con_op::g_axis_char};
  // The second packet must be there before the limits are put into it, and before add_text, so
  // that the label follows it as it does in the request.
  reply.add_packet();
  reply.put_u8(con_at(1, 4), axis != nullptr);
  if (axis != nullptr) {
    reply.put_u8(con_at(1, 8), static_cast<unsigned>(v3_font_style_to_v2(axis->label_font.style)));
    reply.put_u16(con_at(1, 9), static_cast<unsigned>(axis->ticks));
    reply.put_u8(con_at(1, 11), axis->log);
    reply.put_u8(con_at(1, 12), axis->auto_tick);
    reply.put_u8(con_at(1, 13), axis->auto_scale);
    reply.put_u8(con_at(1, 14), axis->tick_out);
    reply.put_u8(con_at(1, 15), axis->exploded);
    reply.put_u8(con_at(1, 16), axis->grid_lines);
    reply.put_double(con_at(2, 4), axis->scale_min);
    reply.put_double(con_at(2, 12), axis->scale_max);
  }
  reply.add_text(axis != nullptr ? axis->label : std::string{});
  request.reply(reply);
}

void con_serve_g_data_char(con_request& request) {
  graph_def* graph = op_graph(request);
  graph_dataset* dataset = graph != nullptr ? op_dataset(*graph, request) : nullptr;
  if (dataset != nullptr && set_dataset(request.sheet, *dataset, request.message)) {
    op_graph_changed(request);
  }

  con_outgoing reply{con_op::g_data_char};
  reply.put_u8(con_at(1, 4), dataset != nullptr);
  // Gives shown something to refer to when there is no dataset; its values are not sent, as the
  // uses below test dataset first.
  const graph_dataset empty{};
  const graph_dataset& shown = dataset != nullptr ? *dataset : empty;
  if (dataset != nullptr) {
    // The reverse of set_dataset: a line_style of none is reported as segment 0, whatever
    // segment_type holds.
    const bool no_line = shown.line_style == graph_line::none;
    reply.put_u8(con_at(1, 8), static_cast<unsigned>(shown.marker));
    reply.put_u8(con_at(1, 9), static_cast<unsigned>(v3_line_style_to_v2(shown.line_style)));
    reply.put_u8(con_at(1, 10),
                 static_cast<unsigned>(no_line ? 0 : v3_segment_to_v2(shown.segment_type)));
    reply.put_u8(con_at(1, 11), static_cast<unsigned>(shown.disabled));
  }
  // The same order as the texts of the request, with the legend fourth.
  for (const std::string* text : {&shown.x_range, &shown.y_range, &shown.z_range, &shown.legend}) {
    reply.add_text(dataset != nullptr ? *text : std::string{});
  }
  request.reply(reply);
}

void con_serve_g_rotate(con_request& request) {
  graph_def* graph = op_graph(request);
  const con_message& message = request.message;
  // This mask is a single byte, with bit 1 for theta and bit 2 for phi.
  const std::uint32_t mask = message.u8(con_at(1, 5));
  if (graph != nullptr) {
    bool applied = false;
    const double theta = message.f64(con_at(2, 4));
    const double phi = message.f64(con_at(2, 12));
    if (mask_has(mask, 1) && v2_valid_theta(theta)) {
      // The test above is on degrees, before the conversion: 90 is stored as about 1.5708.
      graph->rotate_theta = static_cast<float>(theta * radians_per_degree);
      applied = true;
    }
    if (mask_has(mask, 2) && v2_valid_phi(phi)) {
      graph->rotate_phi = static_cast<float>(phi * radians_per_degree);
      applied = true;
    }
    if (applied) op_graph_changed(request);
  }
  con_outgoing reply{con_op::g_rotate};
  reply.add_packet();
  reply.put_u8(con_at(1, 4), graph != nullptr);
  if (graph != nullptr) {
    // The graph keeps floats, so the way back is not exact: 90 degrees return as about 90.0000025.
    reply.put_double(con_at(2, 4), graph->rotate_theta * degrees_per_radian);
    reply.put_double(con_at(2, 12), graph->rotate_phi * degrees_per_radian);
  }
  request.reply(reply);
}

}  // namespace norvu::inline channel
