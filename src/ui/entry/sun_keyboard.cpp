#include "ui/entry/keys.h"

namespace norvu::inline ui {

namespace {

/// A key of the keypad, and the key of the main block that types its character.
struct sun_key {
  unsigned received;
  unsigned code;
  unsigned modifiers = 0;
};

constexpr sun_key sun_key_table[] = {
    {52, 48},
    {53, 116},
    {54, 44, ShiftMask},
    {78, 47},
    {75, 43},
    {76, 44},
    {77, 45},
    {132, 48, ShiftMask},
    {98, 40},
    {99, 41},
    {100, 42},
    {119, 37},
    {120, 38},
    {121, 39},
    {101, 46},
    {57, 115},
    {97, 96},
};

// Two keys whose accelerators Num Lock would hide from the menu bar.
constexpr unsigned control_accelerator = 70;
constexpr unsigned meta_accelerator = 17;

}  // namespace

void sun_key_remap(XKeyEvent& event, Window main_window) {
  for (const sun_key& key : sun_key_table) {
    if (key.received != event.keycode) continue;
    event.keycode = key.code;
    event.state = key.modifiers;
    return;
  }
  if ((event.keycode == control_accelerator && (event.state & (LockMask | ControlMask)) != 0) ||
      (event.keycode == meta_accelerator && (event.state & (LockMask | Mod4Mask)) != 0)) {
    event.state ^= Mod3Mask;
    event.window = main_window;
  }
}

}  // namespace norvu::inline ui
