/*
 * Builds a complete set of sheet presets from resources. Small readers each turn one group of
 * resources into a struct or an enum value, and the one public function assembles their results. A
 * text that matches none of the listed choices gives the last argument of its reader call, so a
 * default stands right after the names that override it. Nothing is kept here between calls.
 */
#include "ui/settings/resource_readers.h"

namespace norvu::inline ui {

namespace {

// These are the upper bounds handed to the integer reader for columnWidth, rowHeight and
// whiteSpaceThreshold; the lower bound is 0 for all three.
constexpr int max_column_characters = 25500;
constexpr int max_row_lines = 2000;
constexpr int max_percent = 100;

/// From `stem` followed by "ForegroundIndex" and "BackgroundIndex".
color_pair read_colors(const std::string& stem, color_pair otherwise) {
  // The stem "cell" reads "cellForegroundIndex" and "cellBackgroundIndex". Each half has its own
  // default, so a resource file may set one colour of the pair and leave the other.
  return {resource_index(stem + "ForegroundIndex", otherwise.foreground),
          resource_index(stem + "BackgroundIndex", otherwise.background)};
}

highlight read_highlight(const std::string& stem) {
  // The stem "error" reads "errorHighlight", "errorForegroundIndex" and "errorBackgroundIndex".
  // With none of them set, the highlight is on and shows white on black, the reverse of the
  // default cell colours.
  return {resource_flag(stem + "Highlight", true),
          read_colors(stem, {sheet_color::white, sheet_color::black})};
}

cell_format read_format() {
  using enum cell_format;
  // These names must be compared as whole words, as `word_setting` does: "DD_MMM" is also the
  // beginning of "DD_MMM_YY", so a match by beginning would depend on the order of the list. The
  // separators count as well: "MMM-YY" has a hyphen where "DD_MMM" has an underscore. "FLOAT"
  // stands for the scientific format.
  return resource_word("defaultFormat",
                       {{"FLOAT", scientific},
                        {"FIXED", fixed},
                        {"DOLLARS", dollars},
                        {"COMMA", comma},
                        {"HEX", hex},
                        {"LOGIC", logic},
                        {"DD_MMM_YY", dd_mmm_yy},
                        {"DD_MMM", dd_mmm},
                        {"MMM-YY", mmm_yy},
                        {"MM/DD/YY", mm_dd_yy},
                        {"YY-MM-DD", yy_mm_dd},
                        {"DD.MM.YY", dd_mm_yy},
                        {"HIDDEN", hidden},
                        {"HH:MM:SS", hh_mm_ss},
                        {"PERCENT", percent},
                        {"TEXT", text}},
                       general);
}

cell_attrs read_cell_defaults() {
  // The default size is a size index, not a number of points, hence the conversion of 10 points.
  // The style comes back in a type other than the cell's own enum and is cast below.
  const font_choice font = resource_font("cellFont", {.family = font_families::helvetica,
                                                      .style = font_styles::normal,
                                                      .size = font_size_of_points(10)});
  return {
      .font_family = font.family,
      .font_size = font.size,
      .font_style = static_cast<cell_font_style>(font.style),
      .colors = read_colors("cell", {sheet_color::black, sheet_color::white}),
      .justification = resource_letter("defaultJustification",
                                       {{"c", cell_justification::centre},
                                        {"l", cell_justification::left},
                                        {"r", cell_justification::right}},
                                       cell_justification::automatic),
      .protection = resource_letter("defaultProtection", {{"p", cell_protection::locked}},
                                    cell_protection::unprotected),
      .format = read_format(),
      .places = resource_integer("defaultPlaces", 0, max_places),
      .wrap = resource_flag("defaultWrap", false) ? cell_wrap::on : cell_wrap::off,
      .underline =
          resource_flag("defaultUnderline", false) ? cell_underline::on : cell_underline::off,
  };
}

page_size read_page_size() {
  using enum page_size;
  // "C5/6" is the name for `dl`. A text outside the list, "letter" included, gives letter size.
  return resource_word("pageSize",
                       {{"legal", legal},
                        {"ledger", ledger},
                        {"executive", executive},
                        {"7x9", seven_by_nine},
                        {"35mm", slide_35mm},
                        {"A5", a5},
                        {"A4", a4},
                        {"A3", a3},
                        {"B5", b5},
                        {"B4", b4},
                        {"C6", c6},
                        {"C5", c5},
                        {"C4", c4},
                        {"C7/6", c7_6},
                        {"C5/6", dl},
                        {"other", other}},
                       letter);
}

page_directions read_directions(const std::string& name) {
  using enum page_directions;
  // "both", "horizontal" and "vertical" are told apart by their first letter; another text, such
  // as "none", switches the feature off.
  return resource_letter(name, {{"b", both}, {"h", horizontal}, {"v", vertical}}, off);
}

page_options read_page_options() {
  // Starts from the defaults of `page_options`. Of the members assigned below, only the scale can
  // keep its default: a "pageScale" of 75 replaces it, while 0 or -50 is passed over, because a
  // zero would end up as a divisor.
  page_options page;
  page.size = read_page_size();
  page.orientation = resource_letter("pageOrientation", {{"l", page_orientation::landscape}},
                                     page_orientation::portrait);
  // Sizes and margins are stored as the plain integers of the resources. No conversion to
  // `page.unit` takes place here, so the numbers and the unit must travel together.
  page.custom_height = resource_integer("pageHeight");
  page.custom_width = resource_integer("pageWidth");
  page.top_margin = resource_integer("topMargin");
  page.bottom_margin = resource_integer("bottomMargin");
  page.left_margin = resource_integer("leftMargin");
  page.right_margin = resource_integer("rightMargin");
  // Printing divides by the scale.
  if (const int scale = resource_integer("pageScale"); scale > 0) page.scale = scale;
  page.fit = read_directions("autoShrink");
  page.centring = read_directions("autoCenter");
  page.page_header = resource_flag("pageHeader", true);
  page.page_footer = resource_flag("pageFooter", true);
  page.borders = resource_flag("pageBorders", false);
  page.expand_graph = resource_flag("graphExpand", false);
  // Only "c" and "p" need an entry; "inches" matches neither and so reaches the default.
  page.unit =
      resource_letter("pageUnits", {{"c", length_unit::centimetres}, {"p", length_unit::points}},
                      length_unit::inches);
  return page;
}

print_options read_print_options() {
  // Turns the number back into text so that it can be compared with whole words: 12 becomes "12"
  // and matches, while 120 becomes "120" and does not.
  const auto pitch = [](const char* name) { return std::to_string(resource_integer(name)); };
  print_options print;
  print.destination = resource_letter(
      "printDestination", {{"b", print_destination::both}, {"f", print_destination::file}},
      print_destination::printer);
  print.type =
      resource_letter("printerType", {{"t", printer_type::text}}, printer_type::postscript);
  // 16 selects the pitch of 16.5, since the comparison is made on an integer. Any number but 12
  // and 16, such as 10 or 0, gives 10 characters per inch.
  print.characters_per_inch = word_setting(
      pitch("textCPI"), {{"12", horizontal_pitch::cpi_12}, {"16", horizontal_pitch::cpi_16_5}},
      horizontal_pitch::cpi_10);
  // Only 8 and 12 are recognised; 6 and all other numbers give 6 lines per inch.
  print.lines_per_inch =
      word_setting(pitch("textLPI"), {{"8", vertical_pitch::lpi_8}, {"12", vertical_pitch::lpi_12}},
                   vertical_pitch::lpi_6);
  return print;
}

auto_move read_auto_move() {
  using enum auto_move;
  // The direction is told by its first letter, and a text that names none leaves the cursor where
  // it is.
  return resource_letter("autoMove", {{"d", down}, {"l", left}, {"r", right}, {"u", up}}, off);
}

/// "After" and "With".
template <class Order>
Order read_order(const std::string& name) {
  // Works for an enum that has the enumerators `adjacent`, `ignored` and `byte_order`, as the case
  // and accent orders both do. A text with neither letter gives byte order.
  return resource_letter(name, {{"a", Order::adjacent}, {"w", Order::ignored}}, Order::byte_order);
}

}  // namespace

sheet_presets sheet_presets_read() {
  // The designated initialisers must stay in the order in which the struct declares its members,
  // so a new preset goes in at its declared place. Note that the stem "protect" gives the colours
  // of unprotected cells, by default black on red.
  return {
      .cell_defaults = read_cell_defaults(),
      .unprotected_colors = read_colors("protect", {sheet_color::black, sheet_color::red}),
      .errors = read_highlight("error"),
      .negatives = read_highlight("negative"),
      .constraints = read_highlight("constraint"),
      .column_characters = resource_integer("columnWidth", 0, max_column_characters),
      .row_lines = resource_integer("rowHeight", 0, max_row_lines),
      .grid_lines = resource_flag("gridEnabled", true),
      .grid_color = resource_index("gridColorIndex", sheet_color::red),
      .move_after_entry = read_auto_move(),
      .check_protection = resource_flag("protectionEnabled", false),
      .check_constraints = resource_flag("constraintsEnabled", false),
      .mode = resource_letter("recalcMode", {{"m", recalc_mode::manual}}, recalc_mode::automatic),
      .method = resource_letter("recalcMethod", {{"f", recalc_method::foreground}},
                                recalc_method::as_needed),
      .iteration_limit = resource_integer("iterationLimit", 0, max_iteration_limit),
      .cases = read_order<case_order>("caseOrder"),
      .accents = read_order<accent_order>("accentOrder"),
      .copying = {.formats = resource_flag("copyFormat", true),
                  .fonts = resource_flag("copyFont", true),
                  .colors = resource_flag("copyColor", true),
                  .justification = resource_flag("copyJustification", true)},
      .importing = {.white_space_threshold =
                        resource_integer("whiteSpaceThreshold", 0, max_percent),
                    .one_word_per_cell = resource_flag("oneWordPerColumn", false)},
      .new_graphs = {.vary_markers = resource_flag("autoLineMarkers", false),
                     .vary_line_colors = resource_flag("autoLineColor", false),
                     .vary_line_styles = resource_flag("autoLineStyle", false),
                     .vary_fill_styles = resource_flag("autoFillStyle", false),
                     .vary_fill_colors = resource_flag("autoFillColor", false)},
      .page = read_page_options(),
      .print = read_print_options(),
  };
}

}  // namespace norvu::inline ui
