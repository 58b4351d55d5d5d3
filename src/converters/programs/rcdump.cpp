/*
 * Starts the runtime library, then gives converter_run the texts and routines for turning binary
 * into coded form. That call ends the process, so MAIN__ returns no value.
 */
#include "converters/dump.h"
#include "convlib/startup/startup.h"

/// Entered from libf2c's main().
extern "C" int MAIN__() {
  using namespace norvu;
  sys_ftn_init_main_();
  converter_run({
      .name = "rcdump",
      .title_line = "*             RCDUMP - VMS            *",
      .date_line = "*             JUNE 1, 1986            *",
      .purpose_line = "*   CONVERTS BINARY UT1 FILE TO BCD   *",
      .input_prompt = "ENTER UT1 FILE NAME: ",
      .output_prompt = "ENTER CODED FILE NAME: ",
      .open = ep2211_,
      .section = ep2212_,
  });
}
