// An environment file of any bytes is read, or refused through a raised error.

#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>

#include "convlib/error/error.h"
#include "convlib/support/environment.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The lambda runs once per process, so both modules are initialised before the first input. The
  // process id in the name keeps fuzzers that run side by side from sharing a file.
  static const std::string path = [] {
    ERROR_init_module_no_log_file();
    ENV_init_module();
    return "/tmp/fuzz_environment_file." + std::to_string(getpid());
  }();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  static sigjmp_buf jump;
  const int handler = ERROR_set_handler(ERROR_longjump_handler, &jump);
  // The direct call returns 0 and loads the file; a jump back from a raised error returns nonzero
  // and goes on to the removal.
  if (sigsetjmp(jump, 1) == 0) {
    ENV_load_file(path.c_str());
    ERROR_cancel_handler(handler);
  }
  std::remove(path.c_str());
  return 0;
}
