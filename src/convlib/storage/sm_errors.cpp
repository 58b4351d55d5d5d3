/*
 * SM_init_module starts the error module, installs SM__error_handler and registers the message
 * table. From then on a report passes through the handler to raise_report, which formats the code,
 * address and number into a raised error and does not return. With this hook in place, the
 * statements after an sm_report call are therefore not reached. Running out of memory also logs
 * the statistics of both storage layers, once, before the error is raised.
 */
#include <cstdarg>

#include "convlib/error/error.h"
#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"
#include "convlib/storage/storage_statistics.h"

// The hook that turns each report of the storage manager into a raised error, and the texts
// that decode its numbers.

namespace norvu::inline convlib {

namespace {

// The table is handed over without a length, so the row with the null text must stay last as its
// end mark.
constexpr error_message_row decoder_texts[] = {
    {901, "Invalid address found in Storage Manager"},
    {902, "Bad size for allocation request in Storage Manager"},
    {903, "Out of memory in Storage Manager"},
    {904, "Attempt to free already free memory in Storage Manager"},
    {905, "Invalid Storage Manager mark identifier specified"},
    {906, "Invalid trailer found in Storage Manager block"},
    {907, "Storage Manager overwritten"},
    {908, "Storage Manager operation attempted on free block"},
    {909, "Bad type passed to Storage Manager"},
    {910, "Operation attempted on persistant Storage Manager block"},
    {911, "Operation attempted on transient Storage Manager block"},
    {912, "Bad state passed to Storage Manager"},
    {913, "Unexpected zero size Storage Manager block found"},
    {914, "Storage Manager corrupted"},
    {918, "Found more persistent Storage Manager blocks than expected"},
    {917, "Found more transient Storage Manager blocks than expected"},
    {919, "Storage Manager free chain corrupt"},
    {920, "Invalid storage area identifier"},
    {921, "Operation invalid on system storage area"},
    {922, "Memory block not allocated in correct area"},
    {923, "Invalid Storage Manager option specified"},
    {924, "Internal Storage Manager assertion failure"},
    {925, "SM_free disabled on this area"},
    {926, "SM_free_in_area called with inconsistent arguments"},
    {0, nullptr},
};

/// The area's name without a report of its own when the area is invalid.
const char* area_name(std::int32_t area) {
  // This runs while another error is being put together, so it must not start a second report.
  // Validity is tested first because sm_area_at does no range check.
  const char* name = sm_area_valid(area) ? BSM_ask_pool_name(sm_area_at(area).pool) : nullptr;
  return name != nullptr ? name : "** Unknown name **";
}

// Has the shape of the printer that the statistics functions take. The stream is ignored, which is
// why they can be given null.
int print_to_log(std::FILE* /*stream*/, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int written = ERROR_vlprintf(format, arguments);
  va_end(arguments);
  return written;
}

void report_out_of_space_once() {
  sm_state& state = sm();
  if (state.out_of_space_reported) return;
  // Set before printing, so that a printer which itself runs out of space and comes back here
  // returns at once instead of recursing.
  state.out_of_space_reported = true;
  BSM_custom_print_statistics(nullptr, print_to_log);
  SM_custom_print_statistics(nullptr, print_to_log);
}

// As a macro it expands __LINE__ at each use, so the raised error names the case it came from.
// Raising does not return, hence the cases have no break.
#define SM_RAISE(code, ...) ERROR_raise(__FILE__, __LINE__, code, __VA_ARGS__)

// The meaning of extra depends on the code: the refused size or alignment for sm_bad_size, the
// area for sm_bad_area, the trailer word for sm_bad_trailer.
[[noreturn]] void raise_report(sm_code code, const void* address, std::int32_t extra) {
  switch (code) {
    case sm_invalid_address:
      SM_RAISE(code, "Invalid address (&%p) found in integrity check", address);
    case sm_bad_size: SM_RAISE(code, "Bad size (%d) for allocation request", extra);
    case sm_out_of_memory:
      SM_RAISE(code, "Run out of space whilst trying to allocate block of %d bytes", extra);
    case sm_already_free: SM_RAISE(code, "Attempt to free already free block at &%p", address);
    case sm_bad_mark: SM_RAISE(code, "Invalid mark identifier (%d) specified", extra);
    case sm_bad_trailer: SM_RAISE(code, "Invalid trailer (%d) found in block &%p", extra, address);
    case sm_overwritten: SM_RAISE(code, "Block (&%p) overwritten", address);
    case sm_free_block: SM_RAISE(code, "Operation attempted on free block (&%p)", address);
    case sm_bad_type: SM_RAISE(code, "Bad storage type %d specified", extra);
    case sm_persistent_block:
      SM_RAISE(code, "Operation attempted on persistant block (&%p)", address);
    case sm_transient_block:
      SM_RAISE(code, "Operation attempted on transient block (&%p)", address);
    case sm_bad_state: SM_RAISE(code, "Bad state %d found", extra);
    case sm_zero_size: SM_RAISE(code, "Impossible zero size block found (&%p)", address);
    case sm_corrupted: SM_RAISE(code, "Storage manager corrupted sm line %d", extra);
    case sm_not_initialised: SM_RAISE(code, "Storage manager called when not initialised");
    case sm_initialisation_failed: SM_RAISE(code, "Storage manager initialisation failure");
    case sm_more_transient: SM_RAISE(code, "Found %d more transient blocks than expected", extra);
    case sm_more_persistent: SM_RAISE(code, "Found %d more persistent blocks than expected", extra);
    case sm_free_chain_corrupt: SM_RAISE(code, "SM free chain corrupt sm line %d", extra);
    case sm_bad_area: SM_RAISE(code, "Invalid area identifier %d", extra);
    case sm_system_area:
      SM_RAISE(code, "Can not perform operation on system area (%s %d)", area_name(extra), extra);
    case sm_wrong_area:
      SM_RAISE(code, "Memory block &%p is not in area %s %d", address, area_name(extra), extra);
    case sm_bad_option: SM_RAISE(code, "Bad SM option %d specified", extra);
    case sm_assertion_failed: SM_RAISE(code, "SM assertion failure on line %d", extra);
    // Here extra is the area that owns the block, while for sm_inconsistent_area it is the area
    // the caller named.
    case sm_free_disabled:
      SM_RAISE(code, "Attempt to use SM_free on &%p in area %s %d for which it is disabled",
               address, area_name(extra), extra);
    case sm_inconsistent_area:
      SM_RAISE(code, "SM_free_in_area called for &%p which is not in area %s %d", address,
               area_name(extra), extra);
    // A code without a case still shows all three values in its text.
    default:
      SM_RAISE(code, "Unknown error code from SM %d (address &%p in %d)", static_cast<int>(code),
               address, extra);
  }
}

#undef SM_RAISE

}  // namespace

void SM__error_handler(sm_code code, const void* address, std::int32_t extra) {
  // The statistics have to be logged first, since raise_report does not come back.
  if (code == sm_out_of_memory) report_out_of_space_once();
  raise_report(code, address, extra);
}

void SM_init_module() {
  static bool initialised = false;
  if (initialised) return;
  // Set before the work starts, so a nested call made during the set-up returns at once. A later
  // call does nothing, even if the first one failed part way.
  initialised = true;
  ERROR_init_module_no_log_file();
  if (!SM_init(SM__error_handler)) {
    // When SM_init returns false the hook is installed separately. Replacing no hook or this same
    // one is accepted; a different earlier hook ends in ERROR_collapse.
    const sm_error_hook previous = SM_change_error_handler(SM__error_handler);
    if (previous != nullptr && previous != SM__error_handler) {
      ERROR_collapse(__FILE__, __LINE__, "Attempt to set up conflicting error handlers for the SM");
    }
  }
  // Registered last, after the error module has been started above.
  ERROR_register_decoder_fn(sm_error_base, sm_error_count, ERROR_decode_in_table, decoder_texts);
}

}  // namespace norvu::inline convlib
