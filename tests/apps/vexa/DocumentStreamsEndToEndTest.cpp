// Where the document comes from and goes to: standard input and output, -o, --in-place,
// and the refusal to overwrite a drawing unasked.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// The refusal tests compare the file with this text byte for byte. The outlines measure 2 x (40 +
// 30) = 140 mm and 2 x (10 + 20) = 60 mm.
const std::string kBoxes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <rect id="R" x="10" y="10" width="40" height="30"/>
  <rect id="M" x="100" y="50" width="10" height="20"/>
</svg>
)";

// Lies in the source tree, so the tests read it and send every result elsewhere.
const std::string kSample = std::string(VEXA_SOURCE_DIR) + "/examples/sign.svg";

// Gives each test its own folder holding the drawing. Members are initialised in the order they
// are declared, so folder has to stay above drawing, whose initialiser writes into it.
class DocumentStreams : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("boxes.svg", kBoxes);

  // Lists regular files directly in the folder, skipping subdirectories. The order of a directory
  // iterator is unspecified, so a comparison with more than one name would need sorting first.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(DocumentStreams, APipedDocumentComesOutAsTheFileWouldBeWritten) {
  // cat sign.svg | vexa bbox - --select logo -o - > out.svg
  const std::string sign = TVexaFolder::Read(kSample);
  const TProgramRun piped = folder.VexaReading(sign, {"bbox", "-", "--select", "logo", "-o", "-"});
  ASSERT_EQ(piped.ExitStatus, 0) << piped.Err;
  EXPECT_EQ(piped.Err, "");
  // An ASSERT, because the file written here is the reference for the piped output.
  ASSERT_EQ(folder.Vexa({"bbox", kSample, "--select", "logo", "-o", folder.File("out.svg")}).ExitStatus, 0);
  EXPECT_EQ(piped.Out, TVexaFolder::Read(folder.File("out.svg")));
  // Without this, two runs that both passed the drawing through untouched would count as equal.
  EXPECT_NE(piped.Out, sign) << "the box was added";
}

TEST_F(DocumentStreams, WhileTheDocumentTakesStandardOutputTheWindowsGoToStandardError) {
  // The align window stays open and is printed at the end.
  const std::vector<std::string> align{"align", "-", "--select", "R,M", "--click", "T_PanelSB13"};
  // The second case gives no output option at all: a changed document that came from standard
  // input goes to standard output by default.
  const struct {
    const char* what;
    std::vector<std::string> output;
  } cases[] = {
      {"-o -", {"-o", "-"}},
      {"a changed document from standard input", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = align;
    arguments.insert(arguments.end(), c.output.begin(), c.output.end());
    const TProgramRun run = folder.VexaReading(kBoxes, arguments);
    EXPECT_EQ(run.ExitStatus, 0) << c.what << ": " << run.Err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // nothing may precede the document.
    EXPECT_EQ(run.Out.rfind("<svg ", 0), 0u) << c.what << ": " << run.Out;
    // A window heading in this stream would end up inside the SVG that the next program reads.
    EXPECT_EQ(run.Out.find("== "), std::string::npos) << c.what;
    EXPECT_EQ(run.Err.rfind("== TAlignFm \"Vexa\"\n", 0), 0u) << c.what << ": " << run.Err;
  }
}

TEST_F(DocumentStreams, ADocumentFromStandardInputIsWrittenOnlyWhereItShouldGo) {
  // Unchanged and without -o: nothing is written, and the window goes to standard output.
  const TProgramRun measured = folder.VexaReading(kBoxes, {"length", "-", "--decimal", "."});
  EXPECT_EQ(measured.ExitStatus, 0) << measured.Err;
  EXPECT_EQ(measured.Out.rfind("== TeLengthFm \"Vexa\"\n", 0), 0u) << measured.Out;
  // Both perimeters together: 140 + 60 = 200 mm.
  EXPECT_NE(measured.Out.find("\nVexaNumericEdit1: 200.0000\n"), std::string::npos) << measured.Out;
  EXPECT_EQ(measured.Out.find("<svg"), std::string::npos);

  // Changed, with -o FILE: the file gets it, standard output keeps the windows.
  const TProgramRun aligned = folder.VexaReading(
      kBoxes, {"align", "-", "--select", "R,M", "--click", "T_PanelSB13", "-o", folder.File("o.svg")});
  EXPECT_EQ(aligned.ExitStatus, 0) << aligned.Err;
  EXPECT_EQ(aligned.Out.rfind("== TAlignFm \"Vexa\"\n", 0), 0u) << aligned.Out;
  // Checks just that a document arrived; the streams are the subject here, not the alignment.
  EXPECT_NE(TVexaFolder::Read(folder.File("o.svg")).find("<svg "), std::string::npos);
}

TEST_F(DocumentStreams, StandardInputThatIsNoDrawingExitsWithOne) {
  // Empty input, text that is not XML, and well-formed XML whose root is not an svg element.
  for (const std::string input : {"", "this is no drawing", "<html><body/></html>"}) {
    const TProgramRun run = folder.VexaReading(input, {"length", "-"});
    EXPECT_EQ(run.ExitStatus, 1) << input;
    // Only the start of the message is compared, so the reason after the colon may differ between
    // the inputs.
    EXPECT_EQ(run.Err.rfind("vexa: cannot read standard input: ", 0), 0u) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
}

TEST_F(DocumentStreams, AChangedFileIsNotOverwrittenWithoutOutputOrInPlace) {
  // Taken after the fixture wrote the drawing. Comparing times also catches a rewrite with
  // identical bytes, which comparing the text would miss.
  const auto before = std::filesystem::last_write_time(drawing);
  // Each command changes the document in memory, which is what triggers the refusal; one that only
  // measures would exit with 0.
  const std::vector<std::vector<std::string>> commands{
      {"weeding", drawing},
      {"grid", drawing, "--set", "GC=1"},
      {"bbox", drawing, "--select", "R"},
  };
  for (const std::vector<std::string>& arguments : commands) {
    const TProgramRun run = folder.Vexa(arguments);
    // Status 2 marks a command line that needs correcting, unlike the 1 for input that cannot be
    // read.
    EXPECT_EQ(run.ExitStatus, 2) << arguments[0];
    EXPECT_EQ(run.Err, "vexa: " + arguments[0] + " changed the document; give -o FILE to write it, or --in-place to "
                                                 "save over " + drawing + "\n");
    EXPECT_EQ(TVexaFolder::Read(drawing), kBoxes) << arguments[0];
    EXPECT_EQ(std::filesystem::last_write_time(drawing), before) << arguments[0];
    // The refused run must not leave its result under another name either.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"boxes.svg"}) << arguments[0];
  }
}

TEST_F(DocumentStreams, InPlaceSavesOverTheDocument) {
  const TProgramRun run = folder.Vexa({"weeding", drawing, "--set", "LC=1", "--in-place"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  const std::string written = TVexaFolder::Read(drawing);
  EXPECT_NE(written, kBoxes);
  // The original rectangle has to survive next to whatever the command added, so a file that
  // merely differs is not enough.
  EXPECT_NE(written.find("id=\"R\""), std::string::npos);
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"boxes.svg"}) << "no temporary file stays behind";
}

}  // namespace
}  // namespace vexa::testing
