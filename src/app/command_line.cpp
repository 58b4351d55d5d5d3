/*
 * Turns the words of the command line into settings and a single request. options_parse looks up
 * each word in a table whose rows hold the number of values and the function that stores them, so
 * another spelling of an option needs only a row. Settings are written while the words are read,
 * so those stored before a help request or a usage error stay in place. options_print then writes
 * the text that belongs to the request, and nothing for a plain run.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "ui/settings/app_settings.h"
#include "ui/settings/setting_text.h"

namespace norvu::inline app {

namespace {

constexpr std::size_t max_instance_name = 79;

constexpr const char* short_usage = "usage: norv [-help] [options] [file.nv]\n";

constexpr const char* long_usage =
    "\tnorv3 [options] [file.nv3 | file.nv | file.wk1 | file.wks]\n\n"
    "\tOptions:\n\n"
    "\t-rows r\t\t\tdisplay \"r\" rows\n"
    "\t-r r\n\n"
    "\t-cols c\t\t\tdisplay \"c\" columns\n"
    "\t-c c\n\n"
    "\t-size r c\t\tdisplay \"r\" rows and \"c\" columns\n"
    "\t-s r c\n\n"
    "\t-position x y\t\tinitialize upper left corner to \"x,y\"\n"
    "\t-pos x y\n"
    "\t-p x y\n\n"
    "        -connect a|r|l          accept, refuse, or lock connections at startup\n"
    "        -con a|r|l\n\n"
    "        -nvname name\t\tname this instance of Norv\n"
    "        -nvn name\n\n"
    "        -version\t\tdisplay version number\n"
    "        -v\n\n"
    "\t-help\t\t\tdisplay this text and exit\n"
    "\t-h\n\n";

using option_values = std::span<const char* const>;

void set_rows(option_values values, app_resources& settings) {
  settings.rows = integer_setting(values[0]);
}

void set_columns(option_values values, app_resources& settings) {
  settings.columns = integer_setting(values[0]);
}

void set_size(option_values values, app_resources& settings) {
  // Each setter reads the front of its span, so the second value is moved there for the columns:
  // "-size 20 8" gives 20 rows and 8 columns.
  set_rows(values, settings);
  set_columns(values.subspan(1), settings);
}

void set_position(option_values values, app_resources& settings) {
  settings.position_x = integer_setting(values[0]);
  settings.position_y = integer_setting(values[1]);
}

void set_connect(option_values values, app_resources& settings) {
  using enum connect_mode;
  settings.connect =
      letter_setting(values[0], {{"a", accept}, {"l", lock}, {"r", refuse}}, settings.connect);
}

void set_no_menus(option_values, app_resources& settings) {
  settings.menu_active = false;
}

void set_instance_name(option_values values, app_resources& settings) {
  const std::string_view name = values[0];
  // An empty value leaves the name as it was, and a longer one is cut to the limit.
  if (!name.empty()) settings.instance_name = name.substr(0, max_instance_name);
}

// The setters index their values unchecked, so value_count must cover the highest index that
// `apply` reads.
struct command_option {
  std::string_view text;
  std::size_t value_count;
  void (*apply)(option_values, app_resources&);
};

constexpr command_option command_options[] = {
    {"-rows", 1, set_rows},
    {"-r", 1, set_rows},
    {"-cols", 1, set_columns},
    {"-c", 1, set_columns},
    {"-size", 2, set_size},
    {"-s", 2, set_size},
    {"-position", 2, set_position},
    {"-pos", 2, set_position},
    {"-p", 2, set_position},
    {"-connect", 1, set_connect},
    {"-con", 1, set_connect},
    {"-nomenu", 0, set_no_menus},
    {"-nvname", 1, set_instance_name},
    {"-nvn", 1, set_instance_name},
};

}  // namespace

command_line options_parse(std::span<const char* const> words, app_resources& settings) {
  using enum command_line::request;
  std::string file;
  while (!words.empty()) {
    const std::string_view word = words.front();
    words = words.subspan(1);
    if (word == "-help" || word == "-h") return {help, file};
    if (word == "-version" || word == "-v") return {version, file};
    // A file word is also looked up below, matches no row and is passed over there.
    if (!word.starts_with('-')) file = word;

    const auto* option =
        std::find_if(std::begin(command_options), std::end(command_options),
                     [&](const command_option& each) { return each.text == word; });
    // Only the unknown word itself is skipped. A value after it is read as a word of its own, so
    // "-other 5" makes "5" the file.
    if (option == std::end(command_options)) continue;
    // The option has already been taken off, so `words` holds only what follows it. A final "-size
    // 20" leaves one word where two are needed and ends here, before the setter could read past
    // the end.
    if (words.size() < option->value_count) return {usage_error, file};
    option->apply(words, settings);
    words = words.subspan(option->value_count);
  }
  return {run, file};
}

void options_print(command_line::request wanted) {
  using enum command_line::request;
  if (wanted == help) std::fputs(long_usage, stdout);
  if (wanted == version) std::printf(" Version %s\n", program_version);
  if (wanted == usage_error) std::fputs(short_usage, stderr);
}

}  // namespace norvu::inline app
