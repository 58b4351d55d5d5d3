#pragma once

// Worksheets that other programs wrote. They are not part of the project: tests read them from
// $NORVU_SAMPLES, or else from "shared/samples" beside the checkout or a folder above it, and skip
// what is absent.

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_files.h"

namespace norvu::test {

/// The samples folder with a closing slash; empty when there is none.
inline std::string samples_folder() {
  if (const char* named = std::getenv("NORVU_SAMPLES")) return std::string{named} + "/";
  namespace fs = std::filesystem;
  for (fs::path folder = fs::absolute(source_path("")); folder.has_relative_path();
       folder = folder.parent_path()) {
    const fs::path candidate = folder / "shared" / "samples";
    if (fs::is_directory(candidate)) return candidate.string() + "/";
  }
  return {};
}

/// The path of one sample; empty when it is absent.
inline std::string sample_path(std::string_view name) {
  static const std::string folder = samples_folder();
  if (folder.empty()) return {};
  std::string path = folder + std::string{name};
  return std::filesystem::exists(path) ? path : std::string{};
}

/// A record of a Lotus or Excel file, whose type and body length come first as 16-bit
/// little-endian numbers.
struct sample_record {
  unsigned type = 0;
  std::size_t end = 0;  ///< the offset just behind its body
  std::string_view body;
};

/// The records of the file, up to the first that its bytes cut short.
inline std::vector<sample_record> whole_records(std::string_view bytes) {
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) |
                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  std::vector<sample_record> records;
  for (std::size_t at = 0; at + 4 <= bytes.size();) {
    const std::size_t end = at + 4 + u16(at + 2);
    if (end > bytes.size()) break;
    records.push_back({u16(at), end, bytes.substr(at + 4, end - at - 4)});
    at = end;
  }
  return records;
}

/// A cell that one record alone gives, with what it holds once the whole file is read.
struct recorded_cell {
  std::string name;
  std::size_t end = 0;  ///< where its record ends
  std::string input;
};

/// The cells of the records, in their order, that no other record gives too: `cell_of` names a
/// record's cell ("" for none), and `input_of` reads a cell of the sheet read whole.
inline std::vector<recorded_cell> cells_of_one_record(
    const std::vector<sample_record>& records,
    const std::function<std::string(const sample_record&)>& cell_of,
    const std::function<std::string(const std::string&)>& input_of) {
  std::map<std::string, int> records_of_cell;
  for (const sample_record& record : records) ++records_of_cell[cell_of(record)];
  std::vector<recorded_cell> cells;
  for (const sample_record& record : records) {
    std::string name = cell_of(record);
    if (name.empty() || records_of_cell[name] > 1) continue;
    std::string input = input_of(name);
    cells.push_back({std::move(name), record.end, std::move(input)});
  }
  return cells;
}

/// Hands `read` the bytes cut short at every `step`, and whole with the byte there changed.
inline void for_each_damaged(const std::string& bytes, std::size_t step,
                             const std::function<void(const std::string&)>& read) {
  for (std::size_t at = 0; at < bytes.size(); at += step) {
    read(bytes.substr(0, at));
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 0x5A);
    read(changed);
  }
}

}  // namespace norvu::test
