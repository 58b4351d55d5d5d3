#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace norvu::inline files {

/// Whether a file's permission bits let anybody write it. The superuser could write it all the
/// same, but a file that nobody may write is meant to stay as it is.
constexpr bool mode_allows_writing(mode_t mode) {
  constexpr mode_t anyone_writes = 0222;
  return (mode & anyone_writes) != 0;
}

/// The one way in which a file is saved. The new content goes to a temporary file beside the
/// target (symbolic links followed) and takes the target's place, with its mode, only once all of
/// it is on the disk. Destroyed before a successful `commit`, it leaves the target as it was and
/// no temporary file.
///
/// A target that cannot be replaced by renaming (a device, a pipe, a file in a folder that cannot
/// be written) is written directly, and not before `commit`.
class file_replacement {
 public:
  enum class kind {
    replace,
    /// A new file that only its owner can read. Whatever has the name is removed at once and never
    /// followed, so the name may be one that others can guess.
    private_file,
  };

  explicit file_replacement(const std::string& path, kind how = kind::replace);
  ~file_replacement();
  file_replacement(const file_replacement&) = delete;
  file_replacement& operator=(const file_replacement&) = delete;

  /// False when the target is read-only, to its permission bits or to this process, or cannot be
  /// created.
  bool is_open() const { return descriptor_ >= 0; }

  /// True once a write has failed. Later output is dropped and `commit` fails.
  bool failed() const { return failed_; }

  void write(std::string_view bytes) {
    pending_ += bytes;
    spill();
  }

  /// The bytes not yet written, for formatting in place. Call `spill` now and then.
  std::string& pending() { return pending_; }

  /// Writes the pending bytes when there are enough of them.
  void spill() {
    if (pending_.size() >= spill_size && !temporary_.empty()) flush();
  }

  /// Writes over the first bytes of what has been written, such as a header known only at the end.
  void overwrite_start(std::string_view bytes);

  /// Puts the new content in the target's place.
  [[nodiscard]] bool commit();

  /// Commits two files that only make sense as a pair: when either fails, both targets stay.
  friend bool commit_together(file_replacement& first, file_replacement& second);

 private:
  static constexpr std::size_t spill_size = 64 * 1024;

  void open_replacing(const std::string& path);
  bool open_temporary(bool is_private);
  void flush();
  bool complete();
  bool take_place();

  std::string target_;     ///< empty for a private file, which stays where it is written
  std::string temporary_;  ///< empty when the target is written directly
  std::string pending_;
  int descriptor_ = -1;
  bool flushed_ = false;
  bool failed_ = false;
};

}  // namespace norvu::inline files
