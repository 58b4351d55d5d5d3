#include "ui/toolkit/application.h"

#include <algorithm>
#include <vector>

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

}  // namespace

void toolkit_init(int& argc, char** argv) {
  static std::vector<String> lines = fallback_lines();
  shell = XtAppInitialize(&context, application_class, nullptr, 0, &argc, argv, lines.data(),
                          nullptr, 0);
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
