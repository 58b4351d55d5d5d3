/*
 * Serves the host requests for page setup, print defaults and import characters. Each handler
 * works on a local copy of the sheet's options, changes in it the fields that the mask names, and
 * stores the copy only when something differs. Dialog refreshes come after the store and need a
 * window; a sheet without one is still changed and answered. Page lengths travel as inches and are
 * kept as whole points, so a reply can differ slightly from what the host sent.
 */
#include <cmath>

#include "channel/operations/op_support.h"
#include "channel/operations/settings_ops.h"
#include "engine/sheet/page_options.h"
#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "files/version2/v2_codes.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

constexpr double points_per_inch = 72;
constexpr int largest_page = 10000;
constexpr int largest_margin = 10000;

/// Inches to whole points; none for a length that is not within `least`..`most` points.
std::optional<int> points(double inches, int least, int most) {
  // Adding 0.5 before the cast rounds a positive length to the nearest point: 8.27 inches give
  // 595.94, which becomes 595.
  const double length = inches * points_per_inch + 0.5;
  // The range is tested on the double because casting a value that int cannot hold is undefined. A
  // NaN would pass both comparisons, so isfinite has to refuse it.
  if (!std::isfinite(length) || length < least || length >= most + 1.0) return std::nullopt;
  return static_cast<int>(length);
}

/// A page length at packet [byte]; a new one makes the page of custom size.
bool set_page_length(page_options& page, int& length, double inches) {
  // A length that rounds to the stored one leaves the page size alone: 11 inches on a page of 792
  // points keep its named size.
  const std::optional<int> given = points(inches, 0, largest_page);
  if (!given || *given == length) return false;
  length = *given;
  page.size = page_size::other;
  return true;
}

bool set_margin(int& margin, double inches) {
  const std::optional<int> given = points(inches, -largest_margin, largest_margin);
  if (!given || *given == margin) return false;
  margin = *given;
  return true;
}

/// Version-2 codes of fitting and centring; 4, both directions, is not among them.
bool set_directions(page_directions& directions, int v2_code) {
  // The code is translated first, so that both tests compare version-3 values.
  const int code = v2_page_code_to_v3(v2_code);
  if (code >= static_cast<int>(page_directions::both) || code == static_cast<int>(directions)) {
    return false;
  }
  directions = static_cast<page_directions>(code);
  return true;
}

}  // namespace

void con_serve_ps_defs(con_request& request) {
  const con_message& fields = request.message;
  const unsigned mask = fields.u16(con_at(1, 4));
  page_options page = sheet_get_page_options(request.sheet);
  bool changed = false;

  // The setter stands left of `|| changed` here and in the lines below. The other way round, the
  // short circuit would skip each later field once one had changed.
  if (mask_has(mask, 1))
    changed = set_page_length(page, page.custom_width, fields.f64(con_at(2, 4))) || changed;
  if (mask_has(mask, 2))
    changed = set_page_length(page, page.custom_height, fields.f64(con_at(2, 12))) || changed;
  if (mask_has(mask, 4))
    changed = set_margin(page.left_margin, fields.f64(con_at(3, 4))) || changed;
  if (mask_has(mask, 8))
    changed = set_margin(page.right_margin, fields.f64(con_at(3, 12))) || changed;
  if (mask_has(mask, 0x10))
    changed = set_margin(page.top_margin, fields.f64(con_at(4, 4))) || changed;
  if (mask_has(mask, 0x20))
    changed = set_margin(page.bottom_margin, fields.f64(con_at(4, 12))) || changed;
  if (mask_has(mask, 0x800))
    changed = set_directions(page.fit, fields.u8(con_at(1, 15))) || changed;
  if (mask_has(mask, 0x1000))
    changed = set_directions(page.centring, fields.u8(con_at(1, 17))) || changed;
  if (mask_has(mask, 0x200)) {
    const auto orientation =
        fields.u8(con_at(1, 18)) != 0 ? page_orientation::landscape : page_orientation::portrait;
    // The comparison must come before the assignment, or a new orientation would never count as a
    // change.
    changed = changed || orientation != page.orientation;
    page.orientation = orientation;
  }
  if (changed) {
    sheet_set_page_options(request.sheet, page);
    if (sheet_window* window = op_window(request)) pagopts_refresh(*window);
  }

  con_outgoing reply{con_op::ps_defs};
  // Packets 2 to 4 carry the lengths and margins, two doubles in each.
  for (int k = 2; k <= 4; ++k) reply.add_packet();
  reply.put_double(con_at(1, 6), 0.0);
  reply.put_u8(con_at(1, 15), static_cast<unsigned>(page.fit));
  reply.put_u8(con_at(1, 16), 1);
  reply.put_u8(con_at(1, 17), static_cast<unsigned>(page.centring));
  reply.put_u8(con_at(1, 18), static_cast<unsigned>(page.orientation));
  // The divisor is a double, so fractions of an inch survive: 612 points answer 8.5.
  reply.put_double(con_at(2, 4), page.custom_width / points_per_inch);
  reply.put_double(con_at(2, 12), page.custom_height / points_per_inch);
  reply.put_double(con_at(3, 4), page.left_margin / points_per_inch);
  reply.put_double(con_at(3, 12), page.right_margin / points_per_inch);
  reply.put_double(con_at(4, 4), page.top_margin / points_per_inch);
  reply.put_double(con_at(4, 12), page.bottom_margin / points_per_inch);
  request.reply(reply);
}

void con_serve_print_defs(con_request& request) {
  const con_message& fields = request.message;
  const unsigned mask = fields.u16(con_at(1, 4));
  print_options options = sheet_get_print_options(request.sheet);
  bool changed = false;
  if (mask_has(mask, 1)) {
    const int destination = fields.u8(con_at(1, 6));
    // The code is checked before the cast, so a destination above `both` is skipped and the stored
    // one stays.
    if (destination <= static_cast<int>(print_destination::both) &&
        destination != static_cast<int>(options.destination)) {
      options.destination = static_cast<print_destination>(destination);
      changed = true;
    }
  }
  if (mask_has(mask, 2)) {
    std::string command = con_read_text(fields, 2).text;
    // A command that is too long is skipped whole, not cut.
    if (command.size() <= max_print_option_text && command != options.command) {
      options.command = std::move(command);
      changed = true;
    }
  }
  if (changed) {
    sheet_set_print_options(request.sheet, options);
    if (sheet_window* window = op_window(request)) prtopts_update(*window);
  }

  con_outgoing reply{con_op::print_defs};
  reply.put_u8(con_at(1, 6), static_cast<unsigned>(options.destination));
  reply.add_text(options.command);
  request.reply(reply);
}

void con_serve_imp_char(con_request& request) {
  const con_message& fields = request.message;
  // This mask is a single byte, since the first field already starts at [5].
  const unsigned mask = fields.u8(con_at(1, 4));
  sheet_window* window = op_window(request);
  import_options options = sheet_get_import_options(request.sheet);
  // Kept to compare with after the edits, as the fields below are assigned without a test of their
  // own.
  const import_options before = options;
  if (mask_has(mask, 1)) options.one_word_per_cell = fields.u8(con_at(1, 5)) != 0;
  // A threshold above 100 is lowered, not skipped: 180 is stored as 100.
  if (mask_has(mask, 2))
    options.white_space_threshold = std::min<int>(fields.u8(con_at(1, 6)), 100);
  if (options != before) sheet_set_import_options(request.sheet, options);
  // The reset follows the store, so it acts on a sheet that already has the host's values. Without
  // a window this bit has no effect.
  if (mask_has(mask, 4) && window != nullptr) impopts_reset(*window);
  if (window != nullptr && (options != before || mask_has(mask, 4)))
    impopts_dialog_refresh(*window);

  // The reset receives the window and not `options`, so the local copy cannot show its outcome.
  // The settings are read again for the answer.
  const import_options now = sheet_get_import_options(request.sheet);
  con_outgoing reply{con_op::imp_char};
  reply.put_u8(con_at(1, 5), now.one_word_per_cell);
  reply.put_u8(con_at(1, 6), now.white_space_threshold);
  reply.put_u8(con_at(1, 7), 0);
  request.reply(reply);
}

}  // namespace norvu::inline channel
