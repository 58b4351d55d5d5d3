/*
 * Gives the trace a readable name for a record type, from a table for the worksheet's consecutive
 * types and a switch for the scattered types of the format file.
 */
#include "files/wk3/record_names.h"

#include <array>

namespace norvu::inline files {

namespace {

// Indexed by record type, so the order is part of the meaning: entry 19 is FORMAT and entry 25
// FORMULACELL. A name left out would shift those after it and leave the last one empty, without a
// compile error.
constexpr std::array<std::string_view, wk3_type::last_worksheet_type + 1> worksheet_records = {
    "BOF",          "EOF",         "PASSWORD",      "CALCSET",   "WINDOWSET",   "SHEETCELLPTR",
    "SHEETLAYOUT",  "COLUMNWIDTH", "HIDDENCOLUMN",  "USERRANGE", "SYSTEMRANGE", "ZEROFORCE",
    "SORTKEYDIR",   "FILESEAL",    "DATAFILLNUMS",  "PRINTMAIN", "PRINTSTRING", "GRAPHMAIN",
    "GRAPHSTRING",  "FORMAT",      "ERRCELL",       "NACELL",    "LABELCELL",   "NUMBERCELL",
    "SMALLNUMCELL", "FORMULACELL", "FORMULASTRING", "XFORMAT",   "DTLABELMISC", "DTLABELCELL",
    "GRAPHWINDOW",  "CPA",         "LPLAUTO",       "QUERY",     "HIDDENSHEET"};

}  // namespace

std::string_view wk3_record_name(unsigned type) {
  // The bounds check covers 0 to 34; the gap from 35 to 149 falls through to "UNK".
  if (type < worksheet_records.size()) return worksheet_records[type];
  switch (type) {
    case wk3_type::line_color: return "LINE_COLOR";
    case wk3_type::color_neg: return "COLOR_NEG";
    case wk3_type::shadow_color: return "SHADOW_COLOR";
    case wk3_type::font_face: return "FONT_FACE";
    case wk3_type::font_x_size: return "FONT_XSIZE";
    case wk3_type::font_type: return "FONT_TYPE";
    case wk3_type::font_y_size: return "FONT_YSIZE";
    case wk3_type::view_type: return "VIEW_TYPE";
    case wk3_type::print_settings: return "PRSET_INFO";
    case wk3_type::impress_header: return "IMPRESS_HDR";
    case wk3_type::impress_footer: return "IMPRESS_FTR";
    case wk3_type::style_table: return "STYLE_TBL";
    case wk3_type::sheet_info: return "SHEET_INFO";
    case wk3_type::cluster_preal: return "CLSTR_PREAL";
    case wk3_type::attribute_line: return "ATTR_LINE";
    default: return "UNK";
  }
}

}  // namespace norvu::inline files
