/*
 * Splits a file held in memory into typed records and writes such records back, refusing bodies
 * above the format's limit in both directions.
 */
#include "files/codec/records.h"

#include "files/codec/job.h"
#include "files/io/file_replacement.h"

namespace norvu::inline files {

std::optional<codec_record> record_stream::next() {
  if (ended_ || broken_) return std::nullopt;
  // With an end type, running out of bytes is left to the reads below, which fail and mark the
  // stream broken.
  if (file_.at_end() && !format_.end_type) {
    ended_ = true;
    return std::nullopt;
  }
  codec_record record;
  record.position = file_.position();
  record.type = file_.u16();
  const std::size_t length = file_.u16();
  // An end record that is cut short still ends the file.
  if (file_.ok() && record.type == format_.end_type) {
    ended_ = true;
    return std::nullopt;
  }
  record.body = file_.bytes(length);
  if (!file_.ok() || length > format_.max_body) {
    broken_ = true;
    return std::nullopt;
  }
  return record;
}

bool record_write(file_replacement& file, const record_format& format, std::uint16_t type,
                  byte_view body) {
  if (body.size() > format.max_body) return false;
  byte_writer header;
  header.u16(type).u16(body.size());
  file.write(text_of(header.view()));
  file.write(text_of(body));
  return true;
}

void traced_record_writer::record(std::uint16_t type, const byte_writer& body) {
  codec_trace_record(job, position, name_of(type), body.view());
  if (!record_write(file, codec_records, type, body.view())) codec_error(job, "writing file");
  // The four bytes are the header, so a 10-byte body written at offset 0 puts the next record at
  // 14.
  position += 4 + body.size();
}

}  // namespace norvu::inline files
