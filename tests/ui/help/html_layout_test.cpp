#include "ui/help/html/html_layout.h"

#include <gtest/gtest.h>

#include "ui/help/help_topics.h"

using namespace norvu;

namespace {

// Round sizes let a pixel coordinate, less the margin, be divided back into a column or a row.
constexpr int pitch = 10;
constexpr int line_height = 10;

/// Lays out for a canvas that has room for `columns` characters.
html_page lay_out(std::string_view text, int columns = 20) {
  // The two heights, 8 and 2, must add up to the line height, or the rows that the tests work out
  // would drift.
  const auto measure = [](const html_face&, std::string_view run) {
    return html_extent{pitch * static_cast<int>(run.size()), line_height - 2, 2};
  };
  return html_layout(text, columns * pitch + 2 * html_margin, measure, help_topic_of_heading);
}

/// The page as a typewriter would show it, with "|" between the lines and "*" for a bullet.
std::string typed(const html_page& page) {
  std::string out;
  int row = 0;
  for (const html_line& line : page.lines) {
    if (line.runs.empty()) continue;
    // The row carries over from line to line, so a line that starts two rows further down gets two
    // bars, the second standing for a blank row.
    for (; row < (line.top - html_margin) / line_height; ++row) out += '|';
    std::string text = line.bullet_x ? "*" : "";
    for (const html_run& run : line.runs) {
      // Padding up to the run's column shows indents and gaps: a bullet and a run at column 2 give
      // "* a".
      text.resize((run.x - html_margin) / pitch, ' ');
      text += run.text;
    }
    // For a line of blanks alone the search gives npos, and adding 1 makes it 0, so the whole line
    // goes.
    out += text.erase(text.find_last_not_of(' ') + 1);
  }
  return out;
}

TEST(HtmlLayout, SetsTextAsTheTagsSay) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  one \n two <b> three</b>", "one two three"},
      {"Stop. Go.  On, <i>now!</i> x", "Stop.  Go.  On,|now!  x"},
      {"the quick brown fox jumps over", "the quick brown fox|jumps over"},
      {"a twenty-four-letters-long b", "a|twenty-four-letters-long|b"},
      {"a<br>b<p>c<p><p>d", "a|b||c||d"},
      {"a<H2>Title</h2>b", "a||Title||b"},
      {"<pre>a   b that runs past the edge\n\n\tc</pre>d", "a   b that runs past the edge|| c|d"},
      {"&lt;B&GT;&#65;&#0;&#300;&xyz;&amp", "<B>A#300;xyz;amp"},
      {"a<!-- <p> > -- >b<unknown x=1>c", "abc"},
      {"<ul><li>a<li>b</ul>c", "* a||* b||c"},
      {"<ul compact plain><li>a<li>b</ul>", "  a|  b"},
      {"<ol compact><li>a<ol><li>b</ol><li>c</ol>", " 1. a||   1. b|| 2. c"},
      {"<dl><dt>a<dd>b<dt>c</dl>", "a|  b|c"},
      {"<dl exploded compact><dt>a <dd>b<dt>c</dl>", "a b||c"},
      {"<blockquote>a</blockquote>b", "  a||b"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(typed(lay_out(html)), expected) << html;
}

TEST(HtmlLayout, StylesNest) {
  // The end tag "s" closes "strike" without a warning, as both name one element.
  const html_page page = lay_out("<h3><tt>a<var>b</var></tt></h3><u><strike>c</s></u>");
  EXPECT_EQ(page.lines.at(1).runs.at(0).style.face, (html_face{3, true, false, false}));
  EXPECT_EQ(page.lines.at(1).runs.at(1).style.face, (html_face{3, true, true, true}));
  EXPECT_EQ(page.lines.at(2).runs.at(0).style, (html_style{{}, true, true, {}}));
  EXPECT_TRUE(page.warnings.empty());
}

TEST(HtmlLayout, GetsThroughBrokenText) {
  std::string deep;
  for (int level = 0; level < 40; ++level) deep += "<blockquote>";
  // Each level indents by two columns, so 40 of them give 80 blanks, far past the 20 columns of
  // the canvas, and the text is still set.
  EXPECT_EQ(typed(lay_out(deep + "<b>a</b>")), std::string(80, ' ') + "a");
  for (const char* html : {"a<!-- b", "a<b", "a<a href=\"b", "a<", "a&"}) {
    EXPECT_EQ(typed(lay_out(html)), "a") << html;
  }

  // The stray end tag breaks no line. Elements left open are reported from the innermost outwards.
  const html_page page = lay_out("<b>a</p>b<strike>");
  EXPECT_EQ(typed(page), "ab");
  EXPECT_EQ(page.warnings, (std::vector<std::string>{"Warning -- end (p) found without beginning",
                                                     "Warning -- unterminated HTML element (s)",
                                                     "Warning -- unterminated HTML element (b)"}));
}

TEST(HtmlLayout, AWrappedLinkAnswersOnBothLinesButNotBetween) {
  const html_page page = lay_out("0123456789 <a href=\"#to\">link that wraps</a> on");
  const auto link_at = [&](int column, int row) {
    return html_page_link_at(page, html_margin + column * pitch + 1,
                             html_margin + row * line_height + 1);
  };
  // The link covers columns 11 to 14 of the first row and 0 to 9 of the second. One box around
  // both parts would wrongly answer at the last two points below.
  ASSERT_EQ(typed(page), "0123456789 link|that wraps on");
  EXPECT_EQ(link_at(12, 0), "#to");
  EXPECT_EQ(link_at(2, 1), "#to");
  EXPECT_EQ(link_at(2, 0), "");
  EXPECT_EQ(link_at(12, 1), "");
}

TEST(HtmlLayout, APositionNamesTheSameTextAtEveryWidth) {
  const std::string_view text = "aaaa bbbb cccc dddd eeee ffff";
  // Ten columns hold two words a line, so the second row starts at "cccc"; five columns hold one,
  // which puts it in the third row.
  const std::size_t position = html_page_position(lay_out(text, 10), html_margin + line_height);
  EXPECT_EQ(text.substr(position, 4), "cccc");
  EXPECT_EQ(html_page_y(lay_out(text, 5), position), html_margin + 2 * line_height);
  EXPECT_EQ(html_page_y(lay_out(text, 5), 0), 0);
}

TEST(HelpTopics, ComeFromSecondAndThirdLevelHeadings) {
  const html_page page =
      lay_out("<h1>No</h1><h2> One\n <b>two</b></h2><h3>Sub</H3><a name=x></a><h2>One two</h2>");
  // A first-level heading makes no anchor, a third-level one has four blanks before its name, and
  // case does not matter.
  EXPECT_EQ(html_page_anchor(page, "No"), std::nullopt);
  EXPECT_EQ(html_page_anchor(page, "ONE TWO"), html_margin + 2 * line_height);
  EXPECT_EQ(html_page_anchor(page, "    Sub"), html_margin + 4 * line_height);
  EXPECT_EQ(html_page_anchor(page, "X"), html_margin + 6 * line_height);

  std::vector<std::string> topics;
  for (const html_anchor& anchor : page.anchors) help_topics_add(topics, anchor.name);
  // The second "One two" heading adds no topic.
  EXPECT_EQ(topics, (std::vector<std::string>{"One two", "    Sub", "x"}));
}

TEST(HelpHistory, KeepsTheLast32DistinctPositions) {
  help_history history;
  // These are 33 positions, each remembered twice. The repeats take no room, and 0, the oldest, is
  // dropped.
  for (std::size_t position = 0; position <= 32; ++position) {
    history.remember(position);
    history.remember(position);
  }
  for (std::size_t position = 32; position > 0; --position) EXPECT_EQ(history.back(), position);
  EXPECT_EQ(history.back(), std::nullopt);
}

}  // namespace
