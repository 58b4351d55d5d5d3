/*
 * Maps a BIFF record type to the short name that the trace prints. The switch looks just at the
 * low byte that xls_kind keeps, so the types of different BIFF versions meet in one case.
 */
#include "files/excel/record_names.h"

namespace norvu::inline files {

// The FONT type 0x0231 is cut to 0x31 and gives "FONT", as a bare 0x0031 would. Each result is a
// view of a string literal, so it stays valid for the whole run and callers need not copy it.
std::string_view xls_record_name(unsigned type) {
  switch (xls_kind(type)) {
    case 0x00: return "DIMENSIONS";
    case 0x01: return "BLANK";
    case 0x03: return "NUMBER";
    case 0x04: return "LABEL";
    case 0x05: return "BOOLERR";
    case 0x06: return "FORMULA";
    case 0x08: return "ROW";
    case 0x09: return "BOF";
    case 0x0A: return "EOF";
    case 0x0B: return "INDEX";
    case 0x0C: return "CALCCOUNT";
    case 0x0D: return "CALCMODE";
    case 0x0F: return "REFMODE";
    case 0x12: return "PROTECT";
    case 0x16: return "EXTCOUNT";
    case 0x17: return "EXTSHEET";
    case 0x18: return "NAME";
    case 0x19: return "WINDOWPROTECT";
    case 0x1D: return "SELECTION";
    case 0x1E: return "FORMAT";
    case 0x23: return "EXTERNNAME";
    case 0x2F: return "FILEPASS";
    case 0x31: return "FONT";
    case 0x3D: return "WINDOW1";
    case 0x3E: return "WINDOW2";
    case 0x40: return "BACKUP";
    case 0x41: return "PANE";
    case 0x42: return "CODEPAGE";
    case 0x43: return "XF";
    case 0x55: return "DEFCOLWIDTH";
    case 0x56: return "BUILTINFMTCOUNT";
    case 0x59: return "XCT";
    case 0x5A: return "CRN";
    case 0x5C: return "WRITEACCESS";
    case 0x5E: return "UNCALCED";
    case 0x7D: return "COLINFO";
    case 0x7E: return "RK";
    case 0x93: return "STYLE";
    case 0x99: return "STANDARDWIDTH";
    case 0xAB: return "GCW";
    default: return "UNK";
  }
}

}  // namespace norvu::inline files
