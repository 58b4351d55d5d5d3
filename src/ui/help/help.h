#pragma once

#include <string_view>

namespace norvu::inline ui {

struct sheet_window;

/// The places in the help file to which the Help buttons lead.
namespace help_topic {
#define HELP_TOPIC(name, text) inline constexpr std::string_view name = text;
#include "ui/help/help_topics.def"
#undef HELP_TOPIC
}  // namespace help_topic

/// Opens the Help dialog at an anchor of the help file. A missing file or anchor is reported.
void help_show_topic(sheet_window& window, std::string_view topic);

void about_show(sheet_window& window);

}  // namespace norvu::inline ui
