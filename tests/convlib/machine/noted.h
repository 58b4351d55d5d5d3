#pragma once

// Collects the notes that the error module is given while a test runs.

#include <string>
#include <vector>

/// The notes made since the collector was set up, formatted.
class note_collector {
 public:
  note_collector();
  ~note_collector();
  note_collector(const note_collector&) = delete;
  note_collector& operator=(const note_collector&) = delete;

  const std::vector<std::string>& notes() const;
};
