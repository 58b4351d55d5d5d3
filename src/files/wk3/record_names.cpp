#include "files/wk3/record_names.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 35> worksheet_records = {
    "BOF",          "EOF",         "PASSWORD",      "CALCSET",   "WINDOWSET",   "SHEETCELLPTR",
    "SHEETLAYOUT",  "COLUMNWIDTH", "HIDDENCOLUMN",  "USERRANGE", "SYSTEMRANGE", "ZEROFORCE",
    "SORTKEYDIR",   "FILESEAL",    "DATAFILLNUMS",  "PRINTMAIN", "PRINTSTRING", "GRAPHMAIN",
    "GRAPHSTRING",  "FORMAT",      "ERRCELL",       "NACELL",    "LABELCELL",   "NUMBERCELL",
    "SMALLNUMCELL", "FORMULACELL", "FORMULASTRING", "XFORMAT",   "DTLABELMISC", "DTLABELCELL",
    "GRAPHWINDOW",  "CPA",         "LPLAUTO",       "QUERY",     "HIDDENSHEET"};

}  // namespace

std::string_view wk3_record_name(unsigned type) {
  if (type < worksheet_records.size()) return worksheet_records[type];
  switch (type) {
    case 150: return "LINE_COLOR";
    case 153: return "COLOR_NEG";
    case 163: return "SHADOW_COLOR";
    case 174: return "FONT_FACE";
    case 175: return "FONT_XSIZE";
    case 176: return "FONT_TYPE";
    case 177: return "FONT_YSIZE";
    case 184: return "VIEW_TYPE";
    case 185: return "PRSET_INFO";
    case 186: return "IMPRESS_HDR";
    case 187: return "IMPRESS_FTR";
    case 188: return "STYLE_TBL";
    case 195: return "SHEET_INFO";
    case 196: return "CLSTR_PREAL";
    case 197: return "ATTR_LINE";
    default: return "UNK";
  }
}
