/*
 * Recognizes Lotus files by their first record, picks a version from a path, and writes records in
 * order: BOF on construction, then the caller's, and EOF just before the file is put in place.
 */
#include "files/lotus/wks_records.h"

#include <stdexcept>

#include "engine/base/text.h"

namespace norvu::inline files {

std::optional<wks_version> wks_version_of(std::string_view start) {
  byte_reader header{bytes_of(start)};
  const std::uint16_t type = header.u16();
  const std::uint16_t length = header.u16();
  const auto version = static_cast<wks_version>(header.u16());
  // The cast above may yield a value that is no enumerator, so the version is tested as well. The
  // bytes 00 00 02 00 06 04 are a WK1 start.
  if (!header.ok() || type != wks_type::bof || length != 2) return std::nullopt;
  if (version != wks_version::wks && version != wks_version::wk1) return std::nullopt;
  return version;
}

wks_version wks_version_by_name(std::string_view path) {
  // Without a slash, `npos + 1` wraps to 0 and the whole path is the name. A directory's ending
  // does not count: "a.wk1/b" is WKS.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  const std::size_t point = name.find_last_of('.');
  const bool is_wk1 = point != name.npos && str_to_lower(name.substr(point)) == ".wk1";
  return is_wk1 ? wks_version::wk1 : wks_version::wks;
}

wks_record_writer::wks_record_writer(file_replacement& file, wks_version version) : file_{file} {
  write(wks_type::bof, byte_writer{}.u16(static_cast<std::uint16_t>(version)));
}

void wks_record_writer::write(std::uint16_t type, const byte_writer& body) {
  if (!record_write(file_, wks_records, type, body.view())) {
    throw std::length_error{"WKS record body too long"};
  }
}

bool wks_record_writer::finish() {
  write(wks_type::eof, byte_writer{});
  return file_.commit();
}

}  // namespace norvu::inline files
