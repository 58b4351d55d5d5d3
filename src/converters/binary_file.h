#pragma once

// The binary form: each record is its length in bytes, its words and its length again. libf2c's
// unformatted files cannot serve, because their lengths take eight bytes on this machine.

#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "converters/word.h"

namespace norvu::inline converters {

/// Leaves the standard input open, which an input may share with the console.
struct stream_closer {
  void operator()(std::FILE* stream) const {
    if (stream != stdin) std::fclose(stream);
  }
};

using owned_stream = std::unique_ptr<std::FILE, stream_closer>;

class binary_reader {
 public:
  enum class outcome {
    read,
    longer,  ///< the words are read and the rest of the record is passed over
    end_of_data,
    cut_off,
    shorter,
    bad_frame,  ///< the two lengths differ, or are negative
  };

  /// Opens the file for reading only; a directory and a device that never ends stay closed.
  explicit binary_reader(std::string name);

  bool is_open() const { return stream_ != nullptr; }
  bool never_ends() const { return never_ends_; }
  const std::string& name() const { return name_; }

  /// Fills `words` from the next record. Refuses when the system cannot read.
  outcome read(std::span<ut1_word> words);

 private:
  std::size_t read_bytes(void* bytes, std::size_t size);
  bool skip_bytes(std::size_t size);

  std::string name_;
  owned_stream stream_;
  bool never_ends_ = false;
};

/// Refuses when the system cannot write.
class binary_writer {
 public:
  /// Does not open a file that exists.
  explicit binary_writer(std::string name);

  bool is_open() const { return stream_ != nullptr; }

  void write(std::span<const ut1_word> words);
  void close();

 private:
  void write_bytes(const void* bytes, std::size_t size);

  std::string name_;
  owned_stream stream_;
};

}  // namespace norvu::inline converters
