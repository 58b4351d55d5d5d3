/*
 * Translates file type numbers to a four-character code, a three-character extension and a content
 * class, and back again. A table indexed by type number is built at compile time from a sparse
 * list of named rows, and the lookups all read it. file_type_at and file_type_extension first pass
 * their argument through file_type_number, while fm1870_ and fm1872_ test the raw number against
 * the table's range. The table never changes at run time, so the functions can be called in any
 * order. A small separate lookup names privilege classes.
 */
#include "convlib/file/file_types.h"

#include <array>
#include <cstring>

#include "convlib/file/ud_spec.h"

namespace norvu::inline convlib {

namespace {

// Blanks mean "none": file_type_extension compares with three blanks and fm1870_ looks at the
// first character of the code. The widths matter, since codes are compared and copied as four
// characters.
constexpr file_type_row blank_binary{"    ", "   ", file_class::binary};

// Each row carries its own number, so the list may have gaps: 0, 80 and 105 to 108 are not in it
// and keep the blank row.
struct numbered_row {
  int number;
  file_type_row row;
};

// Rows 5, 6, 15 and 16 are the script sources and compiled scripts, row 9 the interface files.
constexpr numbered_row named_rows[] = {
    {1, {"CKPT", "CKP", file_class::binary}},      {2, {"PART", "PRT", file_class::binary}},
    {3, {"SYMB", "SYM", file_class::binary}},      {4, {"TEXT", "   ", file_class::text}},
    {5, {"USCR", "USC", file_class::binary}},      {6, {"UCSC", "UCS", file_class::binary}},
    {7, {"CUST", "CST", file_class::binary}},      {8, {"USLD", "USD", file_class::binary}},
    {9, {"IFAC", "IFC", file_class::binary}},      {10, {"RES ", "RES", file_class::text}},
    {11, {"MDB ", "MDB", file_class::text}},       {12, {"MSG ", "MSG", file_class::text}},
    {13, {"EXP ", "EXP", file_class::text}},       {14, {"OPT ", "OPT", file_class::text}},
    {15, {"ISCR", "ISC", file_class::binary}},     {16, {"ICSC", "ICS", file_class::binary}},
    {17, {"FLTR", "FLT", file_class::text}},       {18, {"UTD ", "UTD", file_class::text}},
    {19, {"SNP ", "SNP", file_class::binary}},     {20, {"DISP", "DSP", file_class::binary}},
    {21, {"CLF ", "CLF", file_class::binary}},     {22, {"IMAG", "IMG", file_class::binary}},
    {23, {"UTM ", "UTM", file_class::text}},       {24, {"MKP ", "MKP", file_class::text}},
    {25, {"STD ", "STD", file_class::text}},       {26, {"MDF ", "MDF", file_class::binary}},
    {27, {"USCK", "UCK", file_class::binary}},     {28, {"TUR ", "TUR", file_class::text}},
    {29, {"LGCP", "LGP", file_class::binary}},     {30, {"OPGE", "OPG", file_class::binary}},
    {31, {"PTP ", "PTP", file_class::text}},       {32, {"CMP ", "CMP", file_class::text}},
    {33, {"STEP", "STP", file_class::text}},       {34, {"PLT ", "PLT", file_class::text}},
    {35, {"PDS ", "PDS", file_class::text}},       {36, {"TIFF", "TIF", file_class::binary}},
    {37, {"IGS ", "IGS", file_class::text}},       {38, {"ACF ", "ACF", file_class::text}},
    {39, {"C4X ", "C4X", file_class::text}},       {40, {"PLC ", "PLC", file_class::text}},
    {41, {"DXF ", "DXF", file_class::text}},       {42, {"STT ", "STT", file_class::text}},
    {43, {"SAV ", "SAV", file_class::text}},       {44, {"SRA ", "SRA", file_class::text}},
    {45, {"MIC ", "MIC", file_class::binary}},     {46, {"ARI ", "ARI", file_class::text}},
    {47, {"LOG ", "LOG", file_class::text}},       {48, {"CMD ", "CMD", file_class::text}},
    {49, {"CLS ", "CLS", file_class::text}},       {50, {"SEA ", "SEA", file_class::text}},
    {51, {"UAI ", "UAI", file_class::binary}},     {52, {"UAM ", "UAM", file_class::binary}},
    {53, {"DSS ", "DSS", file_class::binary}},     {54, {"CGP ", "CGP", file_class::binary}},
    {55, {"GRS ", "GRS", file_class::text}},       {56, {"TRI ", "TRI", file_class::text}},
    {57, {"MDL ", "MDL", file_class::text}},       {58, {"LPT ", "LPT", file_class::text}},
    {59, {"LSF ", "LSF", file_class::text}},       {60, {"    ", "   ", file_class::text}},
    {61, {"ERR ", "ERR", file_class::text}},       {62, {"OUT ", "OUT", file_class::text}},
    {63, {"MENU", "MEN", file_class::text}},       {64, {"MFL ", "MFL", file_class::text}},
    {65, {"FMT ", "FMT", file_class::binary}},     {66, {"CDF ", "CDF", file_class::text}},
    {67, {"FNT ", "FNT", file_class::text}},       {68, {"MTE ", "MTE", file_class::text}},
    {69, {"ANL ", "ANL", file_class::text}},       {70, {"REQ ", "REQ", file_class::text}},
    {71, {"LIB ", "LIB", file_class::text}},       {72, {"PAB ", "PAB", file_class::binary}},
    {73, {"UT1 ", "UT1", file_class::binary}},     {74, {"BCL ", "BCL", file_class::binary}},
    {75, {"CKPE", "CKE", file_class::binary}},     {76, {"BIN ", "BIN", file_class::binary}},
    {77, {"WIN ", "WIN", file_class::text}},       {78, {"STL ", "STL", file_class::binary}},
    {79, {"TXT ", "TXT", file_class::text}},       {81, {"PPL ", "PPL", file_class::text}},
    {82, {"DEF ", "DEF", file_class::text}},       {83, {"KSM ", "KSM", file_class::text}},
    {84, {"LANG", "LNG", file_class::binary}},     {85, {"PBNF", "BNF", file_class::binary}},
    {86, {"PIXL", "PIX", file_class::binary}},     {87, {"DATA", "DAT", file_class::binary}},
    {88, {"FDF ", "FDF", file_class::text}},       {89, {"PCH ", "PCH", file_class::text}},
    {90, {"NCTV", "NCT", file_class::binary}},     {91, {"FCET", "FCT", file_class::binary}},
    {92, {"NTL ", "NTL", file_class::text}},       {93, {"JOB ", "JOB", file_class::text}},
    {94, {"CGM ", "CGM", file_class::binary}},     {95, {"SBF ", "SBF", file_class::binary}},
    {96, {"ISO ", "ISO", file_class::text}},       {97, {"PFAC", "FAC", file_class::binary}},
    {98, {"UDF ", "UDF", file_class::binary}},     {99, {"CHX ", "CHX", file_class::text}},
    {100, {"DIR ", "   ", file_class::directory}}, {101, {"DLG ", "DLG", file_class::binary}},
    {102, {"MVOL", "   ", file_class::directory}}, {103, {"DVOL", "   ", file_class::directory}},
    {104, {"ODVL", "   ", file_class::directory}}, {109, {"OTVL", "   ", file_class::directory}},
    {110, {"TVOL", "   ", file_class::directory}},
};

// A row's number is its index in the result, so it must not exceed file_type_last; with a repeated
// number the later row would win.
constexpr std::array<file_type_row, file_type_last + 1> build_table() {
  std::array<file_type_row, file_type_last + 1> rows{};
  // Filling has to come before the named rows are placed, or it would wipe them out.
  rows.fill(blank_binary);
  for (const numbered_row& named : named_rows) rows[named.number] = named.row;
  return rows;
}

// Being a compile-time constant, the table is ready even for code that runs during static
// initialisation.
constexpr std::array<file_type_row, file_type_last + 1> file_types = build_table();

}  // namespace

// Never fails: a number outside the table gets row 0, the blank binary row. The reference is to
// static storage and stays valid for the whole run.
const file_type_row& file_type_at(int type) {
  const int row = file_type_number(type);
  if (row < 0 || row > file_type_last) return file_types[0];
  return file_types[row];
}

std::string_view file_type_extension(int type) {
  // Turns the blank placeholder into an empty view, so callers need not know it: type 5 gives
  // "USC", type 4 gives nothing.
  const std::string_view extension = file_type_at(type).extension;
  return extension == "   " ? std::string_view{} : extension;
}

int file_type_of_extension(std::string_view extension) {
  // The extension is expected without its dot; other lengths cannot match a row and give -1.
  if (extension.size() != 3) return -1;
  // The lowest matching row wins, so "TIF" gives 36, and three blanks would give row 0 rather than
  // -1.
  for (int row = 0; row <= file_type_last; ++row) {
    if (spec_same_upper(file_types[row].extension, extension)) return row;
  }
  return -1;
}

// The order of the tests decides the code. Type 10 is a text type and gives "TEXT", not its own
// "RES "; type 80 has a blank binary row and gives "KV  "; type 5 gives its own "USCR".
void fm1870_(const int* type, char* code) {
  std::string_view text;
  if (*type == 0) {
    // The range test must stay ahead of the branches that index the table with the raw number.
    text = "    ";
  } else if (*type < 0 || *type > file_type_last) {
    text = "????";
  } else if (file_types[*type].kind == file_class::text) {
    text = "TEXT";
  } else if (file_types[*type].code[0] == ' ') {
    text = "KV  ";
  } else {
    text = file_types[*type].code;
  }
  // Exactly four characters are written with no terminating zero, so the text chosen above must be
  // four long.
  std::memcpy(code, text.data(), 4);
}

// Tries the codes first, then a four-digit decimal number. It does not undo fm1870_ for each type:
// type 10 becomes "TEXT" there, and "TEXT" comes back as 4.
void fm1871_(const char* code, int* type) {
  // Four characters are read whatever they hold, so `code` needs no terminator but must not be
  // shorter.
  const std::string_view wanted{code, 4};
  for (int row = 0; row <= file_type_last; ++row) {
    // Four blanks match row 0, so a blank code gives type 0 without reaching the digits.
    if (spec_same_upper(file_types[row].code, wanted)) {
      *type = row;
      return;
    }
  }
  int number = 0;
  for (const char c : wanted) {
    // All four characters must be digits: "0036" gives 36, but "36  " gives 0 because of its
    // blanks.
    if (c < '0' || c > '9') {
      *type = 0;
      return;
    }
    // Four digits make at most 9999, so this cannot overflow; a number above file_type_last
    // becomes 0 below.
    number = number * 10 + (c - '0');
  }
  *type = number <= file_type_last ? number : 0;
}

// The class is shifted up by one so that 0 can stand for a number outside the table; a number in
// range, named or not, gives at least 1.
void fm1872_(const int* type, int* kind) {
  if (*type < 0 || *type > file_type_last) {
    *kind = 0;
    return;
  }
  *kind = static_cast<int>(file_types[*type].kind) + 1;
}

// Classes without a name give an empty view, which callers must allow for; the names are literals
// and stay valid.
std::string_view privilege_name(int privilege_class) {
  switch (privilege_class) {
    case 7: return "MANAGER";
    case 8: return "PLOTTER";
    case 12: return "USE_CLI";
    default: return {};
  }
}

}  // namespace norvu::inline convlib
