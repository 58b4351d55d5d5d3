/*
 * Moves length-framed records between a C stream and spans of words. The reader takes the leading
 * length, holds it against the span it was given, reads the words, skips what is left and compares
 * the closing length. System errors leave as refusals from the byte helpers, so an outcome speaks
 * only of the data.
 */
#include "converters/binary_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "converters/refusal.h"
#include "convlib/platform/input_files.h"

namespace norvu::inline converters {

binary_reader::binary_reader(std::string name) : name_{std::move(name)} {
  const platform_input input = platform_open_input(name_.c_str());
  stream_.reset(input.stream);
  never_ends_ = input.status == platform_input_status::never_ends;
}

binary_reader::outcome binary_reader::read(std::span<ut1_word> words) {
  std::int32_t length = 0;
  const std::size_t found = read_bytes(&length, sizeof length);
  if (found == 0) return outcome::end_of_data;
  if (found < sizeof length) return outcome::cut_off;
  if (length < 0) return outcome::bad_frame;

  const std::size_t wanted = words.size_bytes();
  if (std::cmp_less(length, wanted)) return outcome::shorter;

  // With 12 bytes wanted, a length of 8 has already returned as shorter, its words unread; a
  // length of 20 leaves a surplus of 8 to skip before the closing length.
  const std::size_t surplus = length - wanted;
  std::int32_t length_again = 0;
  if (read_bytes(words.data(), wanted) < wanted || !skip_bytes(surplus) ||
      read_bytes(&length_again, sizeof length_again) < sizeof length_again) {
    return outcome::cut_off;
  }
  if (length_again != length) return outcome::bad_frame;
  return surplus > 0 ? outcome::longer : outcome::read;
}

std::size_t binary_reader::read_bytes(void* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t found = std::fread(bytes, 1, size, stream_.get());
  // A short count alone means the end of the data; only the stream's error flag makes it a
  // failure.
  if (found < size && std::ferror(stream_.get())) refuse_system_error("read", name_);
  return found;
}

// By reading, since the input may be a pipe.
bool binary_reader::skip_bytes(std::size_t size) {
  while (size > 0) {
    std::array<char, BUFSIZ> ignored;
    const std::size_t step = std::min(size, ignored.size());
    if (read_bytes(ignored.data(), step) < step) return false;
    size -= step;
  }
  return true;
}

binary_writer::binary_writer(std::string name)
    : name_{std::move(name)}, stream_{std::fopen(name_.c_str(), "wbx")} {}

void binary_writer::write(std::span<const ut1_word> words) {
  const auto length = static_cast<std::int32_t>(words.size_bytes());
  write_bytes(&length, sizeof length);
  write_bytes(words.data(), words.size_bytes());
  write_bytes(&length, sizeof length);
}

void binary_writer::close() {
  // Released first, so that the deleter cannot close the stream again. The result matters because
  // buffered bytes may reach the file only here.
  if (std::fclose(stream_.release()) != 0) refuse_system_error("write", name_);
}

void binary_writer::write_bytes(const void* bytes, std::size_t size) {
  if (size > 0 && std::fwrite(bytes, 1, size, stream_.get()) < size) {
    refuse_system_error("write", name_);
  }
}

}  // namespace norvu::inline converters
