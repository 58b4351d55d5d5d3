#include <execinfo.h>

#include <algorithm>
#include <vector>

#include "convlib/traceback/traceback.h"

namespace norvu::inline convlib {

namespace {

std::FILE* traceback_output = stderr;

/// Without its directory, and cut at its first ".".
std::string short_name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.find('.'));
}

std::string frame_text(std::uintptr_t address, std::string* module) {
  std::string source, routine;
  int line = 0;
  std::uintptr_t offset = 0;
  // A return address: the call itself lies just before it.
  GetSymbolInfo(address - 1, module, &source, &routine, &line, &offset);
  if (offset) ++offset;
  std::string text = source.empty() ? "" : short_name(source) + "\\";
  text += routine;
  if (line) text += " Line " + std::to_string(line);
  if (offset) {
    char hex[24];
    std::snprintf(hex, sizeof hex, " +0x%lx", static_cast<unsigned long>(offset));
    text += hex;
  }
  *module = short_name(*module);
  return text;
}

/// The return addresses of the stack, the one into the caller of this routine first.
[[gnu::noinline]] std::vector<void*> walk_stack() {
  void* const into_caller = __builtin_return_address(0);
  std::vector<void*> frames(trace_max_frames + 8);
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  frames.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  // The unwinder may report frames of its own, or of an interceptor, before this routine's.
  const auto caller = std::find(frames.begin(), frames.end(), into_caller);
  frames.erase(frames.begin(), caller == frames.end() ? frames.begin() + 1 : caller);
  return frames;
}

}  // namespace

void ERROR_trace_set_output(std::FILE* stream) {
  traceback_output = stream;
}

[[gnu::noinline]] void ERROR_trace_back(std::FILE* stream) {
  if (!stream) stream = traceback_output;
  if (!stream) return;
  const std::vector<void*> frames = walk_stack();
  // Frame 0 is this routine itself.
  for (std::size_t frame = 1; frame < frames.size() && frame < trace_max_frames; ++frame) {
    const auto address = reinterpret_cast<std::uintptr_t>(frames[frame]);
    if (address == 0) break;
    std::string module;
    const std::string text = frame_text(address, &module);
    std::fprintf(stream, "[%2d] %08lx  %-50s (%s)\n", static_cast<int>(frame),
                 static_cast<unsigned long>(address), text.c_str(), module.c_str());
  }
}

[[gnu::noinline]] std::uintptr_t ERROR_address_of_caller() {
  const std::vector<void*> frames = walk_stack();
  // 0: this routine, 1: the one that asks, 2: its caller.
  return frames.size() > 2 ? reinterpret_cast<std::uintptr_t>(frames[2]) : 0;
}

[[gnu::noinline]] void ERROR_get_stack(int, int count, int* number, std::uintptr_t* addresses) {
  const std::vector<void*> frames = walk_stack();
  int stored = 0;
  for (std::size_t frame = 1; frame < frames.size() && stored < count - 1; ++frame) {
    addresses[stored++] = reinterpret_cast<std::uintptr_t>(frames[frame]);
  }
  if (number) *number = stored;
}

}  // namespace norvu::inline convlib
