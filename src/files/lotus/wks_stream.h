#pragma once

// One open WKS or WK1 file, read or written record by record. A file is read whole and written
// through the one replace routine: until `wksclose` puts it in place, the old file stays as it was.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "files/io/file_replacement.h"
#include "files/lotus/wks_job.h"
#include "files/lotus/wks_records.h"

namespace norvu::inline files {

class wks_stream {
 public:
  /// Failures are reported through the job.
  explicit wks_stream(wks_job& job);
  ~wks_stream();
  wks_stream(const wks_stream&) = delete;
  wks_stream& operator=(const wks_stream&) = delete;

  /// Tells the names of one stream from those of another.
  std::uint32_t id() const { return id_; }
  wks_job& job() { return job_; }
  bool is_reading() const { return reader_.has_value(); }
  bool is_writing() const { return writer_.has_value(); }
  /// The last failure since the stream was opened.
  std::optional<wks_error> status() const { return status_; }
  /// The version of the file opened last, which stays after the close.
  wks_version version() const { return version_; }

 private:
  friend bool wksopen(wks_stream&, const std::string&, const std::string&);
  friend std::optional<wks_record> wksnextr(wks_stream&);
  friend std::optional<wks_error> wkswrec(wks_stream&, std::uint16_t, const byte_writer&);
  friend std::optional<wks_error> wksclose(wks_stream&);
  friend std::optional<wks_error> wks_raise(wks_stream&, wks_error);

  bool open_source(const std::string& path);
  bool open_destination(const std::string& path);
  /// Enters the names of the source's records up to EOF, writing each one when there is a
  /// destination. False after a report when the file ends before EOF.
  bool keep_records();
  void end_reading();
  bool fail_open(wks_error code);

  wks_job& job_;
  std::uint32_t id_;
  std::optional<wks_error> status_;
  wks_version version_ = wks_version::wks;
  std::string source_;
  std::optional<record_stream> reader_;
  std::unique_ptr<file_replacement> file_;
  std::optional<wks_record_writer> writer_;
};

/// Opens a file by the paths given:
/// - a source alone is read, from the record after BOF;
/// - a destination alone is written, as WK1 when its name ends in ".wk1", else as WKS;
/// - a source and another destination: the destination is written, beginning with the records of
///   the source before its EOF;
/// - the same path twice: the file is continued after its last record before EOF.
/// In the last two the names of the records kept are entered for the stream. False, with nothing
/// left open, after a report.
bool wksopen(wks_stream& stream, const std::string& source, const std::string& destination);

/// The next record before EOF; none at EOF, and none after a report when the file ends early.
std::optional<wks_record> wksnextr(wks_stream& stream);

std::optional<wks_error> wkswrec(wks_stream& stream, std::uint16_t type, const byte_writer& body);

/// Forgets the names of every stream, and puts a written file in place after its EOF record.
std::optional<wks_error> wksclose(wks_stream& stream);

/// Reports the failure unless the library is quiet, and keeps it as the stream's status.
std::optional<wks_error> wks_raise(wks_stream& stream, wks_error code);

}  // namespace norvu::inline files
