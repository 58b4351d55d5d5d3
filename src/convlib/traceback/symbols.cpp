#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>

#include <backtrace.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "convlib/traceback/traceback.h"

namespace norvu::inline convlib {

namespace {

std::vector<trace_module>& module_list() {
  static std::vector<trace_module> modules;
  return modules;
}

int note_image(dl_phdr_info* info, std::size_t, void* data) {
  auto& modules = *static_cast<std::vector<trace_module>*>(data);
  std::uintptr_t low = UINTPTR_MAX, high = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    low = std::min<std::uintptr_t>(low, info->dlpi_addr + segment.p_vaddr);
    high = std::max<std::uintptr_t>(high, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
  }
  if (high <= low) return 0;
  trace_module module{low, high - low, info->dlpi_name ? info->dlpi_name : "", {}};
  if (module.path.empty()) {
    std::error_code failure;
    module.path = std::filesystem::read_symlink("/proc/self/exe", failure).string();
  }
  const std::size_t slash = module.path.find_last_of('/');
  module.name = slash == std::string::npos ? module.path : module.path.substr(slash + 1);
  modules.push_back(std::move(module));
  return 0;
}

void load_modules() {
  std::vector<trace_module>& modules = module_list();
  if (!modules.empty()) return;
  dl_iterate_phdr(note_image, &modules);
}

backtrace_state* debug_data() {
  static backtrace_state* state = backtrace_create_state(
      nullptr, 0, [](void*, const char*, int) {}, nullptr);
  return state;
}

std::string readable_name(const char* name) {
  if (!name) return {};
  int status = 0;
  char* decoded = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  if (status != 0 || !decoded) {
    std::string cfront;
    int kind = 0;
    if (ERROR_cxx_demangle(name, &cfront, &kind)) return cfront;
    return name;
  }
  std::string text = decoded;
  std::free(decoded);
  return text;
}

struct symbol_answer {
  std::string routine;
  std::string source;
  int line = 0;
  std::uintptr_t start = 0;
};

void take_symbol(void* data, std::uintptr_t, const char* name, std::uintptr_t value,
                 std::uintptr_t) {
  auto& answer = *static_cast<symbol_answer*>(data);
  if (!name) return;
  answer.routine = readable_name(name);
  answer.start = value;
}

int take_line(void* data, std::uintptr_t, const char* file, int line, const char* function) {
  auto& answer = *static_cast<symbol_answer*>(data);
  if (answer.source.empty() && file) answer.source = file;
  if (answer.line == 0) answer.line = line;
  if (function && answer.routine.empty()) answer.routine = readable_name(function);
  return 1;  // the innermost inlined routine is enough
}

void ignore_failure(void*, const char*, int) {}

}  // namespace

const trace_module* GetModuleForPC(std::uintptr_t address) {
  load_modules();
  for (const trace_module& module : module_list()) {
    if (address >= module.base && address - module.base < module.size) return &module;
  }
  return nullptr;
}

void GetSymbolInfo(std::uintptr_t address, std::string* module, std::string* source,
                   std::string* routine, int* line, std::uintptr_t* offset) {
  symbol_answer answer;
  const trace_module* image = GetModuleForPC(address);
  if (image && debug_data()) {
    backtrace_syminfo(debug_data(), address, take_symbol, ignore_failure, &answer);
    std::string symbol = std::move(answer.routine);
    backtrace_pcinfo(debug_data(), address, take_line, ignore_failure, &answer);
    if (!symbol.empty()) answer.routine = std::move(symbol);
  }
  if (image && answer.routine.empty()) {
    Dl_info info{};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a walked code address, only looked up
    if (dladdr(reinterpret_cast<void*>(address), &info) && info.dli_sname) {
      answer.routine = readable_name(info.dli_sname);
      answer.start = reinterpret_cast<std::uintptr_t>(info.dli_saddr);
    }
  }
  if (module) *module = image ? image->name : "";
  if (source) *source = answer.source;
  if (routine) *routine = answer.routine;
  if (line) *line = answer.line;
  if (offset) *offset = answer.start && address >= answer.start ? address - answer.start : 0;
}

int ERROR_routine_name(std::uintptr_t address, std::string* name) {
  std::string routine;
  GetSymbolInfo(address, nullptr, nullptr, &routine, nullptr, nullptr);
  if (name) *name = routine;
  return routine.empty() ? 1 : 0;
}

int ERROR_special_routine_name(std::uintptr_t address, std::string* name) {
  return ERROR_routine_name(address, name);
}

bool ERROR_get_shared_library_range(int n, std::uintptr_t* start, std::uintptr_t* end,
                                    std::string* path) {
  load_modules();
  const std::vector<trace_module>& modules = module_list();
  if (n < 1 || static_cast<std::size_t>(n) > modules.size()) return false;
  const trace_module& module = modules[static_cast<std::size_t>(n - 1)];
  if (start) *start = module.base;
  if (end) *end = module.base + module.size;
  if (path) *path = module.path;
  return true;
}

void ERROR_note_module_loaded(void*) {
  module_list().clear();
  load_modules();
}

bool ERROR_shared_library_unloaded() {
  return true;
}

}  // namespace norvu::inline convlib
