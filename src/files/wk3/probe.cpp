#include "engine/base/bytes.h"
#include "files/io/input_file.h"
#include "files/wk3/record_names.h"
#include "files/wk3/wk3.h"

namespace norvu::inline files {

bool wk3_probe(const std::string& path) {
  const std::string start = file_read_start(path, 8);
  byte_reader header{bytes_of(start)};
  const unsigned type = header.u16();
  header.skip(3);  // the body length, and a first body byte that the test leaves free
  const unsigned kind = header.u8(), version = header.u16();
  return header.ok() && type == wk3_type::bof && kind == 0x10 && version == 4;
}

}  // namespace norvu::inline files
