#pragma once

// What a text typed into a cell stands for when it is no formula: a label, a repeating label or a
// graph cell, by its prefix. The edit line and the hosts' requests mark them differently, and each
// names its own set of prefixes.

#include <cstddef>
#include <limits>
#include <string_view>

#include "engine/base/sheet_id.h"
#include "engine/base/spelling.h"
#include "engine/sheet/address.h"

namespace norvu::inline engine {

struct label_prefixes {
  /// '"', "'" and '^' store a label justified right, left or centred; when false, "'" alone marks
  /// a label, which keeps the cell's justification.
  bool justifying = false;
  /// Followed by the text of a repeating label.
  std::string_view repeat;
  /// Whether nothing after `repeat` makes the text a label, whole; so does a repeated text longer
  /// than `longest_repeat` once unescaped.
  bool repeat_needs_text = false;
  std::size_t longest_repeat = std::numeric_limits<std::size_t>::max();
  /// The graph numbers that "//g" takes; another is a label, whole.
  int first_graph = 0;
  int last_graph = std::numeric_limits<int>::max();
  /// Whether the number after "//g" must end the text (a sign allowed), or only begin what follows.
  bool graph_number_alone = false;
};

/// As the edit line takes them: "'" a label, "//r" a repeating label of one to eight characters,
/// "//g" a graph of the sheet's.
extern const label_prefixes edit_line_prefixes;

/// As a host's text is taken: '"', "'" and '^' justify, '\' repeats, "//g" names any graph.
extern const label_prefixes host_prefixes;

/// Stores the text by its prefix; a text without one is stored whole as a label. A label is `form`;
/// a repeated text always has its escapes.
void cell_set_typed_text(sheet_id sheet, cell_address at, std::string_view text, text_form form,
                         const label_prefixes& prefixes);

}  // namespace norvu::inline engine
