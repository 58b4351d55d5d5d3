/*
 * Runs the single prompt that a host can put before the user. Showing it records the host's
 * channel and tag; OK, Cancel, Help or an unmap then leads to finish, which clears the channel,
 * takes the dialog down and sends the answer. The channel doubles as the pending flag, so whoever
 * ends the prompt must zero it before unmanaging the dialog. The dialog is made once, under the
 * shell of the window that first asks, and reused.
 */
#include "channel/menus/remote_dialog.h"

#include <Xm/SelectioB.h>
#include <Xm/TextF.h>

#include "channel/connections/host_calls.h"
#include "ui/toolkit/callback.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/xm_string.h"
#include "ui/window/sheet_window.h"

namespace norvu::inline channel {

namespace {

/// The window's prompt, made on first use.
struct remote_prompt {
  Widget dialog = nullptr;
  Widget field = nullptr;
  // Read once from the fresh field, since a prompt without echo overwrites the field's foreground
  // and the next one with echo needs it back.
  Pixel foreground = 0;
  Pixel background = 0;
  /// 0 while no host waits for an answer.
  int channel = 0;
  std::uint32_t tag = 0;
};

remote_prompt prompt;

/// Ends the pending prompt with that answer; the typed text does not stay in the field.
void finish(dialog_answer kind) {
  // Zeroed before the dialog comes down: the unmap callback tests it, and would otherwise answer
  // the same prompt a second time as cancelled.
  const int channel = std::exchange(prompt.channel, 0);
  std::string text;
  if (prompt.field != nullptr) {
    if (kind == dialog_answer::ok) text = take_toolkit_text(XmTextFieldGetString(prompt.field));
    XmTextFieldSetString(prompt.field, const_cast<char*>(""));
  }
  XtUnmanageChild(prompt.dialog);
  if (channel != 0) con_send_dialog_ack(channel, kind, text, prompt.tag);
}

void create(sheet_window& window) {
  prompt.dialog = create_widget(XmCreatePromptDialog, window.widgets.shell, "remoteDialog",
                                {{XmNautoUnmanage, False}});
  prompt.field = XmSelectionBoxGetChild(prompt.dialog, XmDIALOG_TEXT);
  XtVaGetValues(prompt.field, XmNforeground, &prompt.foreground, XmNbackground, &prompt.background,
                nullptr);
  add_callback(prompt.dialog, XmNokCallback, [] { finish(dialog_answer::ok); });
  add_callback(prompt.dialog, XmNcancelCallback, [] { finish(dialog_answer::cancelled); });
  add_callback(prompt.dialog, XmNhelpCallback, [] { finish(dialog_answer::cancelled); });
  // Closed by the window manager, or hidden by New or Open.
  add_callback(prompt.dialog, XmNunmapCallback, [] {
    if (prompt.channel != 0) finish(dialog_answer::cancelled);
  });
}

}  // namespace

int remote_dialog_pending() {
  return prompt.channel;
}

void remote_dialog_show(sheet_window& window, int channel, const remote_question& question) {
  if (remote_dialog_pending() != 0) {
    // The refusal carries the new question's tag; the pending prompt keeps its own channel, tag
    // and text.
    return con_send_dialog_ack(channel, dialog_answer::already_pending, {}, question.tag);
  }
  if (prompt.dialog == nullptr) create(window);
  XtManageChild(prompt.dialog);
  const xm_string label{question.prompt};
  XtVaSetValues(prompt.dialog, XmNselectionLabelString, label.get(), nullptr);
  XtVaSetValues(prompt.field, XmNforeground, question.echo ? prompt.foreground : prompt.background,
                nullptr);
  XmTextFieldSetString(prompt.field, const_cast<char*>(question.answer.c_str()));
  XmTextFieldSetInsertionPosition(prompt.field, XmTextFieldGetLastPosition(prompt.field));
  prompt.channel = channel;
  prompt.tag = question.tag;
  XmProcessTraversal(prompt.field, XmTRAVERSE_CURRENT);
  XmProcessTraversal(prompt.field, XmTRAVERSE_CURRENT);
}

void remote_dialog_close_channel(int channel) {
  if (prompt.channel != channel) return;
  // Cleared first, so that the unmap callback sends nothing to the host that has gone.
  prompt.channel = 0;
  if (prompt.field != nullptr) XmTextFieldSetString(prompt.field, const_cast<char*>(""));
  if (prompt.dialog != nullptr) XtUnmanageChild(prompt.dialog);
}

}  // namespace norvu::inline channel
