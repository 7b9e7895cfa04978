// The detail windows' long loops (the spectrum scan, the RF monitor, the Zarn wait) while the
// main screen's commands run inside them, on the demo network (first model at 03, 05 and 17,
// second model at 22 and 40). A loop whose window the main screen has closed, pointed at
// other receivers or whose port it has reopened ends at once and sends nothing more; the
// window's own controls keep the scan's last step (spectrum_test.cpp).
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>

#include "demo_network_file.h"
#include "detail_fixture.h"
#include "runtime/Convert.h"
#include "sim/NetworkFile.h"
#include "vondrix/detail/MhzText.h"

namespace {

using sim::Model;
using vondrix::DetailWindow;
using Lines = std::vector<std::string>;

// The controls of one window that these tests use.
struct Window {
  DetailWindow* form;
  forms::BitBtn* scanRun;
  forms::BitBtn* peak;
  forms::BitBtn* nextPeak;
  forms::BitBtn* markerUp;
  forms::BitBtn* monitorRun;
  forms::BitBtn* monitorStop;
  forms::Edit* field;
  forms::Timer* poll;
};

class Loops : public DetailTest {
 protected:
  void demo() {
    std::string error;
    ASSERT_TRUE(sim::loadNetworkFile(DEMO_NETWORK, bus, &error)) << error;
    run();
    dialogs.boxes.clear();  // the first start's region error
  }
  Window window(bool first) {
    vondrix::TForm3& f3 = *program.Form3;
    vondrix::TForm7& f7 = *program.Form7;
    if (first)
      return {&f3,         f3.BitBtn18, f3.BitBtn19, f3.BitBtn21, f3.BitBtn23,
              f3.BitBtn15, f3.BitBtn16, f3.Edit6,    f3.Timer2};
    return {&f7,        f7.BitBtn4, f7.BitBtn5, f7.BitBtn7, f7.BitBtn20,
            f7.BitBtn8, f7.BitBtn9, f7.EditEx1, f7.Timer1};
  }
  // Clicks the "..." button of slot's panel, as the operator does during a loop.
  void clickDetails(int slot) {
    hoverSlot(slot);
    program.Form1->PanelButtons[slot][1]->click();
  }
  // The frequency field's text for a receiver on code.
  static QString Mhz(int code) { return vondrix::MhzTextOfCode(runtime::bytes::IntToHex(code, 4)); }
  static std::string Code(const std::string& tune) { return tune.substr(4, 4); }
  // The frequency field of a window that shows the receiver at address where it is tuned.
  std::string fieldOf(int address) { return Mhz(bus.at(address)->frequencyCode).toStdString(); }
};

// --- the scan and the main screen's commands ---

enum class Command { Save, Load, AutoDetect, Reconnect, SameModelDetails, OtherModelDetails };

const char* Name(Command c) {
  switch (c) {
    case Command::Save:
      return "Save";
    case Command::Load:
      return "Load";
    case Command::AutoDetect:
      return "AutoDetect";
    case Command::Reconnect:
      return "Reconnect";
    case Command::SameModelDetails:
      return "DetailsOfTheSameModel";
    case Command::OtherModelDetails:
      return "DetailsOfTheOtherModel";
  }
  return "";
}

class ScanTaken : public Loops, public ::testing::WithParamInterface<std::tuple<bool, Command>> {};

// A scan in 05's window (slot 2) or 22's (slot 4); after its third tune the command runs in its
// message pass. Auto Detect and Reconnect find a changed bus: 03 has left and a second-model
// receiver at 23 has joined, so 05 becomes slot 1 and 22 slot 3, and slots 2 and 4 belong to
// 17 and 23.
TEST_P(ScanTaken, NoLineOfTheScanFollowsTheCommandAndTheSlotsHoldWhatItLeft) {
  const auto [first, command] = GetParam();
  demo();
  const int slot = first ? 2 : 4;
  const Window w = window(first);
  QTemporaryDir dir;
  const QString file = dir.filePath("network.vxn");
  WriteBytes(file.toStdString(), kDemoNetworkFile);

  std::size_t linesAtEnd = 0, boxesAtEnd = 0;
  vondrix::SlotTables left;
  openSlot(slot);
  whenLine(IsTune, 3, [&] {
    vondrix::TForm1& m = *program.Form1;
    switch (command) {
      case Command::Save:
        dialogs.choose(dir.filePath("saved.vxn"));
        m.Save1->click();
        break;
      case Command::Load:
        dialogs.choose(file);
        m.Load1->click();
        break;
      case Command::AutoDetect:
      case Command::Reconnect:
        bus.remove(3);
        add(Model::Z3K, 23);
        (command == Command::AutoDetect ? m.AutoDetectReceivers1 : m.Reconnect1)->click();
        break;
      case Command::SameModelDetails:
        clickDetails(first ? 1 : 5);  // 03, 40
        break;
      case Command::OtherModelDetails:
        clickDetails(first ? 4 : 1);  // 22, 03
        break;
    }
    linesAtEnd = bus.lines().size();
    boxesAtEnd = dialogs.boxes.size();
    left = program.Slots;
  });
  bus.clearLog();
  w.scanRun->click();
  bus.setLineObserver({});
  ASSERT_GT(linesAtEnd, 0u) << "the command ran inside the scan";

  const Lines all = lines();
  const Lines tunes = linesOf('#', 'K');
  ASSERT_GE(tunes.size(), 3u);
  const Lines after(all.begin() + std::ptrdiff_t(linesAtEnd), all.end());
  EXPECT_EQ(std::count_if(after.begin(), after.end(), IsTune), 0)
      << "the scan tuned again: " << after.front();
  EXPECT_EQ(dialogs.boxes.size(), boxesAtEnd) << "a box after the command";
  EXPECT_EQ(program.Slots.ReceiverFrequencyCode, left.ReceiverFrequencyCode);
  EXPECT_EQ(program.Slots.ReceiverStatus, left.ReceiverStatus);
  EXPECT_EQ(program.Slots.ReceiverCount, left.ReceiverCount);
  EXPECT_EQ(w.scanRun->caption(), "Run");

  switch (command) {
    case Command::Save:
    case Command::AutoDetect:
    case Command::Reconnect: {
      // The window is closed with the frequency the receiver was tuned to last in its field.
      EXPECT_FALSE(w.form->isVisible());
      EXPECT_EQ(w.field->text().toStdString(),
                vondrix::MhzTextOfCode(Code(tunes[2])).toStdString());
      EXPECT_EQ(program.Net.PollingEnabled, 1);
      break;
    }
    case Command::Load:
      EXPECT_FALSE(w.form->isVisible());
      EXPECT_EQ(program.Net.PollingEnabled, 1);
      break;
    case Command::SameModelDetails: {
      // The window now shows the other receiver where it is tuned, and steps from there.
      const int address = first ? 3 : 40;
      EXPECT_TRUE(w.form->isVisible());
      EXPECT_EQ(w.form->Address(), vondrix::protocol::Address(address));
      EXPECT_EQ(w.field->text().toStdString(), fieldOf(address));
      EXPECT_EQ(program.Net.PollingEnabled, 0);
      EXPECT_TRUE(w.poll->enabled());
      const int code = bus.at(address)->frequencyCode;
      bus.clearLog();
      w.markerUp->click();
      EXPECT_EQ(linesOf('#', 'K'),
                Lines{vondrix::protocol::Tune(vondrix::protocol::Address(address),
                                              runtime::bytes::IntToHex(code + 1, 4))});
      break;
    }
    case Command::OtherModelDetails: {
      const Window other = window(!first);
      EXPECT_FALSE(w.form->isVisible());
      EXPECT_TRUE(other.form->isVisible());
      EXPECT_EQ(program.Net.PollingEnabled, 0) << "the main screen polls beside the open window";
      EXPECT_TRUE(other.poll->enabled());
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, ScanTaken,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(Command::Save, Command::Load, Command::AutoDetect,
                                         Command::Reconnect, Command::SameModelDetails,
                                         Command::OtherModelDetails)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) ? "FirstModel" : "SecondModel") +
             Name(std::get<1>(info.param));
    });

// --- the other loops ---

TEST_F(Loops, PeakAndNextPDuringTheMonitorLeaveItsPollOff) {
  demo();
  for (const bool first : {true, false}) {
    const Window w = window(first);
    const int slot = first ? 1 : 4;
    const std::string status = first ? "%03N\r" : "%22N\r";
    for (forms::BitBtn* peak : {w.peak, w.nextPeak}) {
      SCOPED_TRACE(std::string(first ? "first" : "second") + " model's " +
                   peak->caption().toStdString());
      if (!w.form->isVisible()) openSlot(slot);
      bool peakRan = false, pollDuringMonitor = true;
      whenLine(status, 3, [&] {
        peak->click();
        peakRan = true;
        pollDuringMonitor = w.poll->enabled();
        QMetaObject::invokeMethod(
            qApp, [&] { w.monitorStop->click(); }, Qt::QueuedConnection);
      });
      w.monitorRun->click();
      bus.setLineObserver({});
      ASSERT_TRUE(peakRan) << "Peak ran inside the monitor";
      EXPECT_FALSE(pollDuringMonitor);
      EXPECT_TRUE(w.poll->enabled()) << "the poll is back once the monitor has ended";
    }
  }
}

TEST_F(Loops, TheFirstModelsZarnWaitEndsWhenAnotherReceiversWindowTakesItsPlace) {
  demo();
  openSlot(1);  // 03, busy for a while after the Zarn
  vondrix::TForm3& f3 = *program.Form3;
  std::size_t linesAtEnd = 0;
  whenLine("%03O\r", 1, [&] {
    clickDetails(2);  // 05, of the same model: the window is reopened for it
    linesAtEnd = bus.lines().size();
  });
  bus.clearLog();
  f3.BitBtn12->click();
  bus.setLineObserver({});
  ASSERT_GT(linesAtEnd, 0u) << "the opener ran inside the wait";
  const Lines all = lines();
  EXPECT_EQ(Lines(all.begin() + std::ptrdiff_t(linesAtEnd), all.end()), Lines{})
      << "the wait queried on after its window was taken";
  EXPECT_EQ(f3.Address(), "05");
  EXPECT_EQ(f3.ZarnRunning, 0);
  EXPECT_EQ(f3.BitBtn12->caption(), "Zarn");
  EXPECT_TRUE(f3.isVisible());
  EXPECT_TRUE(f3.Timer2->enabled());
}

// --- the designer's hand-over ---

// The designer could not start, so its watch gives the port back at the first tick, 500 ms
// after the launch. What the main screen does before that tick runs on its own port.
class DesignerGap : public Loops {
 protected:
  // Opens 22's window and starts the designer from it.
  void launchWithoutDesigner() {
    openSlot(4);
    program.DesignerProgram = (dir.path() + "/no-designer-here").toStdString();
    program.Form7->BitBtn1->click();
    ASSERT_FALSE(program.Form7->isVisible());
    ASSERT_TRUE(program.Form7->Timer2->enabled());
    ASSERT_FALSE(program.Bus.ComPortHandle);
    bus.clearLog();
  }
  bool portOpen() const { return backend.isOpen("COM1") && program.Bus.ComPortHandle; }

  QTemporaryDir dir;
};

TEST_F(DesignerGap, AutoDetectAndReconnectKeepTheirPortAndFindEveryReceiver) {
  demo();
  for (const bool reconnect : {false, true}) {
    SCOPED_TRACE(reconnect ? "Reconnect" : "Auto Detect Receivers");
    launchWithoutDesigner();
    // The watch's tick falls due while the sweep lets messages through.
    whenLine("#10A1\r", 1, [&] { program.Form7->Timer2->fire(); });
    vondrix::TForm1& m = *program.Form1;
    (reconnect ? m.Reconnect1 : m.AutoDetectReceivers1)->click();
    bus.setLineObserver({});
    EXPECT_EQ(linesOf('#', 'A').size(), 64u) << "every address probed";
    EXPECT_EQ(program.Slots.ReceiverCount, 5);
    EXPECT_TRUE(portOpen());
    EXPECT_TRUE(m.Timer1->enabled());
    EXPECT_FALSE(program.Form7->Timer2->enabled()) << "the watch ended with the window";
    EXPECT_TRUE(dialogs.boxes.empty());

    bus.clearLog();
    runTimers(1000);
    EXPECT_FALSE(program.Form7->isVisible());
    EXPECT_TRUE(portOpen());
    for (const char* polled : {"%03N\r", "%05N\r", "%17N\r", "%22N\r", "%40N\r"})
      EXPECT_GE(count(polled), 1) << polled;
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(program.Slots.ReceiverOffline[slot], 0);
  }
}

TEST_F(DesignerGap, APanelsDetailsButtonOpensItsReceiverOnThePortTakenBack) {
  demo();
  launchWithoutDesigner();
  clickDetails(5);  // 40
  EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front().text.toStdString();
  EXPECT_TRUE(portOpen());
  vondrix::TForm7& f7 = *program.Form7;
  EXPECT_TRUE(f7.isVisible());
  EXPECT_FALSE(f7.Timer2->enabled());
  EXPECT_EQ(f7.Address(), "40");
  EXPECT_EQ(f7.EditEx1->text().toStdString(), fieldOf(40));
  EXPECT_EQ(program.Net.PollingEnabled, 0);

  bus.clearLog();
  runTimers(1000);
  EXPECT_TRUE(f7.isVisible());
  EXPECT_EQ(f7.Address(), "40");
  EXPECT_GE(count("%40N\r"), 5) << "the window polls its receiver";
  EXPECT_EQ(linesOf('%', 'N').size(), std::size_t(count("%40N\r"))) << "and the main screen waits";
}

}  // namespace
