#include "ui/toolkit/application.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace norvu::inline ui {

namespace {

constexpr int deepest_monochrome = 2;

XtAppContext context = nullptr;
Widget shell = nullptr;

/// data/resources.ad, which the build turns into one string literal.
char fallback_text[] =
#include "fallback_resources.inc"
    ;

/// Cuts the fallback text into the null-terminated array of lines that the toolkit wants.
std::vector<String> fallback_lines() {
  std::vector<String> lines;
  char* const end = std::end(fallback_text) - 1;
  for (char* line = fallback_text; line < end;) {
    char* const line_end = std::find(line, end, '\n');
    *line_end = '\0';
    if (*line != '\0' && *line != '!') lines.push_back(line);
    line = line_end + 1;
  }
  lines.push_back(nullptr);
  return lines;
}

/// The font that every X server has.
constexpr const char* server_font = "fixed";

/// Whether the server has a font for the first entry of a font list.
bool server_has_font(Display* display, std::string_view font_list) {
  const std::string first{font_list.substr(0, font_list.find_first_of(",=:;"))};
  int count = 0;
  char** names = XListFonts(display, first.c_str(), 1, &count);
  if (names != nullptr) XFreeFontNames(names);
  return count > 0;
}

/// A server without the font that the resources ask of every widget gets its own font for them,
/// in place of a toolkit warning for each widget and the toolkit's choice.
void fall_back_to_server_font(Display* display) {
  XrmDatabase database = XtDatabase(display);
  char* type = nullptr;
  XrmValue value{};
  if (!XrmGetResource(database, "norvu.fontList", "Norvu.FontList", &type, &value)) return;
  const std::string_view font_list{static_cast<const char*>(value.addr)};
  if (!server_has_font(display, font_list)) {
    XrmPutStringResource(&database, "*fontList", server_font);
  }
}

}  // namespace

void toolkit_init(int& argc, char** argv) {
  static std::vector<String> lines = fallback_lines();
  shell = XtAppInitialize(&context, application_class, nullptr, 0, &argc, argv, lines.data(),
                          nullptr, 0);
  fall_back_to_server_font(XtDisplay(shell));
}

XtAppContext app_context() {
  return context;
}
Widget top_shell() {
  return shell;
}
Display* top_display() {
  return XtDisplay(shell);
}
Screen* top_screen() {
  return XtScreen(shell);
}

bool screen_is_monochrome() {
  return DefaultDepthOfScreen(top_screen()) <= deepest_monochrome;
}

std::string resource_string(const std::string& name) {
  const char* value = XGetDefault(top_display(), application_class, name.c_str());
  return value != nullptr ? value : "";
}

void ring_bell() {
  XBell(top_display(), 0);
}

}  // namespace norvu::inline ui
