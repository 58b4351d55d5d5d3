// The input is the start of a part file; every header field is read from it through a channel.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "convlib/file/cfi.h"
#include "support/test_files.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::scratch_folder folder;
  // The start runs once, on the first input, and its outcome is kept for the later ones.
  static const bool started = [] {
    int st = 0;
    fm1900_(&st);
    return st == 0;
  }();
  if (!started) std::abort();
  const std::string path = folder.write("fuzzed.prt", {reinterpret_cast<const char*>(data), size});
  const counted_spec spec = make_spec(path);
  const int type = 2, request = 0xF4;
  ud_hdr header{};
  int st = 0;
  fm1550_(&spec, &type, &request, &header, &st);
  // The header is judged only when the read succeeded. Both text lengths must then lie in 0 to 132
  // and the machine number must not exceed 15.
  if (st == 0 && (header.text1.length < 0 || header.text1.length > 132 || header.text2.length < 0 ||
                  header.text2.length > 132 || header.machine > 15)) {
    std::abort();
  }
  int release = 0;
  // This call and fm1558_ run even when the header was refused, and their status is not looked at.
  fm2400_(&spec, &type, &release, &st);
  const int write = 1;
  std::int32_t word = 0x5A5A;
  fm1558_(&spec, &type, &write, &word, &st);
  if (fm1410_() < 0) std::abort();
  return 0;
}
