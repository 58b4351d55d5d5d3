#include "files/codec/records.h"

#include "files/codec/job.h"
#include "files/io/file_replacement.h"

namespace norvu::inline files {

std::optional<codec_record> record_stream::next() {
  if (file_.at_end() || broken_) return std::nullopt;
  codec_record record;
  record.position = file_.position();
  record.type = file_.u16();
  const std::size_t length = file_.u16();
  record.body = file_.bytes(length);
  if (!file_.ok() || length > max_record_body) {
    broken_ = true;
    return std::nullopt;
  }
  return record;
}

bool record_write(file_replacement& file, std::uint16_t type, byte_view body) {
  if (body.size() > max_record_body) return false;
  byte_writer header;
  header.u16(type).u16(body.size());
  file.write(text_of(header.view()));
  file.write(text_of(body));
  return true;
}

void traced_record_writer::record(std::uint16_t type, const byte_writer& body) {
  codec_trace_record(job, position, name_of(type), body.view());
  if (!record_write(file, type, body.view())) codec_error(job, "writing file");
  position += 4 + body.size();
}

}  // namespace norvu::inline files
