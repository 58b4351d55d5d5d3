#pragma once

#include <vector>

#include "charts/objects/text.h"

namespace norvu::inline charts {

/// Sets the pieces of a label as they come: side by side in a line, line under line, and groups as
/// blocks within a line. It works in pixels, since a text is as large under any view.
class label_layout {
 public:
  label_layout(chart_surface& surface, chart_font font);

  /// `rise` is the part of its own height by which the piece stands above the line.
  void add_piece(std::string text, double rise = 0);
  void end_line();
  /// Centres this line, and the later ones of its group, under those before.
  void centre_lines() { groups_.back().centred = true; }

  void begin_group(double rise);
  void end_group();
  bool in_group() const { return groups_.size() > 1; }

  /// Ends whatever is still open.
  std::vector<label_run> finish();

 private:
  /// The pieces from `first` on, and the box around them; y grows downward.
  struct block {
    std::size_t first = 0;
    box3d box{};
  };
  struct shift {
    double along = 0;
    double below = 0;
  };
  struct group {
    double rise = 0;
    bool centred = false;
    block lines{};
    block line{};
  };

  void move(block& moved, double along, double below);
  void label_concat(block added, double rise);

  chart_surface& surface_;
  chart_font font_;
  std::vector<label_run> pieces_;
  /// The place of each piece, and of the one to come, from the piece before it. Moving a block so
  /// costs the same however many pieces it has.
  std::vector<shift> shifts_{1};
  std::vector<group> groups_{1};
};

}  // namespace norvu::inline charts
