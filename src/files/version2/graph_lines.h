#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/sheet_id.h"

namespace norvu::inline engine {
struct graph_def;
}  // namespace norvu::inline engine

namespace norvu::inline files {

namespace nv2 {

/// The kinds of graph by their numbers in a file.
enum class graph_kind { line, histogram, bar, pie, surface, contour, polar, hi_lo };

/// Most lines speak of this many datasets at once.
inline constexpr int old_dataset_count = 5;

/// Builds a graph from the lines that follow its name.
class graph_reader {
 public:
  /// Adds the graph to the sheet. When that has no room for it, its lines are read to no effect.
  graph_reader(sheet_id sheet, std::string_view name);

  /// Takes what follows the "G" of a line. False when it is of no known kind.
  bool read(std::string_view line);

 private:
  void read_general(std::string_view values);
  void apply_kind();
  void read_dataset_text(char item, std::string_view values);
  void read_dataset_codes(char item, std::string_view values);
  void add_line(std::string& text, std::string_view line);

  graph_def* graph_;
  graph_kind kind_ = graph_kind::line;
  std::array<bool, old_dataset_count> without_line_{};
  std::vector<const std::string*> begun_texts_;  ///< the title and labels that have a first line
};

}  // namespace nv2

}  // namespace norvu::inline files
