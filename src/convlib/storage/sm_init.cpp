/*
 * Brings the storage manager up and keeps its state record, options and error hook. SM_init sets
 * the range base, starts the machine, BSM and STKDBG modules, then builds the transient and the
 * persistent area, whose list heads are cut from a shared supply block. The options start from the
 * machine's checking level and are then changed by the SM_OPTIONS text. A failed start is
 * remembered, so a later SM_init returns false at once.
 */
#include <cstdio>
#include <cstdlib>

#include "convlib/machine/machine.h"
#include "convlib/platform/process_services.h"
#include "convlib/storage/block_storage.h"
#include "convlib/storage/sm_heap.h"
#include "convlib/storage/stack_debug.h"

namespace norvu::inline convlib {

namespace {

/// List-head arrays are cut from supply blocks of this size, rounded up to the allocation unit.
constexpr std::size_t head_supply_size = 16384;
constexpr std::size_t head_array_size = sm_list_count * sizeof(sm_list_head);

// Indexed by area number, so the order has to follow the values of sm_transient_area and
// sm_persistent_area.
constexpr const char* system_area_names[] = {"SM system transient area",
                                             "SM system persistent area"};

std::int32_t rounded_up(std::int32_t size, std::int32_t unit) {
  return (size + unit - 1) / unit * unit;
}

// The link size must be settled before this runs, since the transient area copies it. Without room
// for list heads `lists` stays null, which the caller has to test.
sm_area system_area(int index, int pool) {
  sm_area area;
  area.index = index;
  area.pool = pool;
  area.in_use_flag = true;
  area.general_free = true;
  area.transient = index == sm_transient_area;
  area.uncounted_overhead = area.transient ? sm().link_size : 0;
  area.lists = sm_new_list_heads();
  if (area.lists != nullptr) sm_lists_empty_all(area);
  return area;
}

bool fail_initialisation(sm_state& state) {
  state.initialisation_failed = true;
  if (state.hook != nullptr) {
    sm_report(sm_initialisation_failed, nullptr, 0);
  } else {
    std::fprintf(stderr, "ERROR: Storage Manager initialisation failed\n");
  }
  return false;
}

}  // namespace

sm_state sm_module;
std::byte* sm_base = nullptr;

void sm_report(sm_code code, const void* address, std::int32_t extra) {
  if (const sm_error_hook hook = sm().hook) hook(code, address, extra);
}

// An array takes 34 × 8 = 272 bytes, so a supply of 16384 bytes yields 60, and the last 64 bytes
// are given up when the next supply is fetched. The heads come back unlinked: sm_lists_empty_all
// has to run before they are used. After a failed BSM_alloc the count left is still too small, so
// the next call tries again.
sm_list_head* sm_new_list_heads() {
  sm_state& state = sm();
  if (state.head_supply_left < head_array_size) {
    const std::size_t size = static_cast<std::size_t>(
        rounded_up(static_cast<std::int32_t>(head_supply_size), MACH_ask_allocation_size()));
    bsm_error error = bsm_ok;
    state.head_supply = BSM_alloc(size, &error);
    if (state.head_supply == nullptr) return nullptr;
    state.head_supply_left = size;
  }
  auto* heads = reinterpret_cast<sm_list_head*>(state.head_supply);
  state.head_supply += head_array_size;
  state.head_supply_left -= head_array_size;
  return heads;
}

// A sign holds for one letter: with C on, "-pf" turns P off and F on. After "-c" a following "p"
// has no effect, because SM_set_option clears P and F while C is off.
void sm_apply_options(const char* text) {
  bool pending = true;
  for (; *text != '\0'; ++text) {
    switch (*text) {
      case '+': pending = true; break;
      case '-': pending = false; break;
      case 'C':
      case 'c': SM_set_option(sm_option_c, std::exchange(pending, true)); break;
      case 'P':
      case 'p': SM_set_option(sm_option_p, std::exchange(pending, true)); break;
      case 'F':
      case 'f': SM_set_option(sm_option_f, std::exchange(pending, true)); break;
      default: break;
    }
  }
}

bool SM_init(sm_error_hook hook) {
  sm_state& state = sm();
  if (state.initialised || state.initialisation_failed) return false;
  state.hook = hook;
  // Links are offsets from this base, so it has to be set before the first list head is linked.
  sm_base = address_space_base();
  MACH_init_module();
  BSM_init_module();
  STKDBG_init_module();
  // Block sizes are multiples of 8 and a chunk's first pointer lies 8 bytes in, so the layout
  // cannot promise an alignment above 8.
  if (8 % MACH_max_alignment() != 0) {
    std::fprintf(stderr, "ERROR: storage manager compiled with max alignment %d needs %d\n", 8,
                 MACH_max_alignment());
    std::exit(1);
  }
  state.link_size = rounded_up(8, MACH_ask_alignment(4));
  state.areas.clear();
  for (int index : {sm_transient_area, sm_persistent_area}) {
    const int pool = BSM_create_pool(system_area_names[index]);
    if (pool < 0) return fail_initialisation(state);
    state.areas.push_back(system_area(index, pool));
    if (state.areas.back().lists == nullptr) return fail_initialisation(state);
  }
  state.chain_head = 0;
  state.mark_list = 0;
  state.mark_counter = 0;
  const bool checking = MACH_ask_checking_level() > 0;
  state.options[sm_option_c] = checking;
  state.options[sm_option_p] = checking;
  state.options[sm_option_f] = false;
  state.initialised = true;
  if (const char* options = platform_getenv("SM_OPTIONS")) sm_apply_options(options);
  return true;
}

sm_error_hook SM_change_error_handler(sm_error_hook hook) {
  return std::exchange(sm().hook, hook);
}

void SM_set_option(int option, bool flag) {
  sm_state& state = sm();
  if (option < sm_option_c || option > sm_option_f) {
    sm_report(sm_bad_option, nullptr, option);
    return;
  }
  state.options[option] = flag;
  if (!state.options[sm_option_c]) {
    state.options[sm_option_p] = false;
    state.options[sm_option_f] = false;
  }
}

bool SM_ask_option(int option) {
  if (option < sm_option_c || option > sm_option_f) {
    sm_report(sm_bad_option, nullptr, option);
    return false;
  }
  return sm().options[option];
}

bool SM_ask_check_on_free() {
  return sm().check_on_free;
}

void SM_set_check_on_free() {
  sm().check_on_free = false;
}

}  // namespace norvu::inline convlib
