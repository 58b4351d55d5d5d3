/*
 * Carries out operations on files named by specification, such as checking, deleting, renaming and
 * reading headers. The usual path is to turn the specification into a system name, return a
 * negative status from that step unchanged, make the system call, and map its failure through
 * udSysErr. udSetDef moves the process's current directory and the stored default directory
 * together, and udResolveLink relies on this to expand a relative link target.
 */
#include "convlib/file/ud_files.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "convlib/file/file_types.h"
#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_errors.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_spec.h"
#include "convlib/file/ud_state.h"

namespace norvu::inline convlib {

namespace {

constexpr unsigned expand_with_type = 0x182;

/// The system's name of a specification, or its status.
spec_result system_name(std::string_view spec, int type) {
  return spec_run(spec, type, expand_with_type);
}

bool exists(const std::string& path) {
  posix::file_status status;
  return posix::filestat(path, status) == 0;
}

int delete_path(const std::string& path) {
  posix::file_status status;
  if (posix::filestat(path, status) != 0) return udSysErr(-1);
  if (!status.directory) return udSysErr(platform::remove_file(path));
  if (platform::remove_directory(path) == 0) return 0;
  // Apart from a refusal for lack of access, every failure to remove a directory is reported as
  // system_error. udSysErr is still called, so that an unmapped number is logged and kept for
  // udGetErr.
  if (errno == EACCES) return cfi::no_write_access;
  const int failure = udSysErr(-1);
  return failure == cfi::system_error ? failure : cfi::system_error;
}

// Mode 0754 gives "754"; bits above the low nine are left out.
std::string octal_protection(unsigned mode) {
  return {static_cast<char>('0' + ((mode >> 6) & 7)), static_cast<char>('0' + ((mode >> 3) & 7)),
          static_cast<char>('0' + (mode & 7))};
}

}  // namespace

ud_date udDateTime(std::int64_t seconds) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return {-1, -1};
  // The day count puts 1 January 1970 at 3: 0 + 365 * 70 + 0 - 25547. The division adds a day for
  // each leap year already over, so 1 January 1973 is 1099. The time counts units of six seconds,
  // so 23:59:59 is 13800 + 590 + 5 = 14395.
  return {local.tm_yday + 365 * local.tm_year + (local.tm_year - 69) / 4 - 25547,
          local.tm_hour * 600 + local.tm_min * 10 + local.tm_sec / 10};
}

void udSetHdr(const posix::file_status& status, unsigned bits, ud_hdr& header) {
  // The type is written just for a directory; for other files the caller must have set it
  // beforehand.
  if (status.directory) header.file_type = directory_file_type;
  header.valid = 0x1B;
  header.block_size = cfi_block;
  header.machine = 0;
  if ((bits & hdr_bit::text2) != 0) header.text2.length = 0;
  if ((bits & (hdr_bit::text1 | hdr_bit::text2)) != 0) header.text1.length = 0;
  header.header_word = 0;
  counted_store(header.protection, octal_protection(status.mode));
  header.owner.length = 0;
  header.size = static_cast<std::uint32_t>(status.size);
  header.dates[0] = udDateTime(status.created);
  header.dates[1] = udDateTime(status.modified);
  header.dates[2] = udDateTime(status.accessed);
}

int udCheck(std::string_view spec, int type) {
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  if (exists(name.text)) return 0;
  // For a missing "/a/b" the folder "/a" is looked up too, to tell a missing file from a missing
  // directory. An empty folder part is not looked up and leaves the answer at not_found.
  const spec_result split = spec_run(name.text, 0, spec_option::split);
  if (split.status >= 0 && !split.text.empty() && !exists(split.text)) {
    return cfi::directory_not_found;
  }
  return cfi::not_found;
}

int udDelete(std::string_view spec, int type) {
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  const int status = delete_path(name.text);
  // The second attempt, with type 0, is made only if the typed name does not exist. A file that is
  // there but could not be deleted keeps its own status, and no other file is touched.
  if (status == 0 || file_type_number(type) == 0 || exists(name.text)) return status;
  const spec_result plain = system_name(spec, 0);
  if (plain.status < 0 || plain.text == name.text) return status;
  return delete_path(plain.text);
}

int udPurge(std::string_view, int) {
  return 0;
}

int udRename(std::string_view spec, int type, std::string_view new_name) {
  const spec_result from = system_name(spec, type);
  if (from.status < 0) return from.status;
  const spec_result folder = spec_run(from.text, 0, spec_option::split);
  const bool bare = new_name.find_first_of("/\\") == std::string_view::npos;
  // A new name without a separator is merged into the source's folder; one with a separator is
  // expanded in its own right, so it can move the file elsewhere.
  const spec_result to = bare ? udMerge(folder.text, type, new_name) : system_name(new_name, type);
  if (to.status < 0) return to.status;
  if (platform::rename_no_replace(from.text, to.text) == 0) return 0;
  // The status is taken before exists makes a system call that could change errno.
  const int status = udSysErr(-1);
  if (file_type_number(type) == 0 || exists(from.text)) return status;
  return udRename(spec, 0, new_name);
}

int udCreDir(std::string_view spec) {
  // The text goes to the system without expansion, so a relative name is resolved against the
  // process's current directory.
  return udSysErr(platform::make_directory(std::string{spec}));
}

int udSetDef(int which, std::string_view spec) {
  if (which < 1 || which > 3) return cfi::bad_parameter;
  const spec_result folder =
      spec_run(spec, directory_file_type, spec_option::expand | spec_option::empty_name);
  if (folder.status < 0) return folder.status;
  if (which == 1) {
    if (platform::change_directory(folder.text) != 0) return udSysErr(-1);
    // The stored default is what the system reports after the change, not the text that was passed
    // in. It is replaced only once that path has been read and checked.
    const std::optional<std::string> here = platform::current_directory();
    if (!here) return udSysErr(-1);
    const spec_result checked =
        spec_run(*here, directory_file_type, spec_option::expand | spec_option::empty_name);
    if (checked.status < 0) return checked.status;
    ud_dir(ud_directory::default_dir) = checked.text;
    return 0;
  }
  posix::file_status status;
  // The library directories do not affect the process, so it is enough that the path exists and is
  // a directory.
  if (posix::filestat(folder.text, status) != 0) return udSysErr(-1);
  if (!status.directory) return cfi::not_a_directory;
  ud_dir(which == 2 ? ud_directory::library1 : ud_directory::library2) = folder.text;
  return 0;
}

int udGetDef(int which, std::string& out) {
  if (which < 1 || which > 3) return cfi::bad_parameter;
  out = ud_state().directories[static_cast<std::size_t>(which - 1)];
  return 0;
}

int udGetHdr(std::string_view spec, int type, unsigned request, ud_hdr& header) {
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  posix::file_status status;
  if (posix::filestat(name.text, status) != 0) return udSysErr(-1);
  // This must come before udSetHdr, which replaces the type if the file is a directory.
  header.file_type = name.status;
  udSetHdr(status, request, header);
  const spec_result split = spec_run(name.text, 0, spec_option::split);
  counted_store(header.name, split.status >= 0 ? split.second : std::string{});
  return 0;
}

int udModHdr(std::string_view spec, int type, unsigned bits, const ud_hdr& header) {
  if ((bits & hdr_bit::machine) != 0) return cfi::invalid_request;
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  // The owner bit is refused only after the name is checked, so a bad specification reports its
  // own status first.
  if ((bits & hdr_bit::owner) != 0) return cfi::invalid_request;
  if ((bits & hdr_bit::protection) == 0) return 0;
  const std::optional<std::string_view> text = counted_view(header.protection);
  if (!text || text->empty()) return cfi::bad_parameter;
  unsigned mode = 0;
  for (const char c : *text) {
    if (c < '0' || c > '7') return cfi::bad_parameter;
    // Octal digits are gathered from the left: "644" gives 6, then 52, then 420, which is 0644.
    mode = mode * 8 + static_cast<unsigned>(c - '0');
  }
  return udSysErr(platform::change_mode(name.text, mode & 07777));
}

int udGetOSDate(std::string_view spec, int type, int which, std::int64_t& out) {
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  posix::file_status status;
  if (posix::filestat(name.text, status) != 0) return udSysErr(-1);
  // The selector is checked last, so a missing file is reported before a bad selector, and `out`
  // is written only on success.
  switch (which) {
    case 1: out = status.created; return 0;
    case 2: out = status.modified; return 0;
    case 3: out = status.accessed; return 0;
    default: return cfi::bad_parameter;
  }
}

int udGetOwner(std::string_view, int, int& group, int& user) {
  group = 0;
  user = 0;
  return 0;
}

int udModOwner(std::string_view spec, int type) {
  const spec_result name = system_name(spec, type);
  return name.status < 0 ? name.status : cfi::invalid_request;
}

int udReserve() {
  return cfi::invalid_request;
}

int udUnreserve() {
  return cfi::invalid_request;
}

int udCopy() {
  return 2;
}

int udGetType(std::string_view spec, int type) {
  const spec_result name = system_name(spec, type);
  if (name.status < 0) return name.status;
  posix::file_status status;
  if (posix::filestat(name.text, status) != 0) return udSysErr(-1);
  if (type < case_kept_type_offset && status.directory) return directory_file_type;
  return name.status;
}

int udResolveLink(std::string_view spec, int type, std::string& out) {
  const spec_result parts = spec_run(spec, type, spec_option::add_extension | spec_option::split);
  if (parts.status < 0) return parts.status;
  if (!parts.text.empty()) {
    // This moves the default directory, and the process with it, to the link's folder, where both
    // stay after the call. For a link "/a/b" with target "../c", the folder becomes "/a" and the
    // expansion below gives "/c".
    const int moved = udSetDef(1, parts.text);
    if (moved < 0) return moved;
  }
  std::string name = parts.second;
  // One link is followed, not a chain. A name that cannot be read as a link is expanded as it
  // stands.
  if (std::optional<std::string> target = posix::readlink(name)) {
    if (!target->empty() && target->front() == '/') {
      out = *target;
      return 0;
    }
    name = *target;
  }
  const spec_result merged = spec_run(name, type, spec_option::expand);
  if (merged.status < 0) return merged.status;
  out = merged.text;
  return 0;
}

}  // namespace norvu::inline convlib
