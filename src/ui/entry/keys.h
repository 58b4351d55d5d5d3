#pragma once

#include <X11/Xlib.h>

#include <string>

namespace norvu::inline ui {

struct pane;

/// Handles a key that was pressed or released in a pane: a character starts or continues an entry,
/// and the other keys move the cursor.
void pane_key(pane& view, XKeyEvent& event);

/// The key's symbol, with its modifiers applied.
KeySym key_symbol(XKeyEvent& event);

/// The character that a key of the numeric keypad types; empty for the others, Enter among them.
std::string keypad_translate(KeySym key);

/// Rewrites a key event that a Sun keyboard sent with Num Lock (Mod3) on, so that its keypad types.
void sun_key_remap(XKeyEvent& event, Window main_window);

}  // namespace norvu::inline ui
