// The program on simulated receivers with a detail window opened as the operator opens
// it: the pointer over the receiver's panel, then a click on its "..." button.
#pragma once

#include <QFile>
#include <functional>
#include <memory>

#include "platform/Paths.h"
#include "program_fixture.h"
#include "virtual_timers.h"

// A K line: the receiver tuned to a frequency.
inline bool IsTune(const std::string& line) {
  return line.size() > 3 && line[0] == '#' && line[3] == 'K';
}

class DetailTest : public ProgramTest {
 protected:
  // Starts the program on the receivers added so far.
  vondrix::TForm1& run() {
    vondrix::TForm1& m = start();
    timers_ = std::make_unique<VirtualTimers>(
        clock, std::vector<QObject*>{program.Form1, program.Form3, program.Form7});
    return m;
  }
  // Clicks the "..." button of slot's panel; the lines the receivers got from then on
  // are in bus.lines().
  void openSlot(int slot) {
    hoverSlot(slot);
    bus.clearLog();
    program.Form1->PanelButtons[slot][1]->click();
  }
  void runTimers(uint32_t ms) { timers_->runFor(ms); }
  // The operator's action while a long loop lets messages through: queued when the receivers
  // get the nth line that matches (or equals line), so it runs at the loop's next message pass.
  void whenLine(std::function<bool(const std::string&)> matches, int n,
                std::function<void()> action) {
    auto seen = std::make_shared<int>(0);
    bus.setLineObserver([=](const sim::LoggedLine& l) {
      if (matches(l.line) && ++*seen == n)
        QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
    });
  }
  void whenLine(const std::string& line, int n, std::function<void()> action) {
    whenLine([line](const std::string& l) { return l == line; }, n, std::move(action));
  }
  // The program's own files (the curve files, the mute pictures) come from folder: the
  // mute pictures are copied there.
  void useProgramFolder(const QString& folder) {
    for (const char* glyph : {"sp_on.bmp", "sp_off.bmp"})
      QFile::copy(QString::fromStdString(platform::exeFolder()) + glyph, folder + "/" + glyph);
    program.ProgramFolder = folder.toStdString() + "/";
  }
  std::vector<std::string> lines() const { return bus.lines(); }
  int count(const std::string& line) const {
    const auto l = bus.lines();
    return static_cast<int>(std::count(l.begin(), l.end(), line));
  }

 private:
  std::unique_ptr<VirtualTimers> timers_;
};
