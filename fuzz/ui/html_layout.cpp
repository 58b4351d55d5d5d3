// Any text lays out, at any width, into lines that follow each other.

#include "ui/help/html/html_layout.h"

#include <cstdint>
#include <cstdlib>

#include "ui/help/help_topics.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  // A fixed measure keeps the layout independent of fonts: each byte is 7 wide, so at width 1 not
  // even one character fits.
  const auto measure = [](const html_face& face, std::string_view run) {
    return html_extent{7 * static_cast<int>(run.size()), 10 + face.heading, 3};
  };
  for (const int width : {1, 90, 600}) {
    const html_page page = html_layout(text, width, measure, help_topic_of_heading);
    for (std::size_t index = 1; index < page.lines.size(); ++index) {
      const html_line& line = page.lines[index];
      const html_line& above = page.lines[index - 1];
      // Offsets must strictly grow, while tops may touch but not overlap: below a line at 20 with
      // height 13, the next may start at 33 but not at 32.
      if (line.offset <= above.offset || line.top < above.top + above.height()) std::abort();
      if (html_page_y(page, html_page_position(page, line.top)) > line.top) std::abort();
      html_page_link_at(page, html_margin, line.top);
    }
  }
  return 0;
}
