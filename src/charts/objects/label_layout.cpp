/*
 * Places each piece against what is already set. A piece joins the open line of the innermost
 * group, a finished line goes under the group's earlier ones, and a finished group joins its
 * parent's line as one block. Places are kept as steps from piece to piece, which finish() adds
 * up.
 */
#include "charts/objects/label_layout.h"

#include "charts/chart_surface.h"

namespace norvu::inline charts {

label_layout::label_layout(chart_surface& surface, chart_font font)
    : surface_{surface}, font_{font} {}

// The block must reach to the newest piece. Moving pieces 1 and 2 of three by 10 adds 10 to
// shifts_[1] and takes 10 from shifts_[3], so a later piece stays where it was.
void label_layout::move(block& moved, double along, double below) {
  moved.box = xform_apply_box(xform_translate(along, below), moved.box);
  shifts_[moved.first].along += along;
  shifts_[moved.first].below += below;
  shifts_.back().along -= along;
  shifts_.back().below -= below;
}

/// While a line is being set, the bottom of its first piece is at height 0.
void label_layout::label_concat(block added, double rise) {
  block& line = groups_.back().line;
  if (!line.box.valid) line.first = added.first;
  const double end = line.box.valid ? line.box.max.x : 0;
  // A box from -10 to 2 with a rise of 0.5 moves by -2 - 6 = -8 and then spans -18 to -6.
  move(added, end - added.box.min.x, -added.box.max.y - rise * added.box.height());
  line.box = box3d_union(line.box, added.box);
}

void label_layout::add_piece(std::string text, double rise) {
  // A strut has no width but the height of an "I", so that a blank line takes up room.
  const bool strut = text.empty();
  if (strut && groups_.back().line.box.valid) return;
  text_metrics metrics = surface_.measure_text(strut ? "I" : text, font_);
  if (strut) metrics.width = 0;
  pieces_.push_back({std::move(text), metrics});
  shifts_.emplace_back();
  const box3d box = box3d_between(vec3(0, -metrics.ascent), vec3(metrics.width, metrics.descent));
  label_concat({pieces_.size() - 1, box}, rise);
}

void label_layout::end_line() {
  add_piece({});
  group& open = groups_.back();
  if (open.lines.box.valid) {
    const double across = open.centred ? 0.5 : 0;
    const vec3 target = box3d_point(open.lines.box, {across, 1});
    const vec3 source = box3d_point(open.line.box, {across, 0});
    move(open.line, target.x - source.x, target.y - source.y);
    open.lines.box = box3d_union(open.lines.box, open.line.box);
  } else {
    open.lines = open.line;
  }
  open.line = {};
}

void label_layout::begin_group(double rise) {
  // With a strut in front, a raised group that opens the label does not lift the first baseline.
  add_piece({});
  groups_.push_back({.rise = rise});
}

void label_layout::end_group() {
  end_line();
  const group ended = groups_.back();
  groups_.pop_back();
  label_concat(ended.lines, ended.rise);
}

std::vector<label_run> label_layout::finish() {
  while (in_group()) end_group();
  end_line();
  // shifts_[0] is left out, so places count from the first piece.
  for (std::size_t i = 1; i < pieces_.size(); ++i) {
    pieces_[i].along = pieces_[i - 1].along + shifts_[i].along;
    pieces_[i].below = pieces_[i - 1].below + shifts_[i].below;
  }
  return std::move(pieces_);
}

}  // namespace norvu::inline charts
