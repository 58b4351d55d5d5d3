#include "converters/load.h"
#include "convlib/error/floating_point.h"
#include "convlib/startup/startup.h"

/// Entered from libf2c's main().
extern "C" int MAIN__() {
  sys_ftn_init_main_();
  // The conversion meets every number that a file holds, and judges each one itself.
  const fpe_traps_masked whole_run;
  converter_run({
      .name = "rcload",
      .title_line = "*             RCLOAD- VMS             *",
      .date_line = "*            JUNE  1, 1986            *",
      .purpose_line = "*   CONVERTS BCD UT1 FILE TO BINARY   *",
      .input_prompt = "ENTER CODED FILE NAME: ",
      .output_prompt = "ENTER NEW UT1 FILE NAME: ",
      .open = ep2201_,
      .section = ep2202_,
  });
}
