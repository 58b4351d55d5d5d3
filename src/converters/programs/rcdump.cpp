#include "converters/dump.h"
#include "convlib/error/floating_point.h"
#include "convlib/startup/startup.h"

/// Entered from libf2c's main().
extern "C" int MAIN__() {
  sys_ftn_init_main_();
  // The conversion meets every number that a file holds, and judges each one itself.
  const fpe_traps_masked whole_run;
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
