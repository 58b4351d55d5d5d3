/*
 * Saves a file by gathering output in `pending_`, spilling it to a temporary file and renaming
 * that over the target on commit. Two members record the mode: with `temporary_` and `target_`
 * both set, a rename finishes the job; with only `temporary_` set, it is a private file already in
 * its place; with `temporary_` empty, the target itself is open and everything waits in memory
 * until `complete`. `complete` must run before `take_place`. The destructor deletes whatever
 * `temporary_` still names, so clearing that member is what lets a file stay.
 */
#include "files/io/file_replacement.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "files/io/system_calls.h"

namespace norvu::inline files {

namespace {

constexpr mode_t owner_only = S_IRUSR | S_IWUSR;
constexpr mode_t everyone = 0666;
constexpr mode_t permission_bits = 07777;
// O_EXCL makes the open fail when the name exists, even as a symbolic link, so no other file is
// written through it.
constexpr int create_new = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
constexpr int max_link_hops = 40;
constexpr int max_name_attempts = 100;

/// The path up to and including its last slash.
std::string folder_prefix(const std::string& path) {
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: "a.nv3" has an empty prefix,
  // "/tmp/a.nv3" has "/tmp/".
  return path.substr(0, path.rfind('/') + 1);
}

/// The file that writing to `path` would reach, which need not exist. Empty for a loop of links.
std::string follow_links(std::string path) {
  std::string link(PATH_MAX, '\0');
  for (int hop = 0; hop < max_link_hops; ++hop) {
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    // `readlink` fails on anything that is not a link, including a missing file, and that ends the
    // chain.
    if (length <= 0) return path;
    // A relative link counts from the link's own folder: "/a/b" pointing to "c/d" leads to
    // "/a/c/d". `readlink` adds no terminator, hence the cut to `length`.
    path = (link[0] == '/' ? "" : folder_prefix(path)) + link.substr(0, length);
  }
  return {};
}

/// A name beside `target` that this process has not used yet.
std::string name_beside(const std::string& target) {
  static unsigned serial = 0;
  // Staying in the target's folder keeps both names on one file system, which `rename` requires.
  return fmt::format("{}.norvu-{}-{}.tmp", folder_prefix(target), getpid(), ++serial);
}

bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = file_system().write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    // A count of 0 is taken as a failure, since retrying it could loop forever. A short write just
    // goes round again with the rest.
    if (count <= 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

/// As far as we are allowed to: only the superuser can give a file away.
void copy_ownership(int descriptor, const struct stat& old) {
  if (fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int result = fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
  }
  // Follows the change of owner, because `fchown` may clear the set-user-ID and set-group-ID bits.
  fchmod(descriptor, old.st_mode & permission_bits);
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void sync_folder_of(const std::string& path) {
  // The added "." turns an empty prefix into the current folder.
  const int folder = open((folder_prefix(path) + ".").c_str(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// A rename needs permission on the folder only, so without this test a read-only file would be
// replaced.
bool may_replace(const std::string& path, const struct stat& old) {
  return mode_allows_writing(old.st_mode) && file_system().access(path.c_str(), W_OK) == 0;
}

bool is_regular_file(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

file_replacement::file_replacement(const std::string& path, kind how) {
  if (how == kind::replace) {
    open_replacing(path);
    return;
  }
  // `unlink` may fail because nothing is there; if it leaves something behind, the exclusive open
  // below fails.
  unlink(path.c_str());
  descriptor_ = file_system().open(path.c_str(), create_new, owner_only);
  if (is_open()) temporary_ = path;
}

void file_replacement::open_replacing(const std::string& path) {
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && !may_replace(path, old)) return;

  if (!exists || S_ISREG(old.st_mode)) {
    target_ = follow_links(path);
    if (target_.empty()) return;
    // A replacement starts out readable by its owner only, until `copy_ownership` gives it the old
    // mode. A new file gets the usual mode, limited by the umask.
    if (open_temporary(exists)) {
      if (exists) copy_ownership(descriptor_, old);
      return;
    }
    // `errno` still comes from the failed open in `open_temporary`. Only a folder that refuses new
    // files leads to direct writing; after other errors, such as a full disk, the object stays
    // closed.
    const bool folder_is_read_only = errno == EACCES || errno == EPERM || errno == EROFS;
    if (!exists || !folder_is_read_only) return;
  }
  // Opened without O_TRUNC, so the old content remains until `complete` writes over it.
  descriptor_ = file_system().open(path.c_str(), O_WRONLY | O_CLOEXEC, 0);
}

file_replacement::~file_replacement() {
  if (is_open()) close(descriptor_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool file_replacement::open_temporary(bool is_private) {
  for (int attempt = 0; attempt < max_name_attempts; ++attempt) {
    std::string name = name_beside(target_);
    descriptor_ = file_system().open(name.c_str(), create_new, is_private ? owner_only : everyone);
    if (is_open()) temporary_ = std::move(name);
    // Only a name already taken is worth another try; other errors end the loop with `errno` kept
    // for the caller.
    if (is_open() || errno != EEXIST) break;
  }
  return is_open();
}

void file_replacement::flush() {
  // After a failure the pending bytes are dropped unwritten, so memory does not keep growing.
  failed_ = failed_ || !write_all(descriptor_, pending_);
  pending_.clear();
  flushed_ = true;
}

void file_replacement::overwrite_start(std::string_view bytes) {
  // Until the first flush all the output is in memory and is patched there. A directly written
  // target takes this path too, so a pipe is not asked to seek.
  if (!flushed_) {
    pending_.replace(0, bytes.size(), bytes);
    return;
  }
  // Pending bytes belong at the end, so they go out before the position moves; the last seek
  // returns there for later output.
  flush();
  failed_ = failed_ || lseek(descriptor_, 0, SEEK_SET) != 0 || !write_all(descriptor_, bytes) ||
            lseek(descriptor_, 0, SEEK_END) < 0;
}

/// Brings all the content to the disk and closes the file.
bool file_replacement::complete() {
  if (!is_open()) return false;
  // Taken before `flush` empties `pending_`. In direct mode this is the whole file: 300 new bytes
  // over 500 old ones need the cut to 300 to drop the old tail.
  const auto last_piece = static_cast<off_t>(pending_.size());
  flush();
  if (!failed_ && is_regular_file(descriptor_)) {
    const bool in_place = temporary_.empty();
    failed_ = (in_place && ftruncate(descriptor_, last_piece) != 0) ||
              file_system().fsync(descriptor_) != 0;
  }
  // Closing can report a late write error, so it counts. The exchange keeps the destructor from
  // closing the descriptor again.
  if (file_system().close(std::exchange(descriptor_, -1)) != 0) failed_ = true;
  return !failed_;
}

bool file_replacement::take_place() {
  if (!temporary_.empty() && !target_.empty()) {
    // On failure `temporary_` keeps its name, and the destructor removes the file.
    if (file_system().rename(temporary_.c_str(), target_.c_str()) != 0) return false;
    sync_folder_of(target_);
  }
  temporary_.clear();
  return true;
}

bool file_replacement::commit() {
  return complete() && take_place();
}

bool commit_together(file_replacement& first, file_replacement& second) {
  // The second file's state is tested before the first is completed, since completing a directly
  // written file already changes its target.
  if (!second.is_open() || second.failed() || !first.complete() || !second.complete()) return false;
  if (first.temporary_.empty()) return second.take_place();

  // A second name for the old first file lets it come back when the second rename fails.
  const char* const target = first.target_.c_str();
  const std::string old = name_beside(first.target_);
  const bool kept = link(target, old.c_str()) == 0;
  // ENOENT means there was no old first file, so undoing the first rename means deleting the new
  // one.
  const bool is_new = !kept && errno == ENOENT;

  const bool first_placed = first.take_place();
  const bool done = first_placed && second.take_place();
  if (first_placed && !done) {
    if (is_new) unlink(target);
    // If the old file cannot be put back, its extra name is left, as it is then the only one that
    // still leads to the old content.
    if (kept && file_system().rename(old.c_str(), target) != 0) return false;
  }
  if (kept) unlink(old.c_str());
  return done;
}

}  // namespace norvu::inline files
