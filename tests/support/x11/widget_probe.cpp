// Preloaded into the program under test, so that a test can read what the user reads. It changes
// nothing there. Each message on the socket named by NORVU_PROBE_SOCKET is a widget path, and is
// answered once the program has handled every event that the server has for it.
//
// Only when NORVU_PROBE_X_ERROR_AT is set does it act: when the program first shows a text that
// begins so, it makes a request that the server refuses, and waits for the refusal, so that the
// program meets a protocol error at that point.

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <Xm/List.h>
#include <Xm/MessageB.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <dlfcn.h>
#include <sys/socket.h>

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/x11/widget_probe.h"

using namespace norvu;

namespace {

// Value must have exactly the resource's type, because Xt writes that many bytes through the
// pointer. A resource that the widget lacks leaves the zero value.
template <class Value>
Value value_of(Widget widget, const char* resource) {
  Value value{};
  XtVaGetValues(widget, resource, &value, nullptr);
  return value;
}

// Takes ownership of a string allocated by the toolkit; null becomes an empty text.
std::string take(char* text) {
  std::string content = text != nullptr ? text : "";
  XtFree(text);
  return content;
}

std::string text_of(XmString string) {
  char* text = nullptr;
  XmStringGetLtoR(string, XmFONTLIST_DEFAULT_TAG, &text);
  return take(text);
}

std::string string_resource(Widget widget, const char* resource) {
  const auto string = value_of<XmString>(widget, resource);
  const std::string text = text_of(string);
  // Motif hands out a copy of a compound string resource such as a label, so it is freed here.
  XmStringFree(string);
  return text;
}

std::string text_of(Widget widget) {
  const auto number = [&](const char* resource) {
    return std::to_string(value_of<int>(widget, resource));
  };
  if (XmIsText(widget) || XmIsTextField(widget)) return take(XmTextGetString(widget));
  if (XmIsMessageBox(widget)) return string_resource(widget, XmNmessageString);
  // The title still belongs to the shell; it is copied and not freed.
  if (XtIsWMShell(widget)) return value_of<char*>(widget, XmNtitle);
  if (XmIsScrollBar(widget)) {
    return number(XmNvalue) + "+" + number(XmNsliderSize) + " of " + number(XmNminimum) + ".." +
           number(XmNmaximum);
  }
  if (XmIsRowColumn(widget)) {
    // This is the entry chosen last, and its label is the text that the option menu shows.
    Widget choice = value_of<Widget>(widget, XmNmenuHistory);
    return choice != nullptr ? text_of(choice) : "";
  }
  // Whatever matched none of the checks above and is no list is read as a label, which covers
  // buttons and gadgets.
  if (!XmIsList(widget)) return string_resource(widget, XmNlabelString);

  std::string lines;
  // Unlike a label, the item array belongs to the list itself and must not be freed. Each item
  // ends in a newline, so "a" and "b" give two complete lines.
  const auto* items = value_of<XmString*>(widget, XmNitems);
  for (int i = 0; i < value_of<int>(widget, XmNitemCount); ++i) lines += text_of(items[i]) + '\n';
  return lines;
}

/// The bytes allocated and not freed, as the sanitizers' allocator counts them; empty without it.
std::string heap_in_use() {
  using counter = std::size_t();
  // Looked up at run time, so the probe also loads into a program built without a sanitizer; the
  // result, null included, is kept for later calls.
  static auto* const count =
      reinterpret_cast<counter*>(dlsym(RTLD_DEFAULT, "__sanitizer_get_current_allocated_bytes"));
  return count != nullptr ? std::to_string(count()) : "";
}

bool is_visible(Widget widget) {
  // Gadgets are rectangle objects and pass the test; before realization there is no window to ask
  // about.
  if (!XtIsRectObj(widget) || !XtIsRealized(widget)) return false;
  XWindowAttributes attributes;
  XGetWindowAttributes(XtDisplayOfObject(widget), XtWindowOfObject(widget), &attributes);
  // IsViewable also requires every ancestor to be mapped. A gadget is judged by its parent's
  // window, so being managed must be checked as well; shells are exempt because no parent manages
  // them.
  return attributes.map_state == IsViewable && (XtIsShell(widget) || XtIsManaged(widget));
}

// Collects matches depth first. With "saveDialog*OK", widgets above the dialog pass the path down
// unchanged; at saveDialog the first 11 characters are removed and only "OK" is sought below. The
// path is passed by value, so siblings still see it whole.
void find_below(Widget widget, std::string_view path, std::vector<Widget>& found) {
  const std::string_view name = path.substr(0, path.find('*'));
  if (name == XtName(widget)) {
    // The last name has matched; nothing below this widget is searched.
    if (name == path) return found.push_back(widget);
    path.remove_prefix(name.size() + 1);
  }
  if (XtIsComposite(widget)) {
    const CompositePart& part = reinterpret_cast<CompositeWidget>(widget)->composite;
    for (Widget child : std::span{part.children, part.num_children}) find_below(child, path, found);
  }
  if (XtIsWidget(widget)) {
    // Dialog and menu shells hang in a separate popup list, not among the children. Only true
    // widgets have that list, gadgets do not.
    for (Widget popup : std::span{widget->core.popup_list, widget->core.num_popups}) {
      find_below(popup, path, found);
    }
  }
}

Widget find_widget(Display* display, std::string_view path) {
  // Xt's hook object lists the application's top-level shells, so the search needs no root widget
  // from the program.
  Widget hooks = XtHooksOfDisplay(display);
  std::vector<Widget> found;
  for (Widget shell :
       std::span{value_of<Widget*>(hooks, XtNshells), value_of<Cardinal>(hooks, XtNnumShells)}) {
    find_below(shell, path, found);
  }
  for (Widget widget : found) {
    if (is_visible(widget)) return widget;
  }
  // With no visible match the first hidden one is returned, so a test can still ask about it.
  return found.empty() ? nullptr : found.front();
}

test::widget_facts facts_of(Widget widget) {
  test::widget_facts facts{
      .exists = true, .visible = is_visible(widget), .sensitive = XtIsSensitive(widget) != False};
  facts.set = value_of<unsigned char>(widget, XmNset) == XmSET;
  // A hidden widget keeps zeros for its place and its top-level window.
  if (!facts.visible) return facts;

  Display* display = XtDisplayOfObject(widget);
  const bool is_gadget = !XtIsWidget(widget);
  Window child = None;
  // A gadget draws in its parent's window, so its own x and y are the starting point, while a
  // widget starts at 0,0 of its own window. A gadget at 10,5 in a parent at 100,200 on the screen
  // is reported at 110,205.
  XTranslateCoordinates(display, XtWindowOfObject(widget), DefaultRootWindow(display),
                        is_gadget ? widget->core.x : 0, is_gadget ? widget->core.y : 0, &facts.x,
                        &facts.y, &child);
  facts.width = widget->core.width;
  facts.height = widget->core.height;

  Widget shell = widget;
  while (!XtIsShell(shell)) shell = XtParent(shell);
  // A menu's shell bypasses the window manager and counts as no top-level window.
  facts.top_window = XtIsOverrideShell(shell) ? None : XtWindow(shell);
  return facts;
}

void answer(XtPointer client, int* socket, XtInputId*) {
  auto* display = static_cast<Display*>(client);
  // The round trip brings in all events that the server has sent so far. If any are queued, the
  // question stays unread in the socket, so Xt calls this function again later.
  XSync(display, False);
  if (XQLength(display) > 0) return;

  std::string path(test::max_probe_message, '\0');
  const ssize_t length = recv(*socket, path.data(), path.size(), 0);
  // The other end is closed or broken, so the program ends at once, without exit handlers.
  if (length <= 0) std::_Exit(EXIT_FAILURE);
  path.resize(static_cast<std::size_t>(length));

  test::widget_facts facts;
  std::string text;
  if (path == test::heap_question) {
    text = heap_in_use();
  } else if (Widget widget = find_widget(display, path)) {
    facts = facts_of(widget);
    text = text_of(widget);
  }
  // The structure travels as raw bytes, so probe and test must be built with the same layout of
  // widget_facts. When nothing was found it still goes out, with exists false.
  std::string reply{reinterpret_cast<const char*>(&facts), sizeof facts};
  reply += text;
  // Without this flag a test that has gone away would kill the program with SIGPIPE.
  send(*socket, reply.data(), reply.size(), MSG_NOSIGNAL);
}

bool listen_for_questions(XtAppContext context) {
  Display** displays = nullptr;
  Cardinal count = 0;
  XtGetDisplays(context, &displays, &count);
  // The variable must hold the number of a descriptor open in this process, and the program must
  // have opened its display by now.
  XtAppAddInput(context, std::atoi(std::getenv("NORVU_PROBE_SOCKET")),
                reinterpret_cast<XtPointer>(XtInputReadMask), answer, displays[0]);
  XtFree(reinterpret_cast<char*>(displays));
  // Programs started by this one must not load the probe too.
  unsetenv("LD_PRELOAD");
  return true;
}

}  // namespace

void XmTextSetString(Widget widget, char* value) {
  // This definition hides Motif's own, so the real function is fetched from the next library in
  // search order.
  static const auto original =
      reinterpret_cast<decltype(&XmTextSetString)>(dlsym(RTLD_NEXT, "XmTextSetString"));
  static const char* fault_at = std::getenv("NORVU_PROBE_X_ERROR_AT");
  original(widget, value);
  if (fault_at != nullptr && value != nullptr && std::string_view{value}.starts_with(fault_at)) {
    // Cleared before the faulty request, so the error happens once per run.
    fault_at = nullptr;
    // No client has a window with this number.
    constexpr Window nowhere = 1;
    XUnmapWindow(XtDisplay(widget), nowhere);
    XSync(XtDisplay(widget), False);
  }
}

void XtAppNextEvent(XtAppContext context, XEvent* event) {
  // The static initializer runs once, on the first call, and registers the socket before the
  // program first waits for events.
  [[maybe_unused]] static const bool listening = listen_for_questions(context);
  static const auto original =
      reinterpret_cast<decltype(&XtAppNextEvent)>(dlsym(RTLD_NEXT, "XtAppNextEvent"));
  original(context, event);
}
