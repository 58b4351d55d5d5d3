/*
 * Sets and reports one dataset through three tables, v3_texts, v3_numbers and v3_fonts.
 * set_dataset_v3 walks them to store the fields whose mask bits are set, and
 * con_serve_v3_g_data_char walks them again to build the reply, so a row fixes a field's place in
 * both directions. A refused value leaves its field as it was and does not stop the others. The
 * reply is written after the changes and gives all the fields, whatever the mask.
 */
#include <optional>
#include <string>

#include "channel/operations/graph_ops.h"
#include "channel/operations/graph_support.h"
#include "channel/operations/op_support.h"
#include "charts/style/fill_pattern.h"
#include "charts/style/line_style.h"
#include "charts/style/marker_style.h"
#include "engine/graphs/graph_codes.h"
#include "engine/graphs/graph_def.h"
#include "engine/sheet/attributes.h"

// V3GDataChar: a dataset of a graph in the sheet's own codes, field by field.

namespace norvu::inline channel {

namespace {

/// What a text field of the request holds, its NUL not counted.
constexpr std::size_t v3_text_length = 79;

/// The ten texts of V3GDataChar in their order on the wire, with their mask bits.
struct v3_text_field {
  // The bit does not follow from the row's place, which is the place of the text on the wire:
  // med_range is text 7, counted from 0, with bit 0x2000000. Moving a row moves its text in
  // request and reply.
  std::uint32_t bit;
  graph_range_member member;
};

constexpr v3_text_field v3_texts[] = {{1, &graph_dataset::x_range},
                                      {2, &graph_dataset::y_range},
                                      {4, &graph_dataset::z_range},
                                      {8, &graph_dataset::min_range},
                                      {0x10, &graph_dataset::max_range},
                                      {0x20, &graph_dataset::anno_range},
                                      {0x40, &graph_dataset::legend},
                                      {0x2000000, &graph_dataset::med_range},
                                      {0x4000000, &graph_dataset::varlo_range},
                                      {0x8000000, &graph_dataset::varhi_range}};

/// What a byte may hold before it is stored: a colour number, 0 or 1 (any other byte reads as
/// 1), or a code of a table, which the graph looks up.
enum class v3_byte { color, flag, code };

// One byte of the message: its mask bit, the int that stores it, its packet and offset, and the
// test it must pass.
struct v3_number_field {
  std::uint32_t bit;
  int graph_dataset::*member;
  int packet;
  std::size_t byte;
  v3_byte kind;
  int lowest = 0;   ///< of a code
  int highest = 0;  ///< of a code
};

// The three tables share one 32-bit mask, so a new row needs a bit that none of them uses. The
// limits for marker, line_style and fill_style are counts less one, and follow when a count grows.
constexpr v3_number_field v3_numbers[] = {
    {0x80, &graph_dataset::legend_color, 1, 10, v3_byte::color},
    {0x800, &graph_dataset::annot_color, 1, 14, v3_byte::color},
    {0x8000, &graph_dataset::marker, 1, 18, v3_byte::code, 0, marker_style_count - 1},
    {0x10000, &graph_dataset::line_style, 1, 19, v3_byte::code, 0, line_style_count - 1},
    {0x20000, &graph_dataset::line_width, 2, 4, v3_byte::code, graph_line_width::thin,
     graph_line_width::thick},
    {0x40000, &graph_dataset::line_color, 2, 5, v3_byte::color},
    {0x80000, &graph_dataset::segment_type, 2, 6, v3_byte::code, 0, graph_segment::bar},
    {0x100000, &graph_dataset::disabled, 2, 7, v3_byte::flag},
    {0x200000, &graph_dataset::fill_style, 2, 8, v3_byte::code, 0, fill_pattern_count - 1},
    {0x400000, &graph_dataset::fill_color, 2, 9, v3_byte::color},
    {0x800000, &graph_dataset::hist, 2, 10, v3_byte::flag},
    {0x1000000, &graph_dataset::shade_type, 2, 11, v3_byte::code, 0, graph_shade::by_height}};

/// Font codes; 0 stands for the graph's own.
struct v3_font_field {
  // The two member pointers name a font of the dataset and then a part of it, so one loop serves
  // the family, style and size of both fonts.
  std::uint32_t bit;
  graph_font<int> graph_dataset::*font;
  int graph_font<int>::*part;
  std::size_t byte;
  int highest;
};

constexpr int highest_font_style = static_cast<int>(cell_font_style::bold_italic);

constexpr v3_font_field v3_fonts[] = {
    {0x100, &graph_dataset::legend_font, &graph_font<int>::family, 11, max_font_family},
    {0x200, &graph_dataset::legend_font, &graph_font<int>::style, 12, highest_font_style},
    {0x400, &graph_dataset::legend_font, &graph_font<int>::size, 13, max_font_size},
    {0x1000, &graph_dataset::annot_font, &graph_font<int>::family, 15, max_font_family},
    {0x2000, &graph_dataset::annot_font, &graph_font<int>::style, 16, highest_font_style},
    {0x4000, &graph_dataset::annot_font, &graph_font<int>::size, 17, max_font_size}};

/// The byte as the field stores it; none when the field refuses it.
std::optional<int> checked(const con_request& request, const v3_number_field& field, int value) {
  // The value comes from a byte and cannot be negative, so a colour needs an upper limit alone; 0
  // passes.
  switch (field.kind) {
    case v3_byte::color:
      if (value > max_color) return std::nullopt;
      // A colour is allocated before the graph can show it.
      op_prepare_color(request, value);
      return value;
    // A flag is never refused: 7 is stored as 1.
    case v3_byte::flag: return value != 0 ? 1 : 0;
    case v3_byte::code:
      if (value < field.lowest || value > field.highest) return std::nullopt;
      return value;
  }
  return std::nullopt;
}

bool set_dataset_v3(const con_request& request, graph_dataset& dataset) {
  const con_message& message = request.message;
  // The mask fills bytes 6 to 9; the first value follows at 10.
  const std::uint32_t mask = message.u32(con_at(1, 6));
  bool applied = false;
  for (std::size_t i = 0; i < std::size(v3_texts); ++i) {
    if (!mask_has(mask, v3_texts[i].bit)) continue;
    // The index counts the texts that the mask leaves out too: with mask 0x40 alone the legend is
    // still taken from text 6, after six places for ranges. The texts are cut to 79 bytes and
    // otherwise stored as sent, with no test that they name a range.
    dataset.*v3_texts[i].member =
        op_nth_text(message, 3, static_cast<int>(i)).substr(0, v3_text_length);
    applied = true;
  }
  for (const v3_number_field& field : v3_numbers) {
    if (!mask_has(mask, field.bit)) continue;
    const std::optional<int> value =
        checked(request, field, message.u8(con_at(field.packet, field.byte)));
    // A refusal leaves applied as it is, so a request with nothing but refused values does not
    // mark the sheet modified.
    if (!value) continue;
    dataset.*field.member = *value;
    applied = true;
  }
  for (const v3_font_field& field : v3_fonts) {
    if (!mask_has(mask, field.bit)) continue;
    const int value = message.u8(con_at(1, field.byte));
    // There is no lower limit, because 0 is a valid choice for a font part.
    if (value > field.highest) continue;
    (dataset.*field.font).*field.part = value;
    applied = true;
  }
  return applied;
}

}  // namespace

void con_serve_v3_g_data_char(con_request& request) {
  graph_def* graph = op_graph(request);
  graph_dataset* dataset = graph != nullptr ? op_dataset(*graph, request) : nullptr;
  if (dataset != nullptr && set_dataset_v3(request, *dataset)) op_graph_changed(request);

  const graph_dataset empty{};
  const graph_dataset& shown = dataset != nullptr ? *dataset : empty;
  con_outgoing reply{con_op::v3_g_data_char};
  // Packet 2 holds the numbers from line_width on and the texts begin in packet 3, so it has to
  // exist before either is written.
  reply.add_packet();
  reply.put_u8(con_at(1, 4), dataset != nullptr);
  if (dataset != nullptr) {
    for (const v3_number_field& field : v3_numbers) {
      reply.put_u8(con_at(field.packet, field.byte), static_cast<unsigned>(shown.*field.member));
    }
    for (const v3_font_field& field : v3_fonts) {
      reply.put_u8(con_at(1, field.byte), static_cast<unsigned>((shown.*field.font).*field.part));
    }
  }
  // Ten texts go out even without a dataset, then empty, so the layout does not depend on the
  // result. The cut is repeated because a text that did not come through set_dataset_v3 can be
  // longer than 79 bytes.
  for (const v3_text_field& field : v3_texts) {
    reply.add_text(dataset != nullptr ? (shown.*field.member).substr(0, v3_text_length)
                                      : std::string{});
  }
  request.reply(reply);
}

}  // namespace norvu::inline channel
