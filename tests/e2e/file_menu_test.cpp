// New, Open, Save and Exit, and the questions that guard the sheet.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/x_fixture.h"

using namespace norvu;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class FileMenu : public test::x_fixture {
 protected:
  // Types the path into the dialog's text field and presses OK. The dialog must already be up, and
  // what follows, be it a question, an error or the dialog's closing, is left to the caller.
  static void answer(test::norvu_run& norvu, const std::string& dialog, std::string_view path) {
    norvu.fill(dialog + "*Text", path);
    norvu.click(dialog + "*OK");
  }

  // Puts the NV3 header before the records, so empty records still make a valid sheet. It returns
  // the bare name, not the full path, so that the call can stand among the arguments of start and
  // the title can be compared with it.
  std::string write_sheet(std::string_view name, const std::string& records) {
    folder.write(name, "0::NV4.1\n" + records);
    return std::string{name};
  }
};

TEST_F(FileMenu, ExitAsksThenSavesAndTheFileOpensAgain) {
  auto& norvu = start();
  norvu.enter("A1", "5");
  // This number lies one unit in the last place above 0.3, about 5.55e-17 away. Written with too
  // few digits, it would come back as 0.3.
  norvu.enter("A2", "0.30000000000000004");
  norvu.enter("A3", "'//rx");
  norvu.enter("B1", "=A2-0.3");
  norvu.keys("Alt+q");
  EXPECT_EQ(norvu.text("saveOrNot"), "Data has been modified, save changes?");
  // Cancel keeps the program and its changes, so quitting from the menu has to ask again.
  norvu.click("saveOrNot*Cancel");

  norvu.choose({"fileB", "quitB"});
  norvu.click("saveOrNot*OK");
  answer(norvu, "saveDialog", "t.nv3");
  // Status 1 is what a completed exit gives here.
  EXPECT_EQ(norvu.process().exit_status(), 1);
  EXPECT_THAT(folder.read("t.nv3"), StartsWith("0::NV4.1\n"));
  EXPECT_THAT(folder.read("t.nv3"), HasSubstr("\nCn@A1::=5\n"));

  auto& again = start({"t.nv3"});
  EXPECT_EQ(again.title(), "t.nv3");
  EXPECT_EQ(again.address(), "[B1]");
  EXPECT_EQ(again.shown("A3"), "//rx");
  // Scaled up, the tiny difference is about 5.55, so the comparison gives 1. Had A2 been read back
  // as 0.3, it would be 0.
  again.enter("C1", "=(A2-0.3)*1e17>5");
  EXPECT_EQ(again.shown("C1"), "1");
}

TEST_F(FileMenu, TheLongestAccentedLabelComesBackWhole) {
  auto& norvu = start({write_sheet("t.nv3", "")});
  // With the x, 512 characters are typed, but the saved label is expected to close right after the
  // 511 accented ones, so the x is the one dropped.
  const std::string label(511, '\xe9');
  norvu.type(label + "x");
  norvu.keys("Return Ctrl+s Alt+Shift+n Ctrl+o");
  answer(norvu, "openDialog", "t.nv3");
  norvu.keys("Down");
  EXPECT_THAT(norvu.shown("A1"), StartsWith(label.substr(0, 10)));
  // Saving what was just read back puts both the reader and the writer to the test with the full
  // length.
  norvu.keys("Ctrl+s");
  std::string escaped;
  // Each e9 byte is saved as a backslash and its octal digits, 351, so the 511 letters take 2044
  // characters in the file.
  for (std::size_t i = 0; i < label.size(); ++i) escaped += "\\351";
  std::string saved = folder.read("t.nv3");
  // The writer breaks long lines with a backslash, a newline and a space. Taking out these three
  // characters joins the label again; each pass shortens the text, so the loop ends.
  for (std::size_t at; (at = saved.find("\\\n ")) != saved.npos;) saved.erase(at, 3);
  EXPECT_THAT(saved, HasSubstr('"' + escaped + '"'));
}

TEST_F(FileMenu, ViewsAndTitlesAreSavedAndNewDropsThem) {
  const std::string views = "V0@D9:R1,2|C0,0:C8..H20\nV2@B3::B2..D5\n";
  auto& norvu = start({write_sheet("t.nv3", views)});
  // The first view shows C8..H20: six columns, C to H, at 88 pixels each.
  EXPECT_EQ(norvu.widget("dataArea").width, 6 * 88);
  EXPECT_EQ(norvu.text("mainForm_popup"), "t.nv3");
  EXPECT_TRUE(norvu.is_painted_correctly());
  norvu.keys("Ctrl+s");
  EXPECT_EQ(norvu.message(), "sheet saved to t.nv3");
  // The view records must come back character for character, including the second view's.
  EXPECT_THAT(folder.read("t.nv3"), HasSubstr(views));

  // The sheet has just been saved, so closing it asks nothing. The second view's window must go
  // with it.
  norvu.choose({"fileB", "closeB"});
  EXPECT_EQ(norvu.title(), "Untitled");
  EXPECT_EQ(norvu.address(), "[A1]");
  EXPECT_FALSE(norvu.widget("mainForm_popup").exists);
  EXPECT_TRUE(norvu.is_painted_correctly());
}

TEST_F(FileMenu, ARefusedFileChangesNeitherTheSheetNorItsFormat) {
  auto& norvu = start({write_sheet("t.nv3", "Cn@A1::=7\n")});
  norvu.keys("Ctrl+o");
  // The file is NV3, but the dialog is told to read it as NV, which is refused.
  norvu.choose({"openTypeOM*OptionButton", "openNvB"});
  answer(norvu, "openDialog", "t.nv3");
  EXPECT_EQ(norvu.take_error(), "ERROR: Open - file is not valid NV format: t.nv3");

  // Saving without a dialog shows that the refusal left the sheet its name and its NV3 format: the
  // file still begins with the NV3 header and now holds the new formula.
  norvu.enter("A2", "=A1");
  norvu.keys("Ctrl+s");
  EXPECT_THAT(folder.read("t.nv3"), StartsWith("0::NV4.1\n"));
  EXPECT_THAT(folder.read("t.nv3"), HasSubstr("=A1\n"));

  // The %s must appear in the message as it stands, which it would not if the name were used as a
  // format string.
  EXPECT_EQ(start({"absent%s.nv3"}).take_error(),
            "ERROR: Open - can not access file: absent%s.nv3");
}

TEST_F(FileMenu, ADamagedFileIsNotOverwrittenByThePartThatWasRead) {
  // The formula in A2 breaks off after the plus, so reading fails after A1 has already been taken
  // in.
  auto& norvu = start({write_sheet("t.nv3", "Cn@A1::=7\nCf@A2::=1+\nCn@A3::=9\n")});
  EXPECT_THAT(norvu.take_error(), HasSubstr("NV3 file error"));
  EXPECT_EQ(norvu.title(), "Untitled");
  EXPECT_EQ(norvu.shown("A1"), "7");
  // The sheet holds only a part of the file and goes untitled, so saving has to ask for a name
  // instead of writing over t.nv3.
  norvu.keys("Ctrl+s");
  EXPECT_TRUE(norvu.visible("saveDialog"));
}

TEST_F(FileMenu, CellsOffTheSheetAreLeftOutAndTheRestOpens) {
  // Three records lie off the sheet: row 0, column FAO, which is the 4097th, and row 32768. They
  // stand between good ones, so A3 shows that reading goes on past them.
  write_sheet("t.nv3", "Cn@A1::=7\nCn@A0::=1\nCl@FAO1::\"x\"\nCn@B32768::=3\nCn@A3::=9\n");
  auto& norvu = start();
  norvu.keys("Ctrl+o");
  answer(norvu, "openDialog", "t.nv3");
  EXPECT_EQ(norvu.take_error(), "");
  EXPECT_EQ(norvu.title(), "t.nv3");
  EXPECT_EQ(norvu.shown("A1") + norvu.shown("A3"), "79");
}

TEST_F(FileMenu, AFileThatNobodyMayWriteIsNotSavedOver) {
  auto& norvu = start({write_sheet("t.nv3", "Cn@A1::=7\n")});
  // The folder itself stays writable, so a save that put a new file in place of the old one would
  // succeed if it did not heed the file's mode.
  ASSERT_EQ(chmod(folder.path("t.nv3").c_str(), 0444), 0);
  norvu.enter("A2", "8");
  norvu.keys("Ctrl+s");
  EXPECT_EQ(norvu.take_error(), "ERROR: NV3 file error, line 0 - unable to open NV3 file t.nv3");
  EXPECT_EQ(folder.read("t.nv3"), "0::NV4.1\nCn@A1::=7\n");
}

TEST_F(FileMenu, OpenAsksAboutChangesMadeWhileItsDialogWasUp) {
  write_sheet("t.nv3", "Cn@A1::=7\n");
  auto& norvu = start();
  // The sheet is still empty here, so the dialog comes up without a question. The change made
  // afterwards has to be noticed when OK is pressed.
  norvu.keys("Ctrl+o");
  norvu.enter("A1", "mine");
  answer(norvu, "openDialog", "t.nv3");
  EXPECT_FALSE(norvu.visible("openDialog"));
  EXPECT_EQ(norvu.edit_line(), "mine");

  // Help is the button that goes on without saving. It empties the sheet, but t.nv3 is not read
  // until the dialog is answered again below.
  norvu.click("saveOrNot*Help");
  EXPECT_EQ(norvu.edit_line(), "");

  // An entry that is under way ends with the sheet.
  norvu.activate();
  // Typing opens an entry and locks the File menu. If opening the file left that entry alive, the
  // menu would still be insensitive at the end.
  norvu.type("abc");
  answer(norvu, "openDialog", "t.nv3");
  EXPECT_EQ(norvu.edit_line(), "=7");
  EXPECT_TRUE(norvu.widget("fileB").sensitive);
}

TEST_F(FileMenu, SaveAsAsksBeforeItOverwrites) {
  folder.write("old", "precious");
  auto& norvu = start();
  norvu.choose({"fileB", "saveAsB"});
  answer(norvu, "saveDialog", "old");
  EXPECT_EQ(norvu.text("overWrite"), "File Exists, Overwrite?");
  norvu.click("overWrite*Cancel");
  EXPECT_EQ(norvu.message(), "save canceled");
  EXPECT_EQ(folder.read("old"), "precious");

  // The dialog has stayed up with the name in it after the refusal, so OK alone brings the
  // question back.
  norvu.click("saveDialog*OK");
  norvu.click("overWrite*OK");
  EXPECT_FALSE(norvu.visible("saveDialog"));
  EXPECT_EQ(norvu.title(), "old");
  EXPECT_THAT(folder.read("old"), StartsWith("0::NV4.1\n"));
}

TEST_F(FileMenu, SaveAsOffersTheSheetsNameToBeTypedOver) {
  auto& norvu = start({write_sheet("budget.nv3", "Cn@A1::=7\n")});
  norvu.choose({"fileB", "saveAsB"});
  // Nothing is cleared first: the offered name must come up selected, or the typed one would be
  // joined to it. The list of names below would show such a file.
  norvu.type("loan.nv3");
  norvu.keys("Return");
  EXPECT_EQ(norvu.title(), "loan.nv3");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"budget.nv3", "loan.nv3"}));
}

TEST_F(FileMenu, AFolderIsNoPlaceToSaveOrOpen) {
  std::filesystem::create_directory(folder.path("sub"));
  auto& norvu = start();
  norvu.enter("A1", "5");
  norvu.choose({"fileB", "saveAsB"});
  answer(norvu, "saveDialog", "sub");
  EXPECT_EQ(norvu.take_error(), "ERROR: Save - no file specified at end of path name: sub");
  // The folder exists, yet it must be refused as a name before the question about overwriting
  // comes up.
  EXPECT_FALSE(norvu.visible("overWrite"));
  EXPECT_TRUE(norvu.visible("saveDialog"));
  norvu.click("saveDialog*Cancel");

  norvu.keys("Ctrl+o");
  // A1 was entered and not saved, so Ctrl+o asks first; the change is dropped to reach the dialog.
  norvu.click("saveOrNot*Help");
  answer(norvu, "openDialog", "sub");
  EXPECT_EQ(norvu.take_error(), "ERROR: Open - no file specified at end of path name: sub");
}

TEST_F(FileMenu, AFullDiskKeepsTheOldFileAndTheQuestion) {
  auto& norvu = start({write_sheet("t.nv3", "Cn@A1::=7\n")});
  const std::string before = folder.read("t.nv3");
  // A file size limit of 100 bytes on the running program stands in for the full disk. It is set
  // after the start, and the program must outlive the SIGXFSZ signal that a write past the limit
  // raises, so that it can report the error.
  const rlimit tiny{100, 100};
  ASSERT_EQ(prlimit(norvu.process().id(), RLIMIT_FSIZE, &tiny, nullptr), 0);

  norvu.enter("A1", "8");
  norvu.keys("Alt+q");
  norvu.click("saveOrNot*OK");
  EXPECT_THAT(norvu.take_error(), HasSubstr("error occurred while writing NV3 file"));
  EXPECT_EQ(folder.read("t.nv3"), before);
  // No half-written file may stay beside the old one.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"t.nv3"});

  // A failed save must not count as one: the sheet is still modified, so quitting asks again.
  norvu.choose({"fileB", "quitB"});
  EXPECT_TRUE(norvu.visible("saveOrNot"));
}

}  // namespace

// Each format of the four file dialogs lists the files whose names end as that format's do.
TEST_F(FileMenu, EachFormatListsTheFilesOfItsKind) {
  // One file dialog: the File menu's button that opens it, its widget name, the option menu of its
  // formats, and for each format the button with the pattern expected of it.
  struct dialog {
    std::string_view menu_button, name, type_menu;
    std::vector<std::pair<std::string_view, std::string_view>> patterns;
  };
  const dialog dialogs[] = {
      {"openB",
       "openDialog",
       "openTypeOM",
       {{"openNv3B", "*.nv3"},
        {"openNvB", "*.nv"},
        {"openWk3B", "*.wk3"},
        {"openWk1B", "*.wk1"},
        {"openWksB", "*.wks"},
        {"openXlsB", "*.xls"}}},
      {"saveAsB",
       "saveDialog",
       "saveTypeOM",
       {{"saveNv3B", "*.nv3"},
        {"saveWk3B", "*.wk3"},
        {"saveWk1B", "*.wk1"},
        {"saveWksB", "*.wks"},
        {"saveXlsB", "*.xls"}}},
      {"importB",
       "importDialog",
       "importTypeOM",
       {{"importTextB", "*.txt"},
        {"importCellsB", "*.nc3"},
        {"importTsvB", "*.tsv"},
        {"importCsvB", "*.csv"}}},
      {"exportB",
       "exportDialog",
       "exportTypeOM",
       {{"exportTextB", "*.txt"},
        {"exportCellsB", "*.nc3"},
        {"exportTsvB", "*.tsv"},
        {"exportCsvB", "*.csv"},
        {"exportLatexB", "*.tex"},
        {"exportHtmlB", "*.html"}}},
  };
  auto& norvu = start();
  for (const dialog& each : dialogs) {
    norvu.choose({"fileB", std::string{each.menu_button}});
    for (const auto& [button, pattern] : each.patterns) {
      norvu.choose({std::string{each.type_menu} + "*OptionButton", std::string{button}});
      const std::string filter = norvu.text(std::string{each.name} + "*FilterText");
      // The filter begins with the folder, which differs from run to run, so only its end is
      // compared. The slash makes the pattern the whole last part of the path.
      EXPECT_TRUE(filter.ends_with("/" + std::string{pattern})) << button << ": " << filter;
    }
    // The dialog is closed before the next one is opened from the menu.
    norvu.click(std::string{each.name} + "*Cancel");
  }
}
