/*
 * Lets hosts relabel, hide and take over the sheet's own menu items, and puts everything back
 * afterwards. Records come from remote_slots.cpp, which saved each item's looks and callbacks when
 * it was built; the reports come from host_menus.cpp. An item's `owner` says which channel has it,
 * and a nonzero `report` says that its activation goes to that host instead of the sheet. A hidden
 * item has an owner but needs no report, which is why giving back treats the two cases apart.
 */
#include "channel/menus/remote_items.h"

#include "channel/menus/host_menus.h"
#include "channel/menus/remote_slots.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/xm_string.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

/// The sheet's own activation again in place of the host's report.
void drop_report(remote_menu_item& item) {
  if (item.report == 0) return;
  // The report comes off before the sheet's callbacks go back on, in their saved order, so one
  // activation never reaches both.
  host_report_detach(item.widget, item.report);
  host_report_remove(item.report);
  item.report = 0;
  for (const XtCallbackRec& own : item.own_callbacks) {
    XtAddCallback(item.widget, XmNactivateCallback, own.callback, own.closure);
  }
}

/// The slot's entries that whole-menu operations reach.
template <class Visit>
void for_each_counted(remote_menu_slot& slot, Visit visit) {
  // Entries from `count` on are left out. The format menu, slot 4, has a count of 48, so its
  // nested cascades from entry 48 on are not followed from here.
  for (int index = 0; index < slot.count; ++index)
    visit(slot.entries[static_cast<std::size_t>(index)]);
}

void hide(remote_menu_slot& slot, int channel, bool whole) {
  if (whole) {
    // Managing or unmanaging a pull-down itself makes Motif complain; its cascade decides.
    set_managed(slot.cascade, false);
    slot.owner = channel;
  }
  for_each_counted(slot, [&](remote_entry& entry) {
    if (entry.kind == remote_entry_kind::cascade) {
      // The nested menu is hidden as a whole, cascade and items, and its slot gets the owner too,
      // so that give_back can find it again.
      if (remote_menu_slot* nested = remote_slot_if_built(entry.nested_slot)) {
        hide(*nested, channel, true);
      }
      return;
    }
    if (entry.item == nullptr) return;
    set_managed(entry.item->widget, false);
    entry.item->owner = channel;
  });
}

void give_back(remote_menu_slot& slot, int channel, bool restore_items) {
  // Only the slot's last owner gets its label and cascade reset; the items below are tested one by
  // one, since they may belong to another channel.
  if (slot.owner == channel) {
    slot.owner = 0;
    if (slot.cascade != nullptr) {
      const xm_string label{slot.saved_label};
      XtVaSetValues(slot.cascade, XmNlabelString, label.get(), XmNmnemonic, slot.saved_mnemonic,
                    nullptr);
      set_managed(slot.cascade, true);
    }
  }
  for_each_counted(slot, [&](remote_entry& entry) {
    if (entry.kind == remote_entry_kind::cascade) {
      if (remote_menu_slot* nested = remote_slot_if_built(entry.nested_slot)) {
        give_back(*nested, channel, restore_items);
      }
      return;
    }
    remote_menu_item* item = entry.item;
    if (item == nullptr || item->owner != channel) return;
    set_managed(item->widget, true);
    // An item that the host took over stays its own until it is given back itself.
    if (item->report == 0) {
      // Merely hidden, so being visible again is all there is to undo.
      item->owner = 0;
    } else if (restore_items) {
      remote_item_restore(*item, channel);
    }
  });
}

}  // namespace

bool remote_button_modify(sheet_window& window, const host_report& report, int slot, int entry,
                          const remote_item_change& change) {
  remote_menu_item* item = remote_item(window, slot, entry);
  if (item == nullptr || item->separator) return false;
  item->owner = report.channel;

  // Starts from the looks the widget has now, not the saved ones, so an empty field also keeps
  // what an earlier change put there.
  remote_item_looks looks = remote_read_looks(item->widget);
  if (!change.label.empty()) looks.label = change.label;
  if (!change.accelerator.empty()) looks.accelerator = change.accelerator;
  if (!change.accelerator_text.empty()) looks.accelerator_text = change.accelerator_text;
  if (change.mnemonic != NoSymbol) looks.mnemonic = change.mnemonic;
  remote_apply_looks(item->widget, looks);

  // On a second takeover the sheet's callbacks are already off and only the old report must go. On
  // the first, they are removed here, or the sheet's command would run beside the host's.
  if (item->report != 0) {
    host_report_detach(item->widget, item->report);
    host_report_remove(item->report);
  } else {
    for (const XtCallbackRec& own : item->own_callbacks) {
      XtRemoveCallback(item->widget, XmNactivateCallback, own.callback, own.closure);
    }
  }
  item->report = host_report_add(report);
  host_report_attach(item->widget, item->report);
  return true;
}

bool remote_item_restore(remote_menu_item& item, int channel) {
  // A channel that has lost the item to another cannot reset it. The widget's managed state is
  // left alone; give_back and the closing walk manage it before they call this.
  if (item.owner != channel) return false;
  item.owner = 0;
  if (!item.separator) {
    remote_apply_looks(item.widget, item.saved);
    drop_report(item);
  }
  return true;
}

bool remote_button_restore(sheet_window& window, int channel, int slot, int entry) {
  remote_menu_slot* record = remote_slot(window, slot);
  remote_menu_item* item = remote_item(window, slot, entry);
  if (record == nullptr || item == nullptr || entry >= record->count || item->separator)
    return false;
  return remote_item_restore(*item, channel);
}

host_handle remote_menu_modify(sheet_window& window, int channel, int slot, bool hide_items,
                               const std::string& label, KeySym mnemonic) {
  remote_menu_slot* record = remote_slot(window, slot);
  if (record == nullptr || record->cascade == nullptr) return 0;
  // Ownership of the slot is what later lets give_back reset the label for this channel.
  record->owner = channel;
  const xm_string text{label};
  XtVaSetValues(record->cascade, XmNlabelString, text.get(), nullptr);
  if (mnemonic != NoSymbol) XtVaSetValues(record->cascade, XmNmnemonic, mnemonic, nullptr);
  // Without `whole` the menu's own cascade stays in the menu bar, so the host's buttons can be
  // reached.
  if (hide_items) hide(*record, channel, false);
  return host_menu_adopt(channel, record->pulldown, record->cascade);
}

bool remote_menu_restore(sheet_window& window, int channel, int slot) {
  remote_menu_slot* record = remote_slot(window, slot);
  if (record == nullptr) return false;
  // With false, an item the channel took over is shown again but keeps its report and owner.
  give_back(*record, channel, false);
  return true;
}

bool remote_button_state(sheet_window& window, int channel, int slot, int entry, bool shown) {
  remote_menu_item* item = remote_item(window, slot, entry);
  if (item == nullptr) return false;
  if (!shown) {
    set_managed(item->widget, false);
    // Hiding takes the item even from another channel; showing, below, works only for the owner.
    item->owner = channel;
  } else if (item->owner == channel) {
    set_managed(item->widget, true);
    // An item with a report remains the host's after it is shown, until it is restored.
    if (item->report == 0) item->owner = 0;
  }
  return true;
}

bool remote_menu_state(sheet_window& window, int channel, int slot, bool shown) {
  remote_menu_slot* record = remote_slot(window, slot);
  if (record == nullptr) return false;
  if (shown) {
    give_back(*record, channel, true);
  } else {
    hide(*record, channel, true);
  }
  return true;
}

void remote_menus_give_back_channel(int channel) {
  // A nested slot can be visited twice, through its parent and by itself; the second visit finds
  // no owner left to match. Walking built slots only is enough, since a host can change nothing in
  // a menu without a record.
  for (remote_menu_slot* slot : remote_built_slots()) give_back(*slot, channel, true);
  // Entries beyond a slot's count, and items hidden one by one, are given back by number.
  for (remote_menu_slot* slot : remote_built_slots()) {
    for (remote_entry& entry : slot->entries) {
      if (entry.item == nullptr || entry.item->owner != channel) continue;
      if (entry.item->widget != nullptr) XtManageChild(entry.item->widget);
      remote_item_restore(*entry.item, channel);
    }
  }
}

}  // namespace norvu::inline channel
