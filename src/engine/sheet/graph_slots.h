#pragma once

#include <array>
#include <memory>

namespace norvu::inline engine {

struct graph_def;

inline constexpr int graph_slot_count = 100;  ///< A sheet's graphs are numbered 1..100.
inline constexpr int graph_temp_count = 25;   ///< Temporary graphs are numbered -1..-25.

/// The graphs of one sheet, held by its record. They are reached through
/// engine/graphs/graph_table.h, and the constructor and destructor are defined in
/// engine/graphs/graph_slots.cpp, where a graph is a complete type.
class graph_slots {
 public:
  graph_slots();
  ~graph_slots();

  /// The slot of graph `number`, which must be 1..100.
  std::unique_ptr<graph_def>& operator[](int number) { return slots_[number - 1]; }

 private:
  std::array<std::unique_ptr<graph_def>, graph_slot_count> slots_;
};

}  // namespace norvu::inline engine
