/*
 * Gives tests a live sheet whose window is replaced by two ports, which write what a user would
 * see or hear into one shared log. A test types texts into cells; each goes through the engine's
 * own entry, finish and flush steps, and the repaints and messages that these cause arrive in the
 * log. Reading goes the other way, from the engine's cell to a text or number. The ports hold
 * references to the log, so it must outlive them.
 */
#include "support/sheet_fixture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/report_port.h"
#include "engine/display/cell_text.h"
#include "engine/edit/entry.h"
#include "engine/edit/flush.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"
#include "engine/sheet/view_port.h"
#include "functions/function_table.h"

namespace norvu::test {

namespace {

// In the units of column widths: a column of 1200 holds 12 characters.
constexpr int character_width = 100;

class fixed_pitch_view : public view_port {
 public:
  explicit fixed_pitch_view(screen_log& screen) : screen_{screen} { connect(); }

  void show_message(sheet_id, std::string_view text) override { screen_.message_line = text; }
  void ring_bell(sheet_id) override { ++screen_.bells; }

  void repaint_cell(sheet_id, cell_address at) override { painted(cell_name(at)); }
  void repaint_range(sheet_id, packed_range range) override { painted(range_to_text(range)); }
  void repaint_all(sheet_id) override { painted("all"); }
  std::vector<packed_range> shown_ranges(sheet_id) override { return screen_.shown; }
  bool set_paint_suppressed(sheet_id, bool suppressed) override {
    // Hands back the earlier state, so that a caller can restore it and suppressions can nest.
    return std::exchange(suppressed_, suppressed);
  }

  void set_undo_label(sheet_id, std::string_view label, bool sensitive) override {
    screen_.undo_label = label;
    screen_.undo_sensitive = sensitive;
  }

  // The text's excess over the column goes to the side away from its justification. With a column
  // of 1200 and 15 characters the excess is 300: left-justified text reaches from 0 to 1500,
  // right-justified text starts 300 before the cell and ends at 1200, and centred text starts 150
  // before and ends at 1350. A text that fits gives the cell's own extent.
  overflow_extent cell_overflow_extent(sheet_id sheet, cell_rec& cell) override {
    cell_attrs look;
    const auto length = static_cast<int>(cell_display_text(sheet, cell, &look).size());
    const int width = col_get_width(sheet, cell.col);
    const int excess = std::max(length * character_width - width, 0);
    int left = 0;
    if (look.justification == cell_justification::right) left = excess;
    if (look.justification == cell_justification::centre) left = excess / 2;
    return {.left = left, .right = width + excess - left, .below = row_get_height(sheet, cell.row)};
  }

  void repeat_text(sheet_id sheet, int col, const cell_attrs&, std::string& text) override {
    const std::size_t room = col_get_width(sheet, col) / character_width;
    // A copy, because the text itself grows in the loop. Whole units are added, so the last may
    // pass the room: "abcde" in a room of 12 ends at 15 characters. An empty unit would never fill
    // it, hence the test in the loop.
    const std::string unit = text;
    while (!unit.empty() && text.size() < room) text += unit;
  }

 private:
  void painted(std::string place) {
    // A paint that comes while painting is suppressed is dropped, not kept for later.
    if (!suppressed_) screen_.paints.push_back(std::move(place));
  }

  screen_log& screen_;
  bool suppressed_ = false;
};

class logged_reports : public report_port {
 public:
  explicit logged_reports(screen_log& screen) : screen_{screen} { connect(); }

  bool can_show(sheet_id) override { return true; }

  void show_on_message_line(sheet_id, const std::string& line) override {
    screen_.message_line = line;
    // A report on the message line also counts as a bell, unlike a plain message or a dialog.
    ++screen_.bells;
  }

  void show_in_dialog(sheet_id, const std::string& line) override {
    screen_.dialogs.push_back(line);
  }

 private:
  screen_log& screen_;
};

}  // namespace

cell_address at(std::string_view name) {
  return cell_parse(name).value();
}

packed_range range(std::string_view text) {
  return range_parse(text).value();
}

// Keeps both ports connected for as long as the fixture lives.
class sheet_fixture::window {
 public:
  explicit window(screen_log& screen) : view_{screen}, reports_{screen} {}

 private:
  fixed_pitch_view view_;
  logged_reports reports_;
};

// Members are made in the order of their declaration: the sheet, the log, then the window that
// refers to the log.
sheet_fixture::sheet_fixture() : sheet{sheet_create()}, window_{std::make_unique<window>(screen)} {
  functions_connect();
}

sheet_fixture::~sheet_fixture() {
  // Runs before the members are destroyed, so the ports and the log still exist while the sheet
  // goes.
  sheet_destroy(sheet);
}

void sheet_fixture::enter(std::string_view cell, std::string_view text) {
  // True when the first character is one of these: "5" becomes "=5" and "-A1" becomes "=-A1",
  // while "total", "=A1" and an empty text pass unchanged.
  const bool numeric = text.find_first_of("0123456789+-.") == 0;
  const parse_status status = cell_enter(sheet, at(cell), (numeric ? "=" : "") + std::string{text});
  // A failed assertion leaves just this function, so the finish and the flush are skipped while
  // the test itself goes on.
  ASSERT_TRUE(status) << text << ": " << message_text(status.code);
  cell_entry_finish(sheet, at(cell));
  sheet_flush(sheet);
}

void sheet_fixture::enter(
    std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  // Each entry is finished and flushed before the next, so the order of the list is the order of
  // typing.
  for (const auto& [cell, text] : entries) enter(cell, text);
}

std::string sheet_fixture::shown(std::string_view cell) {
  cell_rec* found = cell_lookup(sheet, at(cell));
  // A cell that does not exist shows as an empty text, and so cannot be told from one whose
  // display is empty.
  if (found == nullptr) return "";
  const cell_pools_lock lock{sheet};
  // Brings the cell up to date first, so that the text is not that of an older value. The lock is
  // held until the text has been made.
  recalc_settle_cell(sheet, *found);
  return cell_display_text(sheet, *found);
}

std::string sheet_fixture::input(std::string_view cell) {
  return cell_input_text(cell_lookup(sheet, at(cell)));
}

// Reads the stored value without the settling that shown() does. The failure does not stop the
// test, so NaN is returned, which equals no expected number.
double sheet_fixture::number(std::string_view cell) {
  const cell_value& value = cell_get_value(sheet, at(cell));
  if (value.is_number()) return value.number();
  ADD_FAILURE() << cell << " holds no number: " << shown(cell);
  return std::nan("");
}

std::string sheet_fixture::evaluate(std::string_view formula) {
  // Each call overwrites the same cell, so a formula should not refer to it. The formula passes
  // through enter() and gets its leading "=" by the same rule.
  constexpr std::string_view scratch = "ZZ1000";
  enter(scratch, formula);
  return shown(scratch);
}

}  // namespace norvu::test
