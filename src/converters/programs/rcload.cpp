/*
 * Starts the runtime library, then gives converter_run the texts and routines for turning coded
 * into binary form. As that call never returns, MAIN__ needs no return statement.
 */
#include "converters/load.h"
#include "convlib/startup/startup.h"

/// Entered from libf2c's main().
extern "C" int MAIN__() {
  using namespace norvu;
  sys_ftn_init_main_();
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
