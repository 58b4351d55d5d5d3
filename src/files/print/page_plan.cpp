/*
 * Divides a range into printed pages, treating rows and columns alike but separately. `plan_pages`
 * first lays out each axis with running sums of line sizes, the repeated titles and one band for
 * the whole body. A single scale is worked out from those two uncut bands, so this has to come
 * before they are cut into pages. `page_plan::page` then pairs a row band with a column band to
 * place a numbered page.
 */
#include "files/print/page_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sizes.h"

namespace norvu::inline files {

namespace {

index_span lines_of(packed_range range, sheet_axis axis) {
  return {range.first().along(axis), range.last().along(axis)};
}

bool includes(page_directions directions, sheet_axis axis) {
  return axis == sheet_axis::row ? includes_vertical(directions) : includes_horizontal(directions);
}

/// Cut to the used lines; none when they would leave nothing of `body` to print.
std::optional<index_span> title_lines(sheet_id sheet, sheet_axis axis, index_span used,
                                      index_span body) {
  const page_options& page = sheet_get_page_options(sheet);
  const bool is_row = axis == sheet_axis::row;
  if (!(is_row ? page.has_column_titles : page.has_row_titles)) return std::nullopt;
  const auto range = range_parse_or_name(sheet, is_row ? page.column_titles : page.row_titles);
  if (!range) return std::nullopt;

  const index_span named = lines_of(*range, axis);
  const index_span titles{std::max(named.first, used.first), std::min(named.last, used.last)};
  // At least one body line must remain after the titles: for a body of 0 to 9, titles 0 to 8 are
  // kept and titles 0 to 9 are dropped.
  if (titles.first > titles.last || titles.last >= body.last) return std::nullopt;
  return titles;
}

/// With one band, of all the lines that are printed after the titles.
axis_plan lay_out(sheet_id sheet, packed_range range, sheet_axis axis,
                  const axis_measures& measures) {
  const index_span used = lines_of(sheet_get_used_range(sheet).value_or(range), axis);
  index_span body = lines_of(range, axis);

  axis_plan plan;
  plan.starts.resize(used.last + 2);
  for (int index = used.first; index <= used.last; ++index) {
    plan.starts[index + 1] = plan.starts[index] + measures.line_size(index);
  }
  plan.titles = title_lines(sheet, axis, used, body);
  // Titles within the body would otherwise print twice; titles 0 to 1 turn a body of 0 to 9 into 2
  // to 9.
  if (plan.titles) body.first = std::max(body.first, plan.titles->last + 1);
  plan.bands = {body};
  plan.centred = includes(sheet_get_page_options(sheet).centring, axis);
  plan.page = measures.page;
  plan.margin_before = measures.margin_before;
  plan.margin_after = measures.margin_after;
  plan.border = measures.border;
  return plan;
}

double printable_length(const axis_plan& plan) {
  return plan.page - plan.margin_before - plan.margin_after;
}

/// By how much the one band must shrink to fit. Where the margins leave no room, nothing helps.
double shrink_factor(const axis_plan& plan, double scale) {
  const double needed = plan.content_length(plan.bands.front()) * scale;
  const double room = printable_length(plan);
  // The added 1 leaves slack for rounding, so that the later test for fitting passes: needing 999
  // with room for 500 gives 0.5, which prints as 499.5.
  return room > 0 && room < needed ? room / (needed + 1) : 1;
}

double scale_of(const page_plan& plan, const page_options& page) {
  const double scale = std::isfinite(page.scale) && page.scale > 0 ? page.scale * 0.01 : 1;
  // One scale serves both axes, so the smaller factor wins: 80 percent with factors 0.5 and 0.75
  // gives 0.4.
  return scale * std::min(includes_vertical(page.fit) ? shrink_factor(plan.rows, scale) : 1,
                          includes_horizontal(page.fit) ? shrink_factor(plan.columns, scale) : 1);
}

/// A line that is longer than the page still gets a page of its own.
void cut_into_bands(axis_plan& plan, sheet_id sheet, sheet_axis axis, double scale,
                    bool obey_breaks) {
  const auto fits = [&](index_span lines) {
    return plan.content_length(lines) * scale <= printable_length(plan);
  };
  const index_span body = plan.bands.front();
  plan.fits = fits(body);
  plan.bands.clear();
  for (int first = body.first, index = first; index <= body.last; ++index) {
    const bool has_break = obey_breaks && line_get_page_break(sheet, axis, index);
    if (has_break) plan.fits = false;
    // The band grows while the next line still fits and no break follows this one. With five lines
    // of 30 and room for 100, the bands are 0 to 2 and 3 to 4.
    if (index < body.last && !has_break && fits({first, index + 1})) continue;
    plan.bands.push_back({first, index});
    first = index + 1;
  }
}

page_band band_of(const axis_plan& plan, int band, double scale) {
  const index_span lines = plan.bands[band];
  const double length = plan.content_length(lines) * scale;
  return {lines, plan.centred ? (plan.page - length) / 2 : plan.margin_before, length};
}

}  // namespace

planned_page page_plan::page(int number) const {
  const int bands_across = static_cast<int>(columns.bands.size());
  const int down = number / bands_across;
  const int across = number % bands_across;
  // The across number starts at 0, except when only the columns need several pages; then it starts
  // at 1.
  const bool counts_across_from_one = rows.fits && !columns.fits;
  return {band_of(rows, down, scale), band_of(columns, across, scale), down + 1,
          across + counts_across_from_one};
}

page_plan plan_pages(sheet_id sheet, packed_range range, const axis_measures& rows,
                     const axis_measures& columns, bool scalable) {
  const page_options& page = sheet_get_page_options(sheet);
  page_plan plan{lay_out(sheet, range, sheet_axis::row, rows),
                 lay_out(sheet, range, sheet_axis::column, columns)};
  if (scalable) plan.scale = scale_of(plan, page);

  // Fitting an axis overrides its page breaks, while a printer that cannot scale obeys them on
  // both axes.
  const page_directions fit = scalable ? page.fit : page_directions::off;
  cut_into_bands(plan.rows, sheet, sheet_axis::row, plan.scale, !includes_vertical(fit));
  cut_into_bands(plan.columns, sheet, sheet_axis::column, plan.scale, !includes_horizontal(fit));
  return plan;
}

}  // namespace norvu::inline files
