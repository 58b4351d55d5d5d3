/*
 * Serves the requests with which a host adds its own menus and buttons, takes over the sheet's
 * menus, and asks the user a question. Handlers for host menus find their target by the handles in
 * packet 1, while those for the sheet's menus use a slot, an entry and the request's channel. They
 * unpack the fields and texts, pass them to the menu and dialog functions, and pack the outcome
 * into a MenuAck, a ButtonAck or a plain result. Deletions, labels, sensitivity, accelerators and
 * dialogs send no reply from here.
 */
#include "channel/operations/menu_ops.h"

#include "channel/connections/hooks.h"
#include "channel/menus/host_menus.h"
#include "channel/menus/remote_dialog.h"
#include "channel/menus/remote_items.h"
#include "channel/operations/op_support.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/xm_string.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

/// The longest label, accelerator or accelerator text that ButtonModify takes.
constexpr std::size_t longest_modify_text = 79;

/// ButtonModify's [6].
namespace item_mode {
constexpr int take_over = 0;
constexpr int give_back = 1;
}  // namespace item_mode

/// MenuModify's [5].
namespace menu_mode {
constexpr int take_over_hiding_items = 0;
constexpr int take_over = 1;
constexpr int give_back = 2;
}  // namespace menu_mode

// Packet 1 carries a menu's handle at byte 4 and, where a button is meant, the button's at byte 8.
host_handle handle_at(const con_request& request, std::size_t byte) {
  return request.message.u32(con_at(1, byte));
}

void reply_handle(con_request& request, con_op code, host_handle handle) {
  con_outgoing reply{code};
  reply.put_u32(con_at(1, 4), handle);
  request.reply(reply);
}

// Null when the sheet has no window, so callers test it before they pass the window on by
// reference.
sheet_window* window_of(const con_request& request) {
  return window_of_sheet(request.sheet);
}

// A null widget is let through because the callers hand over the result of a handle lookup
// unchecked.
void set_label(Widget widget, const std::string& label) {
  if (widget == nullptr) return;
  // Must live until XtVaSetValues returns; the Motif label keeps a copy of its own.
  const xm_string text{label};
  XtVaSetValues(widget, XmNlabelString, text.get(), nullptr);
}

// Reads two 32-bit tags that lie side by side: `tags` of 8 reads bytes 8 to 11 and 12 to 15. The
// highest start that fits a 20-byte packet is 12.
host_report report_of(const con_request& request, std::size_t tags) {
  return {request.sheet, request.channel, request.message.u32(con_at(1, tags)),
          request.message.u32(con_at(1, tags + 4))};
}

void show_dialog(con_request& request, bool echo) {
  // The two texts follow one another from packet 2, and the second is found by stepping over the
  // packets of the first.
  const remote_question question{op_nth_text(request.message, 2, 0),
                                 op_nth_text(request.message, 2, 1),
                                 request.message.u32(con_at(1, 5)), echo};
  // Without a window the question is dropped, and the host gets no word of it from here.
  if (sheet_window* window = window_of(request)) {
    remote_dialog_show(*window, request.channel, question);
  }
}

}  // namespace

void con_serve_menu_create(con_request& request) {
  sheet_window* window = window_of(request);
  // The label sits in packet 1 itself, so it can have at most 16 characters. A sheet without a
  // window yields handle 0.
  const host_handle menu = window != nullptr ? host_menu_create(*window, request.channel,
                                                                op_packet_text(request.message, 1))
                                             : 0;
  reply_handle(request, con_op::menu_ack, menu);
}

void con_serve_menu_delete(con_request& request) {
  host_menu_delete(handle_at(request, 4));
}

void con_serve_button_create(con_request& request) {
  const host_handle button = host_button_create(handle_at(request, 4), report_of(request, 8),
                                                op_packet_text(request.message, 2), false);
  reply_handle(request, con_op::button_ack, button);
}

void con_serve_sep_create(con_request& request) {
  // A separator has no label and reports nothing, hence the empty report and text; the last
  // argument is what sets it apart from a button.
  const host_handle separator = host_button_create(handle_at(request, 4), {}, {}, true);
  reply_handle(request, con_op::button_ack, separator);
}

void con_serve_button_delete(con_request& request) {
  host_button_delete(handle_at(request, 4), handle_at(request, 8));
}

void con_serve_button_sensitivity(con_request& request) {
  if (Widget button = host_button_widget(handle_at(request, 4), handle_at(request, 8))) {
    // Any value but 0 makes the button sensitive.
    set_sensitive(button, request.message.u8(con_at(1, 12)) != 0);
  }
}

void con_serve_menu_sensitivity(con_request& request) {
  if (Widget cascade = host_menu_cascade(handle_at(request, 4))) {
    set_sensitive(cascade, request.message.u8(con_at(1, 8)) != 0);
  }
}

void con_serve_button_label(con_request& request) {
  set_label(host_button_widget(handle_at(request, 4), handle_at(request, 8)),
            op_packet_text(request.message, 2));
}

void con_serve_menu_label(con_request& request) {
  set_label(host_menu_cascade(handle_at(request, 4)), op_packet_text(request.message, 2));
}

void con_serve_set_button_accel(con_request& request) {
  Widget button = host_button_widget(handle_at(request, 4), handle_at(request, 8));
  if (button == nullptr) return;
  const auto mnemonic = static_cast<KeySym>(request.message.u32(con_at(1, 12)));
  // The mnemonic stands on its own: it is set even if the accelerator below is left out, and
  // NoSymbol leaves the present one as it is.
  if (mnemonic != NoSymbol) XtVaSetValues(button, XmNmnemonic, mnemonic, nullptr);
  const std::string accelerator = op_nth_text(request.message, 2, 0);
  const std::string accelerator_text = op_nth_text(request.message, 2, 1);
  // The key binding and the text that shows it are set together or not at all, so a menu does not
  // show a key that was not bound with it.
  if (accelerator.empty() || accelerator_text.empty()) return;
  const xm_string shown{accelerator_text};
  XtVaSetValues(button, XmNaccelerator, accelerator.c_str(), XmNacceleratorText, shown.get(),
                nullptr);
}

void con_serve_button_modify(con_request& request) {
  const con_message& message = request.message;
  const int slot = message.u8(con_at(1, 4));
  const int entry = message.u8(con_at(1, 5));
  const int mode = message.u8(con_at(1, 6));
  sheet_window* window = window_of(request);
  // A mode other than the two known ones is sent back as the result: mode 5 answers 5. With a
  // known mode the result is 0 if there is no window.
  int result = mode;
  if (mode == item_mode::take_over || mode == item_mode::give_back) {
    result = 0;
    if (window != nullptr && mode == item_mode::take_over) {
      // Overlong texts are shortened, not refused: of 90 characters the first 79 are kept. An
      // empty text stays empty.
      const auto cut = [&](int skip) {
        return op_nth_text(message, 2, skip).substr(0, longest_modify_text);
      };
      // The mnemonic takes bytes 7 to 10 of packet 1, and the tags read by report_of follow at 11
      // to 14 and 15 to 18. Moving one field means moving the next.
      const remote_item_change change{cut(0), cut(1), cut(2),
                                      static_cast<KeySym>(message.u32(con_at(1, 7)))};
      result = remote_button_modify(*window, report_of(request, 11), slot, entry, change);
    } else if (window != nullptr) {
      result = remote_button_restore(*window, request.channel, slot, entry);
    }
  }
  con_reply_result(request, static_cast<std::uint8_t>(result));
}

void con_serve_menu_modify(con_request& request) {
  const con_message& message = request.message;
  const int slot = message.u8(con_at(1, 4));
  const int mode = message.u8(con_at(1, 5));
  sheet_window* window = window_of(request);
  host_handle answer = 0;
  // Both take-over modes share one call and differ only in the flag for hiding the items.
  if (window != nullptr &&
      (mode == menu_mode::take_over_hiding_items || mode == menu_mode::take_over)) {
    answer = remote_menu_modify(
        *window, request.channel, slot, mode == menu_mode::take_over_hiding_items,
        op_packet_text(message, 2), static_cast<KeySym>(message.u32(con_at(1, 6))));
  } else if (window != nullptr && mode == menu_mode::give_back) {
    // MenuAck has a handle field, but after giving a menu back it holds just 1 or 0. An unknown
    // mode also answers 0, unlike ButtonModify, which returns the mode.
    answer = remote_menu_restore(*window, request.channel, slot) ? 1 : 0;
  }
  reply_handle(request, con_op::menu_ack, answer);
}

void con_serve_button_state(con_request& request) {
  const con_message& message = request.message;
  sheet_window* window = window_of(request);
  // The test for a window comes first because the call dereferences it; without one the answer is
  // 0.
  const bool done = window != nullptr &&
                    remote_button_state(*window, request.channel, message.u8(con_at(1, 4)),
                                        message.u8(con_at(1, 5)), message.u8(con_at(1, 6)) != 0);
  con_reply_result(request, done ? 1 : 0);
}

void con_serve_menu_state(con_request& request) {
  const con_message& message = request.message;
  sheet_window* window = window_of(request);
  const bool done =
      window != nullptr && remote_menu_state(*window, request.channel, message.u8(con_at(1, 4)),
                                             message.u8(con_at(1, 5)) != 0);
  con_reply_result(request, done ? 1 : 0);
}

void con_serve_remote_dialog(con_request& request) {
  show_dialog(request, true);
}

void con_serve_rem_dialog_ne(con_request& request) {
  show_dialog(request, false);
}

// Undoes what a channel did to the sheet's menus and closes its dialog. It works by channel number
// alone, so it needs no request and sends no reply.
void remote_menus_restore_channel(int channel) {
  remote_menus_give_back_channel(channel);
  remote_dialog_close_channel(channel);
}

}  // namespace norvu::inline channel
