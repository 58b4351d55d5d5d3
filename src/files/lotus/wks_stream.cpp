/*
 * Opens, reads, writes and closes one Lotus file for a job. `wksopen` sets up a reader, a writer,
 * or a writer whose file already holds the records of a source; `wksnextr` and `wkswrec` then move
 * single records, and `wksclose` finishes the file. Failures go through `wks_raise`, which both
 * stores the status and reports, and a failed open also drops whatever was already opened. Names
 * live outside the stream, so closing, or destroying an open stream, clears them.
 */
#include "files/lotus/wks_stream.h"

#include "files/io/input_file.h"
#include "files/lotus/wks_symbols.h"

namespace norvu::inline files {

namespace {

/// NAME and its twin, whose names formulas may use.
constexpr std::uint16_t other_name_type = 71;

std::uint32_t last_stream_id = 0;

bool is_name_record(std::uint16_t type) {
  return type == wks_type::name || type == other_name_type;
}

// Rows stay counted from 0 here, as `wkspsym` also gets them when a sheet is read. A record that
// is too short enters no name.
void enter_name(wks_stream& stream, byte_view record) {
  byte_reader body{record};
  const std::string name{body.padded_text(16)};
  const int first_col = body.u16();
  const int first_row = body.u16();
  const int last_col = body.u16();
  const int last_row = body.u16();
  if (body.ok()) wkspsym(stream, name, first_col, first_row, last_col, last_row);
}

}  // namespace

wks_stream::wks_stream(wks_job& job) : job_{job}, id_{++last_stream_id} {}

// A stream that was not closed leaves its file as it was, and its names are forgotten as closing
// would.
wks_stream::~wks_stream() {
  // After a close both are empty, so the names that another stream has entered since then are left
  // alone.
  if (reader_ || writer_) wks_sym_clear();
}

std::optional<wks_error> wks_raise(wks_stream& stream, wks_error code) {
  stream.status_ = code;
  stream.job_.report(code);
  return code;
}

bool wks_stream::fail_open(wks_error code) {
  wks_raise(*this, code);
  end_reading();
  // The writer refers to the file, so it goes first.
  writer_.reset();
  file_.reset();
  return false;
}

void wks_stream::end_reading() {
  reader_.reset();
  source_ = std::string{};
}

bool wks_stream::open_source(const std::string& path) {
  // Only a file that begins as a Lotus file is read whole.
  constexpr std::size_t bof_size = 6;
  constexpr std::size_t size_when_unknown = 1'000'000;
  input_file file{path};
  if (!file.is_open() || !file.read(source_, bof_size)) return fail_open(wks_error::open_error);
  if (!wks_version_of(source_)) return fail_open(wks_error::not_lotus_file);
  if (!file.read(source_, file.size().value_or(size_when_unknown))) {
    return fail_open(wks_error::read_error);
  }
  version_ = *wks_version_of(source_);
  reader_.emplace(bytes_of(source_), wks_records);
  // With BOF taken, `wksnextr` starts at the first real record, and `keep_records` does not copy a
  // second BOF.
  reader_->next();  // BOF
  return true;
}

bool wks_stream::open_destination(const std::string& path) {
  file_ = std::make_unique<file_replacement>(path);
  if (!file_->is_open()) return fail_open(wks_error::open_error);
  return true;
}

// The BOF written carries the source's version, whatever the destination's name ends in. This
// writer is local and is not finished, so no EOF is written and more records can follow.
bool wks_stream::keep_records() {
  wks_record_writer out{*file_};
  out.write(wks_type::bof, byte_writer{}.u16(static_cast<std::uint16_t>(version_)));
  while (const std::optional<wks_record> record = reader_->next()) {
    if (is_name_record(record->type)) enter_name(*this, record->body);
    out.write(record->type, byte_writer{}.bytes(record->body));
  }
  if (reader_->broken()) return fail_open(wks_error::read_error);
  return true;
}

bool wksopen(wks_stream& stream, const std::string& source, const std::string& destination) {
  stream.status_.reset();
  if (source.empty() && destination.empty()) return stream.fail_open(wks_error::both_names_empty);
  if (destination.empty()) return stream.open_source(source);
  if (source.empty()) {
    if (!stream.open_destination(destination)) return false;
    stream.version_ = wks_version_by_name(destination);
    stream.writer_.emplace(*stream.file_, stream.version_);
    return true;
  }
  if (source != destination) {
    // If the second open fails, `fail_open` drops the first as well, and the unfinished
    // destination is not put in place.
    if (!stream.open_destination(destination) || !stream.open_source(source)) return false;
    if (!stream.keep_records()) return false;
  } else {
    // The file is continued on a copy, which takes its place only once it is complete.
    if (!stream.open_source(source) || !stream.open_destination(destination)) return false;
    if (!stream.keep_records()) return false;
    // What follows replaces EOF, which must then be the last record.
    if (stream.reader_->position() != stream.source_.size()) {
      return stream.fail_open(wks_error::seek_error);
    }
  }
  stream.end_reading();
  // This constructor writes no BOF, since `keep_records` has written it.
  stream.writer_.emplace(*stream.file_);
  return true;
}

std::optional<wks_record> wksnextr(wks_stream& stream) {
  if (!stream.reader_) return std::nullopt;
  std::optional<wks_record> record = stream.reader_->next();
  // The status test keeps repeated calls at the break from reporting it again.
  if (!record && stream.reader_->broken() && !stream.status_) {
    wks_raise(stream, wks_error::read_error);
  }
  return record;
}

std::optional<wks_error> wkswrec(wks_stream& stream, std::uint16_t type, const byte_writer& body) {
  if (!stream.writer_) return wks_raise(stream, wks_error::write_error);
  stream.writer_->write(type, body);
  // The file itself is asked, because the writer's `write` returns nothing about a failed write.
  if (!stream.file_->failed()) return std::nullopt;
  // Once is enough: later records fail the same way.
  if (stream.status_ == wks_error::write_error) return stream.status_;
  return wks_raise(stream, wks_error::write_error);
}

std::optional<wks_error> wksclose(wks_stream& stream) {
  wks_sym_clear();
  stream.end_reading();
  if (stream.writer_) {
    const bool done = stream.writer_->finish();
    stream.writer_.reset();
    stream.file_.reset();
    const bool reported = stream.status_ == wks_error::write_error;
    // A write error that was already reported is returned below without a second report.
    if (!done && !reported) return wks_raise(stream, wks_error::write_error);
  }
  // An earlier failure comes back here too, even when the close itself succeeds.
  return stream.status_;
}

}  // namespace norvu::inline files
