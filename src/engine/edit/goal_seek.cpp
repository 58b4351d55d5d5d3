/*
 * Searches for the value of a variable cell that brings a target formula to a wanted number.
 * goalseek_start tries two values, goalseek_bracket widens them until the differences have
 * opposite signs, and goalseek_refine narrows that interval; they must run in this order. All
 * state lives in the goalseek_rec, so a search can continue across calls. Each trial writes to the
 * sheet itself, so the variable cell holds the last number stored.
 */
#include "engine/edit/goal_seek.h"
#include "engine/recalc/recalc.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/edit/undo.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet_rec.h"

namespace norvu::inline engine {

namespace {

constexpr double relative_tolerance = 1e-12;
constexpr double first_interval = 0.123456789;
constexpr double widening = 1.6;

// Keeps the outcome in the record and reduces it to whether the step succeeded. Reached gives true
// as well, so a caller must read the status to tell a finished search from one that should go on.
bool stop(goalseek_rec& seek, goalseek_status status) {
  seek.status = status;
  return status == goalseek_status::started || status == goalseek_status::bracketed ||
         status == goalseek_status::reached;
}

/// Tries `point.x` and fills in its difference. Gives the status that ends the search, if any.
std::optional<goalseek_status> trial(sheet_id sheet, const goalseek_rec& seek,
                                     goalseek_point& point) {
  // Refused before storing, so the variable cell never receives an infinity or a NaN from the
  // search.
  if (!std::isfinite(point.x)) return goalseek_status::overflow;
  cell_set_number(sheet, seek.variable, point.x);
  recalc_note_change(sheet, range_make_cell(seek.variable));
  recalc_force(sheet);

  const cell_value& value = cell_get_value(sheet, seek.target);
  if (!value.is_number()) return goalseek_status::not_a_number;
  point.difference = value.number() - seek.wanted;
  // The variable cell already holds the solution at this point, so no final write is needed.
  if (std::fabs(point.difference) <= seek.tolerance) return goalseek_status::reached;
  return std::nullopt;
}

/// The number at the address, when its cell is a formula (or is none, as asked).
std::optional<double> number_of(sheet_id sheet, cell_address at, bool formula) {
  const cell_value& value = cell_get_value(sheet, at);
  if (!value.is_number() || (cell_lookup(sheet, at)->formula != nullptr) != formula) {
    return std::nullopt;
  }
  return value.number();
}

/// Moves the end that is nearer to the goal further out.
std::optional<goalseek_status> widen(sheet_id sheet, goalseek_rec& seek) {
  const bool first_is_nearer = std::fabs(seek.second.difference) > std::fabs(seek.first.difference);
  goalseek_point& near = first_is_nearer ? seek.first : seek.second;
  // The width is signed and points away from the other end. With ends at 2 and 3 and the first
  // nearer, it is -1, and the first end moves to 2 - 1.6 = 0.4.
  const double width = near.x - (first_is_nearer ? seek.second : seek.first).x;
  // Tests the coming sum without computing it. Written as a negated "less than", it also catches a
  // width that is NaN.
  if (!(std::fabs(width) < std::numeric_limits<double>::max() / widening - std::fabs(near.x))) {
    return goalseek_status::overflow;
  }
  near.x += width * widening;
  return trial(sheet, seek, near);
}

}  // namespace

bool goalseek_start(sheet_id sheet, goalseek_rec& seek, goalseek_options options) {
  if (!seek.variable.on_sheet() || !seek.target.on_sheet()) return false;
  const auto variable = number_of(sheet, seek.variable, false);
  if (!variable) return stop(seek, goalseek_status::bad_variable);
  const auto target = number_of(sheet, seek.target, true);
  if (!target) return stop(seek, goalseek_status::bad_target);

  if (seek.tolerance < 0) {
    // A negative tolerance asks for one relative to the goal: a wanted 500 gives 5e-10. For a
    // wanted zero, the target's present value sets the scale instead.
    seek.tolerance = std::fabs(seek.wanted != 0 ? seek.wanted : *target) * relative_tolerance;
  }
  seek.bracket_steps = seek.refine_steps = 0;
  if (options.set_interval) {
    seek.first.x = *variable;
    seek.second.x = *variable + first_interval;
  }
  // Only this store lies inside the undo scope; the trials that follow are outside it, so undo
  // leads back to the number from before the search.
  if (options.record_undo) {
    // Storing the number again hands its present cell to undo.
    const undo_scope undo{sheet, undo_kind::goalseek, range_make_cell(seek.variable)};
    cell_set_number(sheet, seek.variable, *variable);
  }

  auto end = trial(sheet, seek, seek.first);
  if (!end) end = trial(sheet, seek, seek.second);
  return stop(seek, end.value_or(goalseek_status::started));
}

bool goalseek_bracket(sheet_id sheet, int limit, goalseek_rec& seek) {
  for (int step = 0; step <= limit; ++step) {
    std::optional<goalseek_status> end;
    if ((seek.first.difference < 0) != (seek.second.difference < 0)) {
      // From here on first holds the negative difference and second the other one, which
      // goalseek_refine relies on.
      if (seek.second.difference < 0) std::swap(seek.first, seek.second);
      end = goalseek_status::bracketed;
    } else {
      end = widen(sheet, seek);
    }
    if (end) {
      // A search that cannot go on, by overflow or a target that is no number, counts nothing.
      if (*end == goalseek_status::bracketed || *end == goalseek_status::reached) {
        // Added rather than assigned, so the count runs on when a search is continued.
        seek.bracket_steps += step;
      }
      return stop(seek, *end);
    }
  }
  seek.bracket_steps += limit;
  return stop(seek, goalseek_status::bracket_limit);
}

bool goalseek_refine(sheet_id sheet, int limit, goalseek_rec& seek) {
  for (int step = 0; step < limit; ++step) {
    const auto [x1, d1] = seek.first;
    const auto [x2, d2] = seek.second;
    // The point where the straight line through both ends crosses zero. Ends (1, -2) and (3, 6)
    // give 1 + -2 * 2 / -8 = 1.5. The opposite signs left by bracketing keep the divisor from
    // being zero.
    goalseek_point point{x1 + d1 * (x2 - x1) / (d1 - d2)};
    ++seek.refine_steps;
    if (const auto end = trial(sheet, seek, point)) return stop(seek, *end);
    (point.difference < 0 ? seek.first : seek.second) = point;
  }
  return stop(seek, goalseek_status::refine_limit);
}

goalseek_rec& goalseek_get(sheet_id sheet) {
  return sheet_get(sheet).goalseek;
}

goalseek_rec& goalseek_reset(sheet_id sheet) {
  return goalseek_get(sheet) = {};
}

}  // namespace norvu::inline engine
