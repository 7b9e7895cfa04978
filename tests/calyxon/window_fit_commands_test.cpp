// Menu commands chosen while a fit runs, at one of its processing points: those that replace
// the design (Reset, Load Project, Load Target / Source Mic File) end the fit first, so that it
// writes nothing into the new design; a cancelled file dialog and an Upload leave the fit to
// its usual end.
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "WindowFitFixture.h"
#include "tests/calyxon/DownloadTables.h"
#include "tests/calyxon/FileText.h"

namespace calyxon {
namespace {

using testing::ReadBytes;

class CommandDuringFit : public WindowFit {
 protected:
  CommandDuringFit() : useClock_(clock_) {
    form->StatusShown = [this](const QString& text) { statusTexts.push_back(text.toStdString()); };
  }

  // Starts a Normal fit and performs command at its first processing point in band 5, as the
  // operator would then; false when the fit never got there.
  bool FitWith(const std::function<void()>& command) {
    bool done = false;
    EveryTurn operatorAct([&] {
      if (done || !form->FitRunning() || form->Edit5->text() != "6") return;
      done = true;
      command();
    });
    EXPECT_TRUE(Menu("Tool>Calibration>Start>Normal")) << last_menu_error.toStdString();
    EXPECT_FALSE(form->FitRunning());
    return done;
  }

  // What the operator reads of the fit: band number, best values, progress, "Done", status.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const forms::Edit* edit : {form->Edit5, form->Edit2, form->Edit3, form->Edit4})
      shown.push_back(edit->text().toStdString());
    shown.push_back(std::to_string(form->ProgressBar1->position()));
    shown.push_back(form->Label1->caption().toStdString());
    shown.push_back(form->StatusBar1->simpleText().toStdString());
    return shown;
  }

  void SaveProjectAs(const std::string& path) {
    dialogs.choose(QString::fromStdString(path));
    ASSERT_TRUE(Menu("File>Save Project")) << last_menu_error.toStdString();
  }

  void ExpectDoneOnce() {
    EXPECT_EQ(form->Label1->caption(), "Done");
    EXPECT_EQ(form->StatusBar1->simpleText(), " Calibration Done !!");
    EXPECT_EQ(BeepLog::beeps(), (std::vector<std::pair<unsigned, unsigned>>{{1000, 1000}}));
  }

  SteppingClock clock_;
  platform::ScopedClock useClock_;
  std::vector<std::string> statusTexts;  // every status text shown, in order
  QTemporaryDir folder;
};

TEST_F(CommandDuringFit, ACommandThatReplacesTheDesignEndsTheFitWhichWritesNothingAfterIt) {
  const std::string tilt = (folder.path() + "/tilt.prj").toStdString();
  LoadFixtures("tilt_target.dat", "tilt_source.dat");
  SaveProjectAs(tilt);
  const std::string missing = (folder.path() + "/missing").toStdString();
  const struct {
    const char* name;
    const char* menu;
    std::string file;             // the dialog's answer; none for Reset
    std::int16_t band;            // the next band to fit, as the command leaves it
    const char *target, *source;  // the file names shown once the command is done
    bool fails;
  } rows[] = {
      {"Reset", "Tool>Reset", "", 0, "", "", false},
      {"a project", "File>Load Project", tilt, 5, "tilt_target", "tilt_source", false},
      {"a target", "File>Load Target Mic File", CALYXON_FIXTURES "/tilt_target.dat", 5,
       "tilt_target", "source", false},
      {"a source", "File>Load Source Mic File", CALYXON_FIXTURES "/tilt_source.dat", 5, "target",
       "tilt_source", false},
      {"a project that fails to load", "File>Load Project", missing + ".prj", 5, "target", "source",
       true},
      {"a target that fails to load", "File>Load Target Mic File", missing + ".dat", 5, "missing",
       "source", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Menu("Tool>Reset"));
    LoadFixtures();
    BeepLog::beeps().clear();
    statusTexts.clear();
    std::unique_ptr<EqDesign> left;
    std::vector<std::string> shown, texts;
    ASSERT_TRUE(FitWith([&] {
      if (!row.file.empty()) dialogs.choose(QString::fromStdString(row.file));
      EXPECT_TRUE(Menu(row.menu)) << last_menu_error.toStdString();
      left = std::make_unique<EqDesign>(*design);
      shown = Shown();
      texts = statusTexts;
    }));

    EXPECT_EQ(form->Edit1->text(), row.target);
    EXPECT_EQ(form->Edit24->text(), row.source);
    EXPECT_EQ(form->StatusBar1->simpleText().contains(" Open Failed  !!! "), row.fails);
    EXPECT_EQ(design->AutoTuneBand, row.band);
    ExpectSameFit(*design, *left);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(statusTexts, texts) << "no text of the fit after the command";
    EXPECT_EQ(form->Label1->caption(), "");
    EXPECT_TRUE(BeepLog::beeps().empty());
    EXPECT_EQ(form->Panel1->color(), forms::clBtnFace);
    for (const forms::TrackBar* bar : {form->FcBar, form->BwBar, form->GainBar})
      EXPECT_TRUE(bar->isEnabled());
  }
}

TEST_F(CommandDuringFit, ACancelledFileDialogLeavesTheFitToItsUsualEnd) {
  CoreObserver whole;
  const auto core = CoreFit(0, whole);
  for (const char* menu :
       {"File>Load Project", "File>Load Target Mic File", "File>Load Source Mic File"}) {
    SCOPED_TRACE(menu);
    ASSERT_TRUE(Menu("Tool>Reset"));
    LoadFixtures();
    BeepLog::beeps().clear();
    ASSERT_TRUE(FitWith([&] {
      dialogs.cancelFile();
      EXPECT_TRUE(Menu(menu)) << last_menu_error.toStdString();
    }));
    ExpectSameFit(*design, *core);
    ExpectDoneOnce();
  }
}

TEST_F(CommandDuringFit, AfterAResetTheNextFitOfThePairGivesTheUninterruptedBits) {
  CoreObserver whole;
  const auto core = CoreFit(0, whole);
  ASSERT_TRUE(FitWith([&] { EXPECT_TRUE(Menu("Tool>Reset")); }));
  LoadFixtures();
  ASSERT_TRUE(Menu("Tool>Calibration>Start>Normal"));
  ExpectSameFit(*design, *core);
  EXPECT_EQ(form->Edit5->text(), "26");
  ExpectDoneOnce();
}

// The project is saved after a whole fit, and saved again after a load while idle and after a
// load during another fit: both saves hold the same bytes.
TEST_F(CommandDuringFit, AProjectLoadedDuringAFitStandsAsSaved) {
  const QString dir = folder.path();
  ASSERT_TRUE(Menu("Tool>Calibration>Start>Fast"));
  SaveProjectAs((dir + "/fitted.prj").toStdString());
  dialogs.choose(dir + "/fitted.prj");
  ASSERT_TRUE(Menu("File>Load Project"));
  SaveProjectAs((dir + "/loaded-idle.prj").toStdString());

  ASSERT_TRUE(Menu("Tool>Reset"));
  LoadFixtures();
  BeepLog::beeps().clear();
  ASSERT_TRUE(FitWith([&] {
    dialogs.choose(dir + "/fitted.prj");
    EXPECT_TRUE(Menu("File>Load Project")) << last_menu_error.toStdString();
  }));
  SaveProjectAs((dir + "/loaded-in-fit.prj").toStdString());
  EXPECT_EQ(ReadBytes((dir + "/loaded-in-fit.prj").toStdString()),
            ReadBytes((dir + "/loaded-idle.prj").toStdString()));
  EXPECT_TRUE(BeepLog::beeps().empty());
}

// Tool > Upload downloads the design as it stands at that processing point; the fit then goes
// on as if nothing had happened.
TEST_F(CommandDuringFit, AnUploadSendsTheDesignAsItStandsAndTheFitEndsAsUninterrupted) {
  WriteTestPorts("COM1=/dev/ttyS91\n");
  sim::Bus bus;
  ports.attach("COM1", bus);
  bus.add(sim::Receiver::make(sim::Model::Z3K, 7));
  CoreObserver whole;
  const auto core = CoreFit(0, whole);
  testing::SlotTable160 asItStood{};
  ASSERT_TRUE(FitWith([&] {
    asItStood = testing::ExpectedTable(*design);
    EXPECT_TRUE(Menu("Tool>Upload>7")) << last_menu_error.toStdString();
  }));
  EXPECT_EQ(bus.at(7)->eqSlots.at(9), asItStood);
  EXPECT_NE(asItStood, testing::ExpectedTable(*design)) << "a design in the making";
  ExpectSameFit(*design, *core);
  ExpectDoneOnce();
}

}  // namespace
}  // namespace calyxon
