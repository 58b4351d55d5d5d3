#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sheet/attributes.h"
#include "engine/sheet/watch_port.h"
#include "support/sheet_fixture.h"

namespace norvu::test {

inline constexpr attr_value bold{static_cast<int>(cell_font_style::bold)};
inline constexpr attr_value italic{static_cast<int>(cell_font_style::italic)};

/// A host that watches everything.
class notice_log : public watch_port {
 public:
  notice_log() { connect(); }

  void notify(sheet_id, watch_event event, packed_range range) override;
  void notify_shift(sheet_id, watch_event event, packed_range source,
                    packed_range destination) override;

  /// As "0x4004 A1..B2"; a shift has two ranges.
  std::vector<std::string> notices;
  /// What the host does before it answers.
  std::function<void()> on_notice = [] {};
};

class edit_fixture : public sheet_fixture {
 protected:
  /// The input texts, or the shown ones, of a block: "," between cells and "|" between rows.
  std::string inputs(std::string_view block);
  std::string shows(std::string_view block);

  /// The ranges of the font style list, from the one that wins.
  std::string styled_ranges();
  std::string name_range(std::string_view name);

  void set_print_area(const std::string& area);
  /// The Y range of the first dataset of graph 1, which is made on demand.
  std::string& graph_range();

  /// All that Undo must give back, one item a line.
  std::string dump();

  notice_log host;

 private:
  std::string table(std::string_view block, const std::function<std::string(std::string)>& text);
};

}  // namespace norvu::test
