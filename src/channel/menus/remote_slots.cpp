/*
 * Maps the slot and entry numbers that hosts use to the widgets of the sheet's menus. A fixed
 * table names the entries; the first request for a slot builds records for its whole family, the
 * top menu with its nested ones, nested first. Each widget gets one item record, shared by the
 * entries that refer to it, holding the looks and callbacks it had when first met. Those saved
 * values are what remote_items.cpp puts back, so a record must be built before a host changes its
 * widget. The records live until remote_menus_reset.
 */
#include "channel/menus/remote_slots.h"

#include <Xm/RowColumn.h>

#include <map>
#include <memory>
#include <string_view>

#include "channel/connections/hooks.h"
#include "ui/toolkit/xm_string.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

// An entry is written as
//   "newB"      the item of that name in the slot's pull-down
//   "-importB"  the separator after that widget; "+goalB" the one before it
//   ">copy"     the cascade of the nested slot of that menu name
//   "@15:3"     entry 3 of slot 15, the same item
//   ""          a position without an item
struct slot_spec {
  // The menu's name without the "B" of its cascade: "copy" has the cascade "copyB".
  std::string_view name;
  int parent;  ///< the slot whose pull-down holds this one's cascade; -1 for the menu bar
  std::vector<std::string> entries;
  // How many leading entries whole-menu operations reach; the list may be longer, and the rest is
  // then reached by number only.
  int count;
};

// Both ends are included: references(10, 0, 1) gives "@10:0" and "@10:1".
std::vector<std::string> references(int slot, int first, int last) {
  std::vector<std::string> result;
  for (int entry = first; entry <= last; ++entry) {
    result.push_back("@" + std::to_string(slot) + ":" + std::to_string(entry));
  }
  return result;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// A row's position is its slot number and a string's position its entry number, so rows and
// strings cannot be moved or inserted without changing what hosts address, as well as the `parent`
// values and "@" references. The first ten rows must keep the order of top_menu. A reference may
// name only a slot nested in the same top menu, since nothing else is sure to be built by then.
const std::array<slot_spec, remote_slot_count>& slot_specs() {
  static const std::array<slot_spec, remote_slot_count> specs = {{
      {"file",
       -1,
       {"newB", "openB", "importB", "saveB", "saveAsB", "exportB", "printB", "printAsB", "closeB",
        "quitB", "-importB", "-exportB", "-printAsB"},
       13},
      {"edit", -1,
       join({{"undoB", "editCellB", "selectAllB", "selectB", "reselectB", "nrB", "moveB"},
             references(10, 0, 1),
             {"eraseB"},
             references(11, 0, 3),
             references(12, 0, 3),
             {">copy", ">insert", ">delete", "-undoB", "-editCellB", "-reselectB", "-nrB"}}),
       25},
      {"search", -1, {"findB", "findNextB", "findPrevB"}, 3},
      {"view",
       -1,
       {"topB", "bottomB", "gotoB", "setTitlesB", "clearTitlesB", "newViewB", "-gotoB",
        "-clearTitlesB"},
       8},
      {"format", -1,
       join({references(13, 0, 2),
             references(14, 0, 2),
             {"cellFormatB"},
             references(15, 0, 15),
             references(16, 0, 4),
             references(17, 0, 6),
             references(18, 0, 3),
             references(19, 0, 4),
             references(20, 0, 2),
             {"cellColorB", ">columnWidth", ">rowHeight", ">fontFamily", ">fontStyle", ">fontSize",
              ">underline", ">just", ">wrap", "+cellFormatB", "-cellFormatB"},
             references(15, 16, 16),
             references(16, 5, 5),
             references(17, 7, 7),
             {"-underlineB"},
             references(19, 5, 5),
             {"+cellColorB"}}),
       48},
      {"tool", -1,
       join({{"recalcB"},
             references(21, 0, 2),
             {"goalB", "sortB", "extractB", ">protect", "+goalB"}}),
       9},
      {"options",
       -1,
       {"cellDefaultsB", "sheetDefaultsB", "prtPagOptsB", "prtPrtOptsB", "impOptsB", "copyOptsB",
        "recalcOptsB", "highlightOptsB", "qgraphOptsB"},
       9},
      {"graph", -1,
       join({references(22, 0, 12), {"gmEditB", "gmViewB", "gmInsertB", "gmDeleteB", ">newGraph"}}),
       17},
      {"connect",
       -1,
       {"connectAcceptB", "connectRefuseB", "connectLockB", "connectListB", "-connectLockB"},
       5},
      {"help", -1, {"aboutB", "ovB"}, 2},
      {"copy", 1, {"copyFormulaB", "copyValueB"}, 2},
      {"insert", 1, {"insertRowB", "insertColB", "vertPageBreakB", "horPageBreakB"}, 4},
      {"delete", 1, {"deleteRowB", "deleteColB", "deleteVirPageBreakB", "deleteHorPageBreakB"}, 4},
      {"columnWidth", 4, {"columnWidthDefB", "columnWidthSnapB", "columnWidthDialB"}, 3},
      {"rowHeight", 4, {"rowHeightDefB", "rowHeightSnapB", "rowHeightDialB"}, 3},
      {"fontFamily",
       4,
       {"defaultB", "courierB", "timesB", "helveticaB", "souvenirB", "lubalinB", "schoolbookB",
        "avantgardeB", "symbolB", "userFont1B", "userFont2B", "userFont3B", "userFont4B",
        "userFont5B", "userFont6B", "userFont7B", "-defaultB"},
       17},
      {"fontStyle", 4, {"defaultB", "normalB", "boldB", "italicB", "boldItalicB", "-defaultB"}, 6},
      {"fontSize", 4, {"defaultB", "8B", "10B", "12B", "14B", "18B", "24B", "-defaultB"}, 8},
      {"underline", 4, {"underlineDefB", "underlineOffB", "underlineOnB", "underlineDoubleB"}, 4},
      {"just", 4, {"defaultB", "autoB", "rightB", "leftB", "centerB", "-defaultB"}, 6},
      {"wrap", 4, {"wrapDefB", "wrapOffB", "wrapOnB"}, 3},
      {"protect", 5, {"protLevel0B", "protLevel1B", "protLevel2B"}, 3},
      {"newGraph",
       7,
       {"scatB", "lineB", "stacklineB", "barB", "stackbarB", "histB", "pieB", "surfB", "contB",
        "polarB", "hiloB", "controlB", "boxB"},
       13},
  }};
  return specs;
}

std::array<std::unique_ptr<remote_menu_slot>, remote_slot_count> slots;
/// Every item record; entries of two slots may point at one.
std::map<Widget, std::unique_ptr<remote_menu_item>> items;

// Slots 0 to 9 are the menu bar's; a higher number gives null. Callers pass no negative slot.
const menu_record* top_menu(const sheet_window& window, int slot) {
  const window_menus& menus = window.menus;
  const std::array<const menu_record*, 10> by_slot = {
      &menus.file,  &menus.edit,    &menus.search, &menus.view,    &menus.format,
      &menus.tools, &menus.options, &menus.graph,  &menus.connect, &menus.help};
  return slot < std::ssize(by_slot) ? by_slot[static_cast<std::size_t>(slot)] : nullptr;
}

Widget child_named(Widget pulldown, std::string_view name) {
  if (pulldown == nullptr) return nullptr;
  // Xt wants a terminated string, which a view does not promise, hence the copy.
  return XtNameToWidget(pulldown, std::string{name}.c_str());
}

/// The child beside `name`: after it, or before it.
Widget neighbour(Widget pulldown, std::string_view name, int step) {
  if (pulldown == nullptr) return nullptr;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(pulldown, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; ++i) {
    if (XtName(children[i]) != name) continue;
    const long other = static_cast<long>(i) + step;
    // The first child has none before it: index 0 with step -1 gives -1, so the result is null
    // rather than a read outside the list.
    return other >= 0 && other < static_cast<long>(count) ? children[other] : nullptr;
  }
  return nullptr;
}

remote_menu_item* item_for(Widget widget, bool separator) {
  // Keyed by widget, so "@15:3" and entry 3 of slot 15 share one owner, one report and one set of
  // saved looks.
  std::unique_ptr<remote_menu_item>& item = items[widget];
  if (item) return item.get();
  item = std::make_unique<remote_menu_item>();
  item->widget = widget;
  item->separator = separator;
  // A separator has no label or activation to save.
  if (separator) return item.get();
  item->saved = remote_read_looks(widget);
  XtCallbackList list = nullptr;
  XtVaGetValues(widget, XmNactivateCallback, &list, nullptr);
  // The toolkit's list ends with a null callback. Its records are copied, because they are needed
  // again after the callbacks have been removed from the widget.
  for (; list != nullptr && list->callback != nullptr; ++list) item->own_callbacks.push_back(*list);
  return item.get();
}

void fill_entry(remote_menu_slot& record, remote_entry& entry, std::string_view spec) {
  // An entry whose text is empty or whose widget is not found keeps its default state, so the
  // later entries do not shift in number.
  if (spec.empty()) return;
  const char lead = spec.front();
  const std::string_view rest = spec.substr(1);
  if (lead == '@') {
    // For "@15:3", `rest` is "15:3" and the colon is at 1, giving slot 15 and index 3.
    const std::size_t colon = rest.find(':');
    const int slot = std::stoi(std::string{rest.substr(0, colon)});
    const int index = std::stoi(std::string{rest.substr(colon + 1)});
    // The whole entry is copied, item pointer included, so the referenced slot must have been
    // filled before this one.
    entry = slots[static_cast<std::size_t>(slot)]->entries[static_cast<std::size_t>(index)];
  } else if (lead == '>') {
    const auto& specs = slot_specs();
    for (int nested = 0; nested < remote_slot_count; ++nested) {
      const remote_menu_slot* record_of_nested = slots[static_cast<std::size_t>(nested)].get();
      // Slot names are unique in the table, so at most one slot passes. One that is not built, or
      // whose cascade was not found, leaves the entry as it was.
      if (specs[static_cast<std::size_t>(nested)].name != rest || record_of_nested == nullptr ||
          record_of_nested->cascade == nullptr) {
        continue;
      }
      entry.kind = remote_entry_kind::cascade;
      entry.nested_slot = nested;
      entry.item = item_for(slots[static_cast<std::size_t>(nested)]->cascade, false);
    }
  } else if (lead == '-' || lead == '+') {
    // "-importB" looks one child after importB, "+goalB" one child before goalB.
    if (Widget separator = neighbour(record.pulldown, rest, lead == '-' ? 1 : -1)) {
      entry.kind = remote_entry_kind::item;
      entry.item = item_for(separator, true);
    }
  } else if (Widget widget = child_named(record.pulldown, spec)) {
    entry.kind = remote_entry_kind::item;
    entry.item = item_for(widget, false);
  }
}

void build_one(sheet_window& window, int slot) {
  const slot_spec& spec = slot_specs()[static_cast<std::size_t>(slot)];
  auto record = std::make_unique<remote_menu_slot>();
  if (spec.parent < 0) {
    const menu_record* menu = top_menu(window, slot);
    record->pulldown = menu->pulldown;
    record->cascade = menu->cascade;
  } else {
    const remote_menu_slot& parent = *slots[static_cast<std::size_t>(spec.parent)];
    // Slot 10, "copy", is looked up as "copyB" in the pull-down of slot 1. When the cascade is
    // missing, the record is still stored, with no pull-down and thus no widgets, and the slot is
    // not built again.
    record->cascade = child_named(parent.pulldown, std::string{spec.name} + "B");
    if (record->cascade != nullptr) {
      XtVaGetValues(record->cascade, XmNsubMenuId, &record->pulldown, nullptr);
    }
  }
  if (record->cascade != nullptr) {
    // Taken before a host can relabel the menu; give_back writes these values back.
    record->saved_label = get_string_value(record->cascade, XmNlabelString);
    XtVaGetValues(record->cascade, XmNmnemonic, &record->saved_mnemonic, nullptr);
  }
  record->count = spec.count;
  // The reference outlives the move below, since moving a unique_ptr leaves the record where it
  // is.
  remote_menu_slot& built = *record;
  slots[static_cast<std::size_t>(slot)] = std::move(record);
  for (std::size_t entry = 0; entry < spec.entries.size(); ++entry) {
    fill_entry(built, built.entries[entry], spec.entries[entry]);
  }
}

/// The parent's pull-down must exist before its nested ones are looked for, and the nested slots
/// before the parent's entries refer to them.
void build_family(sheet_window& window, int top) {
  const auto& specs = slot_specs();
  auto shell = std::make_unique<remote_menu_slot>();
  const menu_record* menu = top_menu(window, top);
  shell->pulldown = menu->pulldown;
  slots[static_cast<std::size_t>(top)] = std::move(shell);
  for (int nested = 0; nested < remote_slot_count; ++nested) {
    // For top slot 1 this builds 10, 11 and 12, and slot 1 itself follows after the loop.
    if (specs[static_cast<std::size_t>(nested)].parent == top) build_one(window, nested);
  }
  build_one(window, top);
}

}  // namespace

remote_menu_slot* remote_slot(sheet_window& window, int slot) {
  if (slot < 0 || slot >= remote_slot_count) return nullptr;
  // The row of "help" in the table, the one menu that is served when the window has no others.
  constexpr int help_slot = 9;
  if (!window.has_menus() && slot != help_slot) return nullptr;
  // Built once and then kept, whatever window is passed later. Asking for nested slot 12 builds
  // the family of its parent, slot 1, so slots 1, 10 and 11 are there afterwards too.
  if (!slots[static_cast<std::size_t>(slot)]) {
    const int parent = slot_specs()[static_cast<std::size_t>(slot)].parent;
    build_family(window, parent < 0 ? slot : parent);
  }
  return slots[static_cast<std::size_t>(slot)].get();
}

remote_menu_item* remote_item(sheet_window& window, int slot, int entry) {
  remote_menu_slot* record = remote_slot(window, slot);
  // The limit is the size of the array, not the slot's count, so entries beyond the count can
  // still be changed by number.
  if (record == nullptr || entry < 0 || entry >= remote_entry_count) return nullptr;
  const remote_entry& found = record->entries[static_cast<std::size_t>(entry)];
  // A cascade entry also has an item record but gives null here: a nested menu is changed through
  // its own slot number.
  return found.kind == remote_entry_kind::item ? found.item : nullptr;
}

remote_menu_slot* remote_slot_if_built(int slot) {
  // Never builds, so that hiding or giving back a menu can ask for nested slots without a window.
  return slot >= 0 && slot < remote_slot_count ? slots[static_cast<std::size_t>(slot)].get()
                                               : nullptr;
}

std::vector<remote_menu_slot*> remote_built_slots() {
  std::vector<remote_menu_slot*> built;
  for (const auto& slot : slots) {
    if (slot) built.push_back(slot.get());
  }
  return built;
}

void remote_menus_reset() {
  // Slots go first, as their entries point into `items`. Pointers from remote_slot, remote_item
  // and remote_built_slots are dead after this, and the next request reads looks and callbacks
  // afresh from the widgets.
  for (auto& slot : slots) slot.reset();
  items.clear();
}

remote_item_looks remote_read_looks(Widget widget) {
  remote_item_looks looks;
  looks.label = get_string_value(widget, XmNlabelString);
  looks.accelerator_text = get_string_value(widget, XmNacceleratorText);
  char* accelerator = nullptr;
  XtVaGetValues(widget, XmNaccelerator, &accelerator, XmNmnemonic, &looks.mnemonic, nullptr);
  // No accelerator is kept as an empty string, which remote_apply_looks turns back into null.
  if (accelerator != nullptr) looks.accelerator = accelerator;
  return looks;
}

void remote_apply_looks(Widget widget, const remote_item_looks& looks) {
  const xm_string label{looks.label};
  const xm_string accelerator_text{looks.accelerator_text};
  // Writes all four parts, empty ones too. A caller that wants to change just one reads the
  // present looks first, as remote_button_modify does.
  XtVaSetValues(widget, XmNlabelString, label.get(), XmNacceleratorText, accelerator_text.get(),
                XmNaccelerator, looks.accelerator.empty() ? nullptr : looks.accelerator.c_str(),
                XmNmnemonic, looks.mnemonic, nullptr);
}

}  // namespace norvu::inline channel
