#pragma once

// The topics of the help file, and the way back through it.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvu::inline ui {

/// The topic of the heading with which `text` begins: the words of an H2, or those of an H3 behind
/// four blanks. The other headings have none.
std::optional<std::string> help_topic_of_heading(std::string_view text);

/// Appends a topic that is not yet there, unless the table is full.
void help_topics_add(std::vector<std::string>& topics, const std::string& topic);

/// The last positions that the reader left by a jump.
class help_history {
 public:
  void remember(std::size_t position);

  /// Takes the latest one out.
  std::optional<std::size_t> back();

 private:
  std::deque<std::size_t> positions_;
};

}  // namespace norvu::inline ui
