#pragma once

// What hosts do with the sheet's own menus and items, by slot and entry number. An item belongs
// to at most one host at a time, the last that took it over or hid it, until it gives it back
// or closes.

#include <Xm/Xm.h>

#include <string>

#include "channel/menus/host_menus.h"

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

struct remote_menu_item;

/// Empty texts and `NoSymbol` leave that part of the looks as it is.
struct remote_item_change {
  std::string label;
  std::string accelerator;
  std::string accelerator_text;
  KeySym mnemonic = NoSymbol;
};

/// The item's activation is reported to the host in place of the sheet's command.
bool remote_button_modify(sheet_window& window, const host_report& report, int slot, int entry,
                          const remote_item_change& change);
/// Gives the item its own looks and command again, if the channel has it.
bool remote_item_restore(remote_menu_item& item, int channel);
/// The same by number, for an entry below the slot's count.
bool remote_button_restore(sheet_window& window, int channel, int slot, int entry);

/// Relabels a menu, hiding its items with `hide_items`; the handle lets the host add buttons.
/// 0 when there is no such menu.
host_handle remote_menu_modify(sheet_window& window, int channel, int slot, bool hide_items,
                               const std::string& label, KeySym mnemonic);
/// Gives back the menu's label and the items the channel hid, not those it took over.
bool remote_menu_restore(sheet_window& window, int channel, int slot);

/// Hides an item for the channel, or shows it again if the channel has it.
bool remote_button_state(sheet_window& window, int channel, int slot, int entry, bool shown);
/// Hides a whole menu, or gives it back with its items.
bool remote_menu_state(sheet_window& window, int channel, int slot, bool shown);

/// Everything the closing channel took over or hid.
void remote_menus_give_back_channel(int channel);

}  // namespace norvu::inline channel
