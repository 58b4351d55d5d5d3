/*
 * Ends a channel and frees its number even when closing fails. udClose picks one of three paths
 * from the channel's record: a listing closes its directory handle, a print channel hands its
 * temporary file to lpr and then deletes it, and any other file is closed through its stream or
 * descriptor and passed to settle. There a new version written to a temporary file takes its final
 * name, or is removed when discarded or when closing failed.
 */
#include <cerrno>
#include <utility>
#include <vector>

#include "convlib/file/cfi_types.h"
#include "convlib/file/ud_channels.h"
#include "convlib/file/ud_errors.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::inline convlib {

namespace {

/// Prints the file on the named printer (the system's default when the name is empty).
int print_file(const std::string& printer, const std::string& file) {
  std::vector<std::string> command{"lpr"};
  if (!printer.empty()) {
    command.emplace_back("-P");
    command.push_back(printer);
  }
  command.push_back(file);
  const int exit_code = platform::run(command);
  if (exit_code < 0) return udSysErr(-1);
  return exit_code == 0 ? 0 : cfi::operation_failed;
}

int close_stream(udfcb& fcb) {
  if (fcb.stream == nullptr || fcb.standard_stream) return 0;
  // Taking the stream out of the record first means a second call finds null and returns 0.
  FILE* stream = std::exchange(fcb.stream, nullptr);
  int status = 0;
  if (std::fflush(stream) != 0) status = udSysErr(-1);
  // A new version is forced to disk before settle renames it over the file it replaces.
  if (status == 0 && fcb.access == access_code::new_version && posix::fsync(fileno(stream)) != 0) {
    status = udSysErr(-1);
  }
  // The stream is closed even after a failure, but the first failure's status is the one returned.
  if (std::fclose(stream) != 0 && status == 0) status = udSysErr(-1);
  return status;
}

int close_descriptor(udfcb& fcb, bool discard) {
  if (fcb.fd < 0) return 0;
  const int fd = std::exchange(fcb.fd, -1);
  int status = 0;
  if (!discard && fcb.access == access_code::new_version && posix::fsync(fd) != 0) {
    status = udSysErr(-1);
  }
  if (posix::close(fd) != 0 && status == 0) {
    status = udSysErr(-1);
    // A full disk does not matter when the contents are being thrown away.
    if (discard && status == cfi::disk_full) status = 0;
  }
  return status;
}

/// Keeps or drops what the channel wrote, once the file is closed.
int settle(udfcb& fcb, bool discard, int status) {
  const bool new_version = fcb.access == access_code::new_version && fcb.temp_spec;
  if (discard || status < 0) {
    if (new_version) platform::remove_file(*fcb.temp_spec);
    if (discard && status >= 0 && fcb.access == access_code::create)
      platform::remove_file(fcb.spec);
    if (discard && status >= 0 && fcb.access == access_code::new_version && !fcb.temp_spec) {
      platform::remove_file(fcb.spec);
    }
    return status;
  }
  if (new_version && platform::rename_replace(*fcb.temp_spec, fcb.replaced) != 0) {
    // errno is read before remove_file can change it.
    const int failure = udSysErr(-1);
    platform::remove_file(*fcb.temp_spec);
    return failure;
  }
  return status;
}

}  // namespace

int udClose(int channel, bool discard) {
  udfcb* fcb = ud_channel(channel);
  if (fcb == nullptr) return cfi::not_open;
  int status = 0;
  if (fcb->type == channel_type::listing) {
    if (fcb->dir != nullptr && posix::closedir(std::move(fcb->dir)) != 0)
      status = cfi::system_error;
  } else if (fcb->print) {
    status = close_stream(*fcb);
    if (status == 0 && !discard) status = print_file(fcb->spec, *fcb->temp_spec);
    platform::remove_file(*fcb->temp_spec);
  } else {
    status = fcb->stream != nullptr ? close_stream(*fcb) : close_descriptor(*fcb, discard);
    status = settle(*fcb, discard, status);
  }
  ud_release(channel);
  return status;
}

}  // namespace norvu::inline convlib
