#pragma once

// The process's one connection to the X server.

#include <X11/Intrinsic.h>

#include <string>

namespace norvu::inline ui {

inline constexpr const char* application_class = "Norvu";

/// Opens the display with the compiled-in fallback resources, and takes the toolkit's own options
/// out of the command line. Ends the program when there is no display.
///
/// It sets no locale, on purpose: texts are Latin-1 bytes, and under a UTF-8 locale Motif would cut
/// them at the first accented letter.
void toolkit_init(int& argc, char** argv);

XtAppContext app_context();

/// The shell made by `toolkit_init`. It is never shown.
Widget top_shell();
Display* top_display();
Screen* top_screen();

/// Whether the screen is too shallow for colours.
bool screen_is_monochrome();

/// An application resource's text; empty when it is missing.
std::string resource_string(const std::string& name);

void ring_bell();

}  // namespace norvu::inline ui
