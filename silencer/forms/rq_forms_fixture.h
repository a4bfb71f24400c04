#pragma once
// The fixture of the silencer program's form tests: scripted services, a program folder with
// the two logos, a folder for projects and the main window, created and shown on first use.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"
#include "silencer/core/silencer_state.h"
#include "silencer/forms/main_window.h"

namespace rq {

class RqFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    State() = SilencerState{};
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_program.Path());
    WriteLogo("sorvel 166x60.bmp", 166, 60);
    WriteLogo("sorvel 135x49.bmp", 135, 49);
  }
  void TearDown() override {
    m_window.reset();
    QApplication::processEvents();
    platform::SetProgramFolder(m_savedFolder);
  }

  void WriteLogo(const std::string& name, int width, int height) {
    QImage logo(width, height, QImage::Format_RGB32);
    logo.fill(Qt::white);
    ASSERT_TRUE(logo.save(QString::fromStdString(m_program.File(name)), "BMP"));
  }

  TForm1& Window() {
    if (!m_window) {
      m_window = std::make_unique<TForm1>();
      m_window->show();
      QApplication::processEvents();
    }
    return *m_window;
  }

  std::string Title() { return Window().windowTitle().toStdString(); }

  // Runs a menu command as a click on its item does.
  void Run(QAction* action) {
    action->trigger();
    QApplication::processEvents();
  }

  air_testing::ScopedScriptedServices m_services;
  air_testing::TempFolder m_program;  // the program folder
  air_testing::TempFolder m_work;     // where projects go
  std::string m_savedFolder;
  std::unique_ptr<TForm1> m_window;
};

}  // namespace rq
