// Worksheets of the other formats, opened as a user opens them and as a host does, then saved in
// every format that the program writes and opened again.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "support/foreign_fixtures.h"
#include "support/x11/host_codes.h"
#include "support/x11/test_host.h"
#include "support/x_fixture.h"

using namespace norvu;

namespace {

using namespace test::host_op;

using test::fixture_cell;
using test::host_message;

/// What a host learns of a cell.
struct seen_cell {
  // When false, the other fields keep their defaults, as look returns before filling them.
  bool exists = false;
  std::string input;  ///< GetFormula's text
  unsigned type = 0;  ///< GetVal's: 1 number, 2 string, 3 error
  // Set for type 1 only, as text is for type 2; an error leaves both at their defaults.
  double number = 0;
  std::string text;

  // A formula may give a string too, so the type is not enough: the input must also not begin with
  // an equals sign.
  bool is_label() const { return exists && type == 2 && !input.starts_with('='); }
};

// How one format is reached from both sides: through the dialogs by its buttons and from a host by
// its number. The extension names the files and is the key to known_losses.
struct writable_format {
  std::string extension;
  std::string save_button;
  std::string open_button;
  int host_kind;  ///< of Import and Export; 0 for NorvReadFile and NorvWriteFile
};

// The list is built at the first call and does not change afterwards, so the references that
// format_of hands out stay valid.
const std::vector<writable_format>& writable_formats() {
  static const std::vector<writable_format> all = {{"nv3", "saveNv3B", "openNv3B", 0},
                                                   {"wk1", "saveWk1B", "openWk1B", 1},
                                                   {"wks", "saveWksB", "openWksB", 2},
                                                   {"xls", "saveXlsB", "openXlsB", 8},
                                                   {"wk3", "saveWk3B", "openWk3B", 10}};
  return all;
}

const writable_format& format_of(const std::string& extension) {
  for (const writable_format& format : writable_formats()) {
    if (format.extension == extension) return format;
  }
  // A fixture is looked up here too, so its extension must be one of the listed formats, or the
  // test ends with this exception.
  throw std::invalid_argument{extension};
}

/// Cells that do not yet come back from a format as they should, by the fixture's format and the
/// format saved; each is waiting for a mend of the writer or reader named.
const std::map<std::pair<std::string, std::string>, std::vector<std::string>>& known_losses() {
  // B23 ="say \"hi\"" is written to WK3, whose reader refuses a string that holds a double
  // quote. D18 and D19, references to deleted cells, go to Lotus as ERR and come back as labels.
  static const std::map<std::pair<std::string, std::string>, std::vector<std::string>> all = {
      {{"wks", "wk3"}, {"B23"}},
      {{"wk1", "wk3"}, {"B23"}},
      {{"xls", "wk3"}, {"B23"}},
      {{"xls", "wk1"}, {"D18", "D19"}},
      {{"xls", "wks"}, {"D18", "D19"}}};
  return all;
}

// Both the pair of formats and the cell must be listed. D18 from xls saved as wk1 is excused,
// while the same cell saved as wk3 is not.
bool is_known_loss(const std::string& fixture, const std::string& saved, const std::string& cell) {
  const auto found = known_losses().find({fixture, saved});
  return found != known_losses().end() &&
         std::ranges::find(found->second, cell) != found->second.end();
}

/// Cells whose value changes with the clock, the cursor or chance.
bool is_volatile(const std::string& input) {
  // The name may stand anywhere in the formula, so =@NOW+1 counts as well. The search heeds case
  // and relies on the input giving function names in capitals.
  for (const char* name : {"@RAND", "@NOW", "@TODAY", "@CELLPOINTER"}) {
    if (input.find(name) != input.npos) return true;
  }
  return false;
}

// Runs each test once per fixture. A test places the file, starts the program with a host beside
// it, and compares what the host sees with the fixture's description or with an earlier look. Only
// the described cells are looked at, so a stray extra cell goes unnoticed.
class ForeignFiles : public test::x_fixture,
                     public testing::WithParamInterface<test::foreign_fixture> {
 protected:
  ForeignFiles() : cells_{test::fixture_cells(GetParam().name)} {}

  // Must come before look and look_at_all, which ask through the host made here. The program
  // starts first, since the host needs it to grant a channel; channel 0 is a refusal, and without
  // a channel there is nothing to ask.
  test::norvu_run& start_with_host() {
    test::norvu_run& norvu = start({"-connect", "a"});
    host_ = std::make_unique<test::test_host>(server.name());
    if (host_->connect("host").channel == 0) throw std::runtime_error{"no channel granted"};
    return norvu;
  }

  /// The fixture in the folder, under the name in.<extension>, with its companion.
  std::string place_fixture() {
    const std::string name = "in." + GetParam().extension;
    folder.write(name, test::read_file(test::fixture_path(GetParam().name)));
    // The companion shares the stem of in.wk3 and differs from it only in the extension.
    if (GetParam().extension == "wk3") {
      folder.write("in.fm3", test::read_file(test::fixture_path("functions.fm3")));
    }
    return name;
  }

  static void open_through_dialog(test::norvu_run& norvu, const std::string& name,
                                  const writable_format& format) {
    norvu.activate();
    norvu.keys("Ctrl+o");
    // The question comes up only if the sheet has changes, and Help drops them. So whatever is on
    // the sheet is lost by opening.
    if (norvu.visible("saveOrNot")) norvu.click("saveOrNot*Help");
    norvu.choose({"openTypeOM*OptionButton", format.open_button});
    norvu.fill("openDialog*Text", name);
    norvu.click("openDialog*OK");
  }

  // Does not answer the question about overwriting, so the name must be new to the folder. The
  // test keeps to this by saving once per format.
  static void save_through_dialog(test::norvu_run& norvu, const std::string& name,
                                  const writable_format& format) {
    norvu.choose({"fileB", "saveAsB"});
    norvu.choose({"saveTypeOM*OptionButton", format.save_button});
    norvu.fill("saveDialog*Text", name);
    norvu.click("saveDialog*OK");
  }

  // Asks the host twice, first for the input and then for the value. The reply's byte 12 tells in
  // the first whether the cell exists, and in the second the type of its value, which decides how
  // the rest of the reply is read.
  seen_cell look(const std::string& address) {
    const cell_at at = parse(address);
    seen_cell seen;
    const host_message formula =
        host_->ask(host_message{get_formula}.u16(4, at.row).u16(6, at.col));
    seen.exists = formula.u8(12) != 0;
    if (!seen.exists) return seen;
    seen.input = formula.text_from(2);
    const host_message value = host_->get_val(at.row, at.col);
    seen.type = value.u8(12);
    if (seen.type == 1) seen.number = value.f64(4);
    if (seen.type == 2) seen.text = value.text_from(2);
    return seen;
  }

  std::map<std::string, seen_cell> look_at_all() {
    host_->barrier();
    std::map<std::string, seen_cell> all;
    // Each described cell gets an entry, even one that does not exist on the sheet, so the lookups
    // with at in the comparisons find their key.
    for (const fixture_cell& cell : cells_) all[cell.address] = look(cell.address);
    return all;
  }

  /// The cells that differ from the fixture's description, a line each.
  std::string unlike_description(const std::map<std::string, seen_cell>& seen) const {
    // The differences are gathered into one text instead of being asserted one by one, so a single
    // failed comparison with the empty string lists every wrong cell. Each cell is given only the
    // first reason that applies.
    std::string wrong;
    for (const fixture_cell& cell : cells_) {
      const seen_cell& found = seen.at(cell.address);
      std::string why;
      if (!found.exists) {
        why = " no cell";
      } else if (cell.kind == "label") {
        // A label is held against its plain text, as its input may differ from that; a formula's
        // input must match to the letter.
        if (!found.is_label() || found.text != cell.input) why = " holds " + found.input;
      } else if (found.input != cell.input) {
        why = " input " + found.input;
      } else if (!holds_value(found, cell.value)) {
        why = " value " + (found.type == 1 ? std::to_string(found.number) : found.text);
      }
      if (!why.empty()) wrong += cell.address + " " + cell.input + ":" + why + "\n";
    }
    return wrong;
  }

  /// The cells that have changed since `before`. A formula that the format cannot hold may
  /// have become a label of its text.
  std::string changed(const std::map<std::string, seen_cell>& before,
                      const std::map<std::string, seen_cell>& after,
                      const std::string& saved) const {
    std::string wrong;
    for (const fixture_cell& cell : cells_) {
      const seen_cell& was = before.at(cell.address);
      const seen_cell& is = after.at(cell.address);
      // Volatile cells differ between two looks for no fault of the format, and the known losses
      // are excused for this pair of formats only.
      if (is_volatile(was.input) || is_known_loss(GetParam().extension, saved, cell.address)) {
        continue;
      }
      // Errors compare equal whatever their kind, since they carry neither number nor text here.
      const bool same_value = is.type == was.type && is.text == was.text &&
                              (is.type != 1 || near(is.number, was.number));
      // The formula's own text is not compared, only that a formula stays a formula and its value
      // holds. A cell that exists in neither look is reported too.
      const bool kept =
          is.exists && same_value && is.input.starts_with('=') == was.input.starts_with('=');
      // The label's text must be the whole former formula with its equals sign, while its input,
      // as is_label demands, does not begin with one.
      const bool labelled = was.input.starts_with('=') && is.is_label() && is.text == was.input;
      if (!kept && !labelled) {
        wrong += cell.address + " " + was.input + ": " + is.input + " " +
                 (is.type == 1 ? std::to_string(is.number) : is.text) + "\n";
      }
    }
    return wrong;
  }

  std::vector<fixture_cell> cells_;
  std::unique_ptr<test::test_host> host_;

 private:
  struct cell_at {
    int row;
    int col;
  };
  // Takes a single capital letter for the column, counted from 0, and a row counted from 1: D18
  // gives row 18, column 3. With two letters, as in AA1, stoi would meet a letter and throw.
  static cell_at parse(const std::string& address) {
    return {std::stoi(address.substr(1)), address[0] - 'A'};
  }

  // The tolerance is relative to b, the expected number: for 1000000 it is 0.001. If b is 0, only
  // 0 passes. The equality comes first so that equal infinities pass, whose difference is not a
  // number.
  static bool near(double a, double b) { return a == b || std::abs(a - b) <= 1e-9 * std::abs(b); }

  // An empty value in the description means that the result is not checked. One in quotes calls
  // for a string, and any other is read as a number, so stod throws if it is none.
  static bool holds_value(const seen_cell& found, const std::string& value) {
    if (value.empty()) return true;
    if (value.starts_with('"')) return found.type == 2 && '"' + found.text + '"' == value;
    return found.type == 1 && near(found.number, std::stod(value));
  }
};

TEST_P(ForeignFiles, OpenFromTheMenuAndComeBackFromEveryFormat) {
  const std::string name = place_fixture();
  test::norvu_run& norvu = start_with_host();
  open_through_dialog(norvu, name, format_of(GetParam().extension));
  EXPECT_EQ(norvu.take_error(), "");
  EXPECT_EQ(norvu.title(), name);
  EXPECT_EQ(norvu.input_of("B1"), "=A1+A2");
  EXPECT_EQ(norvu.shown("B1"), "3");
  if (GetParam().extension == "xls") {
    // Excel's FIND counts positions from 1 and @FIND from 0, so the reader starts at 0 and adds 1:
    // the a in abc is at 0, which gives 1.
    EXPECT_EQ(norvu.input_of("D1"), R"(=@FIND("a","abc",0)+1)");
    EXPECT_EQ(norvu.shown("D1"), "1");
    EXPECT_EQ(norvu.input_of("D2"), "=@MATCH(2,A1..A3,1)");
    EXPECT_EQ(norvu.shown("D2"), "2");
  }
  const std::map<std::string, seen_cell> opened = look_at_all();
  EXPECT_EQ(unlike_description(opened), "");

  for (const writable_format& format : writable_formats()) {
    SCOPED_TRACE("saved as " + format.extension);
    const std::string saved = "out." + format.extension;
    save_through_dialog(norvu, saved, format);
    // Saving may complain of what the format cannot hold. The message is taken away here so that
    // the check after opening sees only that step's errors.
    norvu.take_error();
    EXPECT_TRUE(folder.read(saved).size() > 0);
    open_through_dialog(norvu, saved, format);
    EXPECT_EQ(norvu.take_error(), "");
    EXPECT_EQ(changed(opened, look_at_all(), format.extension), "");
    // The next format must be saved from the fixture and not from the copy just read, or the
    // losses of one format would be blamed on another.
    open_through_dialog(norvu, name, format_of(GetParam().extension));
  }
}

TEST_P(ForeignFiles, AHostImportsThemAndReadsBackWhatItExported) {
  const std::string name = place_fixture();
  test::norvu_run& norvu = start_with_host();
  const auto result_of = [&](host_message request) {
    return host_->ask(std::move(request)).u8(12);
  };
  const int kind = format_of(GetParam().extension).host_kind;
  const auto import = [](int kind, const std::string& path) {
    // Row 1 and column 0 are A1 in the numbering that parse uses, so the cells land at the
    // addresses of the description.
    return host_message{import_cells}.u8(4, kind).u16(5, 1).u16(7, 0).text(path);
  };

  // NorvReadFile opens our own files only; a host brings others in with Import.
  EXPECT_EQ(result_of(host_message{norv_read_file}.text(folder.path(name))), 0U);
  // The refusal's error is taken away so that the check at the very end covers only the imports
  // and exports that follow.
  norvu.take_error();
  EXPECT_EQ(result_of(import(kind, folder.path(name))), 1U);
  const std::map<std::string, seen_cell> opened = look_at_all();
  EXPECT_EQ(unlike_description(opened), "");

  for (const writable_format& format : writable_formats()) {
    SCOPED_TRACE("written as " + format.extension);
    const std::string path = folder.path("host." + format.extension);
    if (format.host_kind == 0) {
      EXPECT_EQ(result_of(host_message{norv_write_file}.text(path)), 1U);
    } else {
      // The result is not checked; the comparison after reading the file back decides.
      result_of(host_message{export_cells}.u8(4, format.host_kind).text(path));
    }
    // Without an empty sheet, cells left from before could pass for cells that were read from the
    // file.
    EXPECT_EQ(result_of(host_message{clear_sheet}), 1U);
    if (format.host_kind == 0) {
      EXPECT_EQ(result_of(host_message{norv_read_file}.text(path)), 1U);
    } else {
      result_of(import(format.host_kind, path));
    }
    EXPECT_EQ(changed(opened, look_at_all(), format.extension), "");
    EXPECT_EQ(result_of(host_message{clear_sheet}), 1U);
    // Each round starts from the fixture again, so what one format loses does not reach the next.
    EXPECT_EQ(result_of(import(kind, folder.path(name))), 1U);
  }
  EXPECT_EQ(norvu.take_error(), "");
}

// The extension becomes the test's name, so no two fixtures may share one, and it must hold only
// characters that GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(Formats, ForeignFiles, testing::ValuesIn(test::foreign_fixtures()),
                         [](const auto& info) { return info.param.extension; });

}  // namespace
