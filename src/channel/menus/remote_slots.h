#pragma once

// The sheet window's own menus as hosts name them: 23 slots, one per pull-down, each a list of
// numbered entries. A host may take an item over, hide it, or hide a whole menu; the sheet's own
// label, accelerator, mnemonic and activate callbacks are kept to give back.

#include <Xm/Xm.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

inline constexpr int remote_slot_count = 23;
inline constexpr int remote_entry_count = 64;

/// A button's looks, as the sheet built it.
struct remote_item_looks {
  std::string label;
  std::string accelerator;
  std::string accelerator_text;
  KeySym mnemonic = NoSymbol;
};

struct remote_menu_item {
  /// The channel that took the item over or hid it; 0 for the sheet.
  int owner = 0;
  Widget widget = nullptr;
  bool separator = false;
  remote_item_looks saved;
  /// The sheet's own activate callbacks, removed while a host has the item.
  std::vector<XtCallbackRec> own_callbacks;
  /// The host's report of an activation: 0 while the sheet has the item.
  std::uint32_t report = 0;
};

enum class remote_entry_kind { none, item, cascade };

struct remote_entry {
  remote_entry_kind kind = remote_entry_kind::none;
  /// Shared with the nested slot that lists it too.
  remote_menu_item* item = nullptr;
  int nested_slot = -1;
};

struct remote_menu_slot {
  Widget pulldown = nullptr;
  Widget cascade = nullptr;
  int owner = 0;
  std::string saved_label;
  KeySym saved_mnemonic = NoSymbol;
  /// Only these take part in hiding, showing and giving back a whole menu.
  int count = 0;
  std::array<remote_entry, remote_entry_count> entries{};
};

/// The slot, built with its parent and siblings on first use; null for a number outside 0..22
/// and, without a menu bar, for every slot but Help's.
remote_menu_slot* remote_slot(sheet_window& window, int slot);

/// An entry that holds an item or a separator; null for any other.
remote_menu_item* remote_item(sheet_window& window, int slot, int entry);

/// The slot if it has been built; null otherwise.
remote_menu_slot* remote_slot_if_built(int slot);

/// The slots built so far.
std::vector<remote_menu_slot*> remote_built_slots();

// Looks of a button.
remote_item_looks remote_read_looks(Widget widget);
void remote_apply_looks(Widget widget, const remote_item_looks& looks);

}  // namespace norvu::inline channel
