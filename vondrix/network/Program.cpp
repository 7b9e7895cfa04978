/*
 * Builds the program object and its windows and runs the entry point. Form1 is created with new
 * and freed in the destructor; the other windows are held by unique_ptrs, with raw pointers kept
 * beside them for the code that reaches them. The main screen is created apart from the others,
 * and its detail openers are wired to Form3 and Form7. Designer detection searches top-level
 * windows and falls back on the detail windows' start-up state.
 */
#include "vondrix/network/Program.h"

#include <QApplication>

#include "forms/Application.h"
#include "platform/Paths.h"
#include "platform/PosixSerialPort.h"
#include "platform/SingleInstance.h"
#include "vondrix/detail/DetailWindows.h"
#include "vondrix/network/AboutForm.h"
#include "vondrix/network/DisplaySelectForm.h"
#include "vondrix/network/MainScreen.h"
#include "vondrix/network/ProgressForm.h"
#include "vondrix/network/ScopeExit.h"
#include "vondrix/network/SplashForm.h"

namespace vondrix {

Program::Program(platform::SerialBackend& backend)
    : ProgramFolder(platform::exeFolder()),
      DesignerProgram(ProgramFolder + "calyxon"),
      Bus(backend) {}

Program::~Program() {
  delete Form1;  // the main screen has no owner here but the application
  forms::setMainForm(nullptr);
}

void Program::CreateForms() {
  forms::setApplicationTitle("Vondrix");
  splash_ = std::make_unique<TForm2>(*this);
  Form2 = splash_.get();
  forms::setMainForm(Form2);
  form3_ = std::make_unique<TForm3>(*this);
  Form3 = form3_.get();
  form4_ = std::make_unique<TForm4>();
  Form4 = form4_.get();
  form5_ = std::make_unique<TForm5>();
  Form5 = form5_.get();
  form6_ = std::make_unique<TForm6>(*this);
  Form6 = form6_.get();
  form7_ = std::make_unique<TForm7>(*this);
  Form7 = form7_.get();
  Form2->show();
}

void Program::CreateMainScreen() {
  Form1 = new TForm1(*this);
  Form1->OpenDetailQ5V = [this] { Form3->OpenDetailQ5V(); };
  Form1->OpenDetailZ3K = [this] { Form7->OpenDetailZ3K(); };
  // Shown even when an error ends the creation early, so that Exit, Auto Detect and
  // Reconnect stay in reach.
  ScopeExit show([this] {
    // A program already ending shows nothing, and an early failure that left Form1 null is passed
    // over.
    if (Ending || !Form1) return;
    Form1->show();
    Form1->setDoubleBuffered(true);
  });
  Form1->FormCreate();
}

bool Program::FindDesignerWindow() {
  for (const platform::WindowHandle& w : platform::findWindows(platform::kDesignerTitle)) {
    FoundWindowTitle = w.title.toStdString();
    // FoundWindowTitle keeps the last match's title, which the exact comparison below then checks.
    DesignerWindow = w;  // the last match wins
  }
  if (FoundWindowTitle == platform::kDesignerTitle) {
    // Cleared only on an exact match, so after a false return it may still hold a near match's
    // title.
    FoundWindowTitle.clear();
    return true;
  }
  return false;
}

bool Program::DesignerRunning() {
  if (FindDesignerWindow()) return true;
  // Checked for null because this may run before CreateForms has made the detail windows.
  return (Form3 && Form3->DesignerStarting()) || (Form7 && Form7->DesignerStarting());
}

void Program::EndProgram() {
  // Later calls do nothing, so the splash is closed at most once.
  if (Ending) return;
  Ending = true;
  if (Form2) Form2->close();
}

void Program::CloseDetailWindows() {
  for (DetailWindow* w : DetailWindows()) {
    w->EndTenure();
    w->close();
  }
}

std::array<DetailWindow*, 2> Program::DetailWindows() const {
  return {Form3, Form7};
}

void Program::SetDetailMuteGlyphs(const QImage& glyph) {
  Form3->BitBtn14->setGlyph(glyph);
  Form7->BitBtn3->setGlyph(glyph);
}

int WinMain(int argc, char** argv) {
  platform::SingleInstance instance("ORSEK VONDRIX");
  // A second instance returns before any Qt object exists.
  if (!instance.acquired()) return 1;
  QApplication app(argc, argv);
  // Qt does not quit on its own when the last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::PosixSerialBackend backend(platform::PortDirectory::load());
  Program program(backend);
  program.CreateForms();
  QApplication::exec();
  return 0;
}

}  // namespace vondrix
