/*
 * Ties each file type to its extension, content test, reader and writer through one table,
 * `formats`, which the public functions search instead of switching on the type. A path is usually
 * given a type by `file_type_detect`, checked against its content by `file_check_type`, and then
 * passed to the type's reader. Reading and writing go straight to the table's function, with no
 * content check of their own here.
 */
#include "files/file_type.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/report.h"
#include "engine/base/text.h"
#include "files/excel/xls.h"
#include "files/io/file_replacement.h"
#include "files/lotus/wks.h"
#include "files/native/input.h"
#include "files/native/nv3.h"
#include "files/version2/nv2.h"
#include "files/wk3/wk3.h"

namespace norvu::inline files {

namespace {

using bits = file_info_bits;

// `content` is the one bit that a successful `probe` stands for. `accepted` can be wider: the
// `wk1` and `wks` rows share a reader and take each other's files. The table fills the members by
// position, so their order matters, and `refuse` comes last because most rows leave it null.
struct file_format {
  file_type type;
  std::string_view extension;
  bits content;
  bits accepted;  ///< the contents that its reader takes
  message wrong_content;
  bool (*probe)(const std::string& path);
  bool (*read)(sheet_id, const std::string& path);
  bool (*write)(sheet_id, const std::string& path);
  /// Says why a readable file is refused, in place of `wrong_content`.
  void (*refuse)(sheet_id, const std::string& path) = nullptr;
};

// Fills the `write` slot of a format that can only be read, so `file_write_sheet` can call the
// slot without a null test.
bool refuse_nv2_write(sheet_id sheet, const std::string& path) {
  error_report(sheet, report_level::notice, report_flags::dialog, "Save",
               message::version_2_write_unsupported, path);
  return false;
}

bool wk1_probe(const std::string& path) {
  return wks_probe(path) == wks_version::wk1;
}

bool wks_only_probe(const std::string& path) {
  return wks_probe(path) == wks_version::wks;
}

/// In the order in which contents are tested.
constexpr file_format formats[] = {
    {file_type::nv3, ".nv3", bits::nv3, bits::nv3, message::not_nv3_format, nv3_probe,
     nv3_read_sheet, nv3_write_sheet},
    {file_type::nv2, ".nv", bits::nv2, bits::nv2, message::not_nv2_format, nv2_probe,
     nv2_read_sheet, refuse_nv2_write},
    {file_type::wk1, ".wk1", bits::wk1, bits::wks | bits::wk1, message::not_wk1_format, wk1_probe,
     wks_read_sheet, wks_write_sheet},
    {file_type::wks, ".wks", bits::wks, bits::wks | bits::wk1, message::not_wks_format,
     wks_only_probe, wks_read_sheet, wks_write_sheet},
    {file_type::xls, ".xls", bits::xls, bits::xls, message::not_xls_format, xls_probe,
     xls_read_sheet, xls_write_sheet, xls_report_open_error},
    {file_type::wk3, ".wk3", bits::wk3, bits::wk3, message::not_wk3_format, wk3_probe,
     wk3_read_sheet, wk3_write_sheet},
};

// The result of the search is dereferenced unchecked, so every `file_type` needs a row in
// `formats`.
const file_format& format_of(file_type type) {
  return *std::ranges::find(formats, type, &file_format::type);
}

/// Does not wait for the other end of a pipe.
bool can_open(const std::string& path, int access) {
  // Without O_NONBLOCK, opening a pipe could hang until its other end is opened. With it, a pipe
  // that has no reader fails to open for writing and so counts as not writable.
  const int descriptor = open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC);
  if (descriptor >= 0) close(descriptor);
  return descriptor >= 0;
}

bits probe_content(const std::string& path, bits wanted) {
  for (const file_format& format : formats) {
    // Compares with `accepted`, not `content`, so asking for `wk1` also runs the `wks` test and
    // either kind of file is recognised. When no content is wanted, no probe runs.
    if (has_any(wanted, format.accepted) && format.probe(path)) {
      return format.content;
    }
  }
  return bits::none;
}

bool refuse_open(sheet_id sheet, message why, const std::string& path) {
  error_report(sheet, report_level::notice, report_flags::dialog, "Open", why, path);
  return false;
}

}  // namespace

file_info_bits file_info(const std::string& path, file_info_bits wanted) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return bits::none;

  bits found = S_ISDIR(status.st_mode) ? bits::directory : bits::none;
  // The mode is tested as well because the superuser can open even a file with mode 0444 for
  // writing.
  if (has_any(wanted, bits::writable) && mode_allows_writing(status.st_mode) &&
      can_open(path, O_WRONLY)) {
    found = found | bits::writable;
  }
  if (has_any(wanted, bits::readable | bits::any_content) && can_open(path, O_RDONLY)) {
    found = found | bits::readable;
    // Only regular files are probed; reading from a pipe or a device could block or use up its
    // data.
    if (S_ISREG(status.st_mode)) found = found | probe_content(path, wanted);
  }
  return found;
}

std::optional<file_type> file_type_by_extension(std::string_view path) {
  const std::string name = str_to_lower(path);
  for (const file_format& format : formats) {
    // No extension in the table is the tail of another ("a.nv3" does not end in ".nv"), so the
    // order of the rows does not affect the result.
    if (name.ends_with(format.extension)) return format.type;
  }
  return std::nullopt;
}

std::string_view file_type_extension(file_type type) {
  return format_of(type).extension;
}

std::optional<file_type> file_type_detect(const std::string& path) {
  // A known extension settles the type without touching the disk, so this also works for a file
  // that does not exist yet. The content may still be of another type, which `file_check_type`
  // finds out.
  if (const std::optional<file_type> type = file_type_by_extension(path)) return type;
  const bits found = file_info(path, bits::any_content);
  for (const file_format& format : formats) {
    if (has_any(found, format.content)) return format.type;
  }
  return std::nullopt;
}

bool file_check_type(sheet_id sheet, const std::string& path, file_type type) {
  const file_format& format = format_of(type);
  const bits found = file_info(path, format.accepted);
  // For a `wks` file opened as `wk1`, `found` is 32 | 2 and `accepted` is 32 | 64; they share 32,
  // so the file passes.
  if (has_any(found, format.accepted)) return true;
  // Must come before the tests of `readable`, since a directory can be opened for reading too and
  // would be reported as having the wrong content.
  if (has_any(found, bits::directory)) return refuse_open(sheet, message::no_file_in_path, path);
  if (has_any(found, bits::readable) && format.refuse) {
    format.refuse(sheet, path);
    return false;
  }
  if (has_any(found, bits::readable)) return refuse_open(sheet, format.wrong_content, path);
  return refuse_open(sheet, message::cannot_access_file, path);
}

bool file_read_sheet(sheet_id sheet, const std::string& path, file_type type) {
  return format_of(type).read(sheet, path);
}

bool file_write_sheet(sheet_id sheet, const std::string& path, file_type type) {
  return format_of(type).write(sheet, path);
}

}  // namespace norvu::inline files
