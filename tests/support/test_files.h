#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace norvu::test {

/// A path inside the source tree, such as "data/examples/tour.nv3".
std::string source_path(std::string_view relative);

/// The path of a built program: "Norvu", "rcdump" or "rcload".
std::string program_path(std::string_view name);

/// The file's bytes; throws when it cannot be read.
std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);

/// A fresh folder that is removed with all it holds.
class scratch_folder {
 public:
  scratch_folder();
  ~scratch_folder();
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;

  const std::string& path() const { return path_; }
  std::string path(std::string_view name) const;

  /// Makes the file `name` and returns its path.
  std::string write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;

  /// The names in the folder, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
};

}  // namespace norvu::test
