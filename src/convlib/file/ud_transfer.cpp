#include <cerrno>
#include <cstring>
#include <vector>

#include "convlib/file/ud_channels.h"
#include "convlib/file/ud_errors.h"
#include "convlib/file/ud_files.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::inline convlib {

namespace {

constexpr int variable_length_digits = 4;
constexpr int variable_length_limit = 9999;

int stream_failure(FILE* stream) {
  if (std::ferror(stream) != 0) return udSysErr(-1);
  return cfi::end_of_file;
}

/// One line: at most `size` characters, the rest of a longer line dropped.
int read_line(FILE* stream, int size, char* buffer) {
  int count = 0;
  bool any = false;
  for (;;) {
    int c = std::getc(stream);
    if (c == EOF) {
      if (std::ferror(stream) != 0) return udSysErr(-1);
      if (!any) return cfi::end_of_file;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      const int next = std::getc(stream);
      if (next == '\n') break;
      if (next != EOF) std::ungetc(next, stream);
    }
    if (c == '\0') continue;
    if (count < size) {
      buffer[count++] = static_cast<char>(c);
    }
  }
  if (count < size) buffer[count] = ' ';
  return count;
}

/// Reads `wanted` bytes, keeping those that fit in `size`; the count kept, or a status.
int read_kept(FILE* stream, int wanted, int size, char* buffer) {
  const int kept = std::min(wanted, size);
  const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(kept), stream);
  if (static_cast<int>(got) < kept)
    return std::ferror(stream) != 0 ? udSysErr(-1) : cfi::unexpected_end;
  for (int skipped = kept; skipped < wanted; ++skipped) {
    if (std::getc(stream) == EOF)
      return stream_failure(stream) == cfi::end_of_file ? cfi::unexpected_end : udSysErr(-1);
  }
  return kept;
}

int read_variable(FILE* stream, int size, char* buffer) {
  char digits[variable_length_digits];
  const std::size_t got = std::fread(digits, 1, sizeof digits, stream);
  if (got == 0) return stream_failure(stream);
  if (got < sizeof digits) return std::ferror(stream) != 0 ? udSysErr(-1) : cfi::unexpected_end;
  int length = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return cfi::invalid_format;
    length = length * 10 + (c - '0');
  }
  return read_kept(stream, length, size, buffer);
}

int read_fixed(FILE* stream, int record_length, int size, char* buffer) {
  const int kept = std::min(record_length, size);
  const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(kept), stream);
  if (got == 0 && kept > 0) return stream_failure(stream);
  if (static_cast<int>(got) == kept) {
    for (int skipped = kept; skipped < record_length; ++skipped) {
      if (std::getc(stream) == EOF) break;
    }
  }
  return static_cast<int>(got);
}

int write_text(FILE* stream, int n, const char* data) {
  if (n == -1) return std::fputs("\f\n", stream) < 0 ? udSysErr(-1) : 0;
  for (int i = 0; i < n; ++i) {
    if (data[i] != '\0' && std::putc(data[i], stream) == EOF) return udSysErr(-1);
  }
  return std::putc('\n', stream) == EOF ? udSysErr(-1) : 0;
}

int write_variable(FILE* stream, int n, const char* data) {
  if (n < 0 || n > variable_length_limit) return cfi::bad_parameter;
  if (std::fprintf(stream, "%04d", n) < 0) return udSysErr(-1);
  if (std::fwrite(data, 1, static_cast<std::size_t>(n), stream) != static_cast<std::size_t>(n)) {
    return udSysErr(-1);
  }
  return 0;
}

}  // namespace

int udRead(int channel, int size, void* buffer) {
  udfcb* fcb = ud_channel(channel);
  if (fcb == nullptr || size < 0) return fcb == nullptr ? cfi::not_open : cfi::bad_parameter;
  auto* bytes = static_cast<char*>(buffer);
  switch (fcb->type) {
    case channel_type::stream:
    case channel_type::block: {
      const ssize_t n = posix::read(fcb->fd, bytes, static_cast<std::size_t>(size));
      if (n < 0) return udSysErr(-1);
      if (n == 0 && size > 0) return cfi::end_of_file;
      return static_cast<int>(n);
    }
    case channel_type::text: return read_line(fcb->stream, size, bytes);
    case channel_type::record:
      if (fcb->record_length == 0) return read_variable(fcb->stream, size, bytes);
      return read_fixed(fcb->stream, fcb->record_length, size, bytes);
    default: return cfi::not_open;
  }
}

int udWrite(int channel, int n, const void* data) {
  udfcb* fcb = ud_channel(channel);
  if (fcb == nullptr) return cfi::not_open;
  const auto* bytes = static_cast<const char*>(data);
  switch (fcb->type) {
    case channel_type::stream:
    case channel_type::block:
      if (n < 0) return cfi::bad_parameter;
      if (posix::write(fcb->fd, bytes, static_cast<std::size_t>(n)) < 0) return udSysErr(-1);
      return n;
    case channel_type::text: return write_text(fcb->stream, n, bytes);
    case channel_type::record:
      if (fcb->record_length == 0) return write_variable(fcb->stream, n, bytes);
      if (std::fwrite(bytes, 1, static_cast<std::size_t>(fcb->record_length), fcb->stream) !=
          static_cast<std::size_t>(fcb->record_length)) {
        return udSysErr(-1);
      }
      return 0;
    default: return cfi::not_open;
  }
}

int udSeek(int channel, std::int64_t position) {
  udfcb* fcb = ud_channel(channel);
  if (fcb == nullptr) return cfi::not_open;
  if (position < 0) return cfi::bad_parameter;
  switch (fcb->type) {
    case channel_type::stream:
    case channel_type::block:
      return posix::lseek(fcb->fd, static_cast<off_t>(position), SEEK_SET) < 0 ? udSysErr(-1) : 0;
    case channel_type::text:
    case channel_type::record: {
      const std::int64_t byte = fcb->type == channel_type::record && fcb->record_length > 0
                                    ? position * fcb->record_length
                                    : position;
      return fseeko(fcb->stream, static_cast<off_t>(byte), SEEK_SET) != 0 ? udSysErr(-1) : 0;
    }
    default: return cfi::not_open;
  }
}

std::int64_t udNote(int channel) {
  udfcb* fcb = ud_channel(channel);
  if (fcb == nullptr) return cfi::not_open;
  switch (fcb->type) {
    case channel_type::stream:
    case channel_type::block: {
      const off_t at = posix::lseek(fcb->fd, 0, SEEK_CUR);
      return at < 0 ? udSysErr(-1) : at;
    }
    case channel_type::text:
    case channel_type::record: {
      const off_t at = ftello(fcb->stream);
      if (at < 0) return udSysErr(-1);
      if (fcb->type == channel_type::record && fcb->record_length > 0)
        return at / fcb->record_length;
      return at;
    }
    default: return cfi::not_open;
  }
}

}  // namespace norvu::inline convlib
