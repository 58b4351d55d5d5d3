/*
 * Brings up the runtime modules in a fixed order, opens the system log and turns system error
 * codes into text. The start-up functions share one state object, whose flags are set before the
 * work begins, so a repeated call does nothing. The full path runs the basic modules, registers
 * the arguments, opens the log and then starts the file interface; the log must come after the
 * arguments because its name contains the program name. The trusk path runs a shorter list and
 * leaves the log to a separate call.
 */
#include "convlib/startup/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "convlib/error/error.h"
#include "convlib/error/floating_point.h"
#include "convlib/file/cfi.h"
#include "convlib/machine/machine.h"
#include "convlib/platform/process_services.h"
#include "convlib/startup/arguments.h"
#include "convlib/storage/hash_table.h"
#include "convlib/storage/storage_manager.h"
#include "convlib/support/debug_tokens.h"
#include "convlib/support/environment.h"
#include "convlib/support/text.h"

namespace norvu::inline convlib {

namespace {

constexpr int sigterm_code = 15;

struct sys_state {
  bool basics_done = false;
  bool cmain_done = false;
  bool trusk_done = false;
  bool log_opened = false;
  /// The variable that names the log's directory.
  std::string directory_variable = "KVTR_TMP_DIR";
};

// The function-local static is built on the first call, so code that runs during static
// initialisation also finds it constructed.
sys_state& sys_module() {
  static sys_state state;
  return state;
}

constexpr error_message_row no_messages[] = {{0, nullptr}};

const char* decode_system_error(int code, const error_message_row*) {
  return SYS_decode_error(code);
}

// Claims the code block that starts at 1040000. The message table holds only an empty row, because
// the texts come from decode_system_error.
void register_sys_block() {
  ERROR_register_decoder_fn(sys_error_base, error_block_size, decode_system_error, no_messages);
}

int file_interface_start() {
  int status = 0;
  fm1900_(&status);
  return status;
}

void start_machine_and_errors() {
  MACH_init_module();
  MACH_set_checking_from_env("KVTR_CHECKING_LEVEL");
}

}  // namespace

void SYS_init_basics() {
  sys_state& module = sys_module();
  if (module.basics_done) return;
  module.basics_done = true;
  start_machine_and_errors();
  fpinit_();
  ERROR_init_module_no_log_file();
  SM_init_module();
  RT_HASH_init_module();
  RDEBUG_init_module();
  ENV_init_module();
  ENV_kv_init();
  // The debug flags are read only after both environment initialisers and RDEBUG_init_module have
  // run.
  RDEBUG_init_debug_flags(ENV_translate_variable("KVTR_DEBUG"));
  CMSG_init_module();
  register_sys_block();
  ERROR_set_signal_resetter(fpinit_);
  TEXT_init_module();
  const char* page = nullptr;
  OM_set_session_codeset(TEXT_cs_get_codeset(&page));
}

// Its flag is separate from the one for the basics: if those have already run, only the arguments,
// the log and the file interface are added. A repeat answers 0, not the status of the first call.
int SYS_init_cmain(int argc, char** argv) {
  sys_state& module = sys_module();
  if (module.cmain_done) return 0;
  module.cmain_done = true;
  SYS_init_basics();
  ARG_init_module(argc, argv);
  SYS__create_logfile(ARG_get_program_name());
  return file_interface_start();
}

// This path leaves basics_done unset, so a later SYS_init_basics still goes through its whole
// list.
int SYS_init_trusk(int argc, char** argv) {
  sys_state& module = sys_module();
  if (module.trusk_done) return 0;
  module.trusk_done = true;
  start_machine_and_errors();
  ERROR_init_module_no_log_file();
  SM_init_module();
  RT_HASH_init_module();
  RDEBUG_init_module();
  ENV_init_module();
  CMSG_init_module();
  register_sys_block();
  ARG_init_module(argc, argv);
  return file_interface_start();
}

void SYS_create_trusk_syslog(const char* directory) {
  SYS__open_logfile(directory, ARG_get_program_name());
}

const char* SYS_decode_error(int code) {
  // Code 1040002, for example, gives strerror(2). The text belongs to the C library, and a later
  // strerror call may overwrite it.
  return std::strerror(code - sys_error_base);
}

void SYS__create_logfile(const char* program_name) {
  // The variable is looked up at this moment, so sys_ftn_set_temp_directory_ has an effect only
  // when it is called before the log is opened.
  SYS__open_logfile(ENV_translate_variable(sys_module().directory_variable.c_str()), program_name);
}

void SYS__open_logfile(const char* directory, const char* program_name) {
  sys_state& module = sys_module();
  if (module.log_opened) return;
  // The first call decides the directory and name for the whole run; later calls return here.
  module.log_opened = true;
  const std::string folder = directory && *directory ? directory : platform_temp_directory();
  char stamp[16];
  // Eight hex digits are enough for a 32-bit value, so the buffer has room to spare. With
  // directory "/tmp", program "conv" and time 0x5f the name becomes "/tmp/conv5f.syslog".
  std::snprintf(stamp, sizeof stamp, "%x", static_cast<unsigned>(platform_file_time()));
  const std::string name = folder + "/" + (program_name ? program_name : "") + stamp + ".syslog";
  ERROR_set_system_log(name.c_str());
  ERROR_init_module();
  ERROR_set_traceback(1);
  // Only whether the variable has a value counts, not what it says: "0" keeps the log too.
  ERROR_set_log_file_status(ENV_translate_variable("KVTR_KEEP_SYSTEM_LOG")
                                ? error_log_keep
                                : error_log_keep_after_errors);
}

void sys_ftn_set_temp_directory_(const cmsg* variable) {
  if (!variable || variable->length < 0) return;
  // A longer name is cut to cmsg_max_length - 1 characters; a null or negative-length argument
  // leaves the earlier name in force.
  const int length = std::min(variable->length, cmsg_max_length - 1);
  sys_module().directory_variable.assign(variable->text, static_cast<std::size_t>(length));
}

int SYS__signal_handler(int signal) {
  if (signal == sigterm_code) std::exit(0);
  return 1;
}

void SYS__handle_kill() {
  ERROR_set_signal_handler(SYS__signal_handler);
}

}  // namespace norvu::inline convlib
