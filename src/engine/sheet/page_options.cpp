#include "engine/sheet/page_options.h"

#include <iterator>

namespace norvu::inline engine {

namespace {

/// By page_size, up to the custom size.
constexpr page_extent paper_extents[] = {
    {792, 612},   // Letter
    {1008, 612},  // Legal
    {1224, 792},  // Ledger
    {756, 522},   // Executive
    {648, 504},   // 7X9
    {504, 756},   // 35 MM
    {595, 420},   // A5
    {842, 595},   // A4
    {1191, 842},  // A3
    {709, 499},   // B5
    {1001, 709},  // B4
    {459, 323},   // C6
    {649, 459},   // C5
    {918, 649},   // C4
    {459, 230},   // C7/6
    {624, 312},   // DL
};
static_assert(std::size(paper_extents) == static_cast<std::size_t>(page_size::other));

}  // namespace

page_extent page_size_points(const page_options& options) {
  if (options.size == page_size::other) return {options.custom_height, options.custom_width};
  const auto code = static_cast<std::size_t>(options.size);
  return paper_extents[code < std::size(paper_extents) ? code : 0];
}

page_extent page_oriented_points(const page_options& options) {
  const page_extent paper = page_size_points(options);
  if (options.orientation == page_orientation::portrait) return paper;
  return {paper.width, paper.height};
}

}  // namespace norvu::inline engine
