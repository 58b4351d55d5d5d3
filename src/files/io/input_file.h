#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace norvu::inline files {

/// A file open for reading.
class input_file {
 public:
  input_file() = default;
  explicit input_file(const std::string& path);
  ~input_file();
  input_file(const input_file&) = delete;
  input_file& operator=(const input_file&) = delete;

  bool is_open() const { return descriptor_ >= 0; }

  /// Appends the next `count` bytes to `bytes`, or fewer at the end of the file. False when
  /// reading fails.
  [[nodiscard]] bool read(std::string& bytes, std::size_t count);

  /// The size of a regular file; none for a pipe or a device.
  std::optional<std::size_t> size() const;

 private:
  int descriptor_ = -1;
};

/// The file's bytes, or none when it cannot be read. Of a pipe or a device, which may never end,
/// at most a million are taken.
std::optional<std::string> file_read_all(const std::string& path);

/// At most the first `count` bytes; empty when the file cannot be read.
std::string file_read_start(const std::string& path, std::size_t count);

}  // namespace norvu::inline files
