#pragma once
// The fixture of the slot and round slot diffuser tabs' tests: the design form shown and active,
// the product pictures of both tabs in a temporary program folder (one plain colour each),
// scripted services and a 10 × 4 × 3 m room with its comfort inputs, so that the focus can
// leave the shared block's edits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/design_form/design_form.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/test_services.h"

namespace mur5 {

struct SlotPicture {
  const char* file;
  QColor color;
};
inline const SlotPicture kSlotPictures[] = {
    {"Graphic22.bmp", QColor(0, 0, 200)},
    {"Graphic23.bmp", QColor(0, 200, 0)},
    {"Graphic24.bmp", QColor(200, 0, 0)},
    {"Graphic25.bmp", QColor(200, 200, 0)},
};

class SlotTabsTest : public ::testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  void SetUp() override {
    for (const SlotPicture& p : kSlotPictures) {
      QImage image(262, 214, QImage::Format_RGB32);
      image.fill(p.color);
      ASSERT_TRUE(image.save(QString::fromStdString(folder.File(p.file)), "BMP"));
    }
    savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(folder.Path());
    State() = ProjectState{};
    ProjectState& s = State();
    s.Room_Length = 10;
    s.Room_Width = 4;
    s.Room_Height = 3;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 16 + 273.0f;
    s.Room_AllowedVelocity = 0.2f;
    s.Room_AllowedSoundLevel = 35;
    s.Air_RatePerArea = 2;
    s.Air_Flow = 80;
    form = air_testing::OpenForm<TForm7>(nullptr);
  }
  void TearDown() override {
    form.reset();
    platform::SetProgramFolder(savedFolder);
    State() = ProjectState{};
  }

  void Show(QWidget* page) { ASSERT_TRUE(form->PageControl1->SetActivePage(page)); }
  // Another page and back: the page is restored from the project.
  void Reshow(QWidget* page) {
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    Show(page);
  }
  // Moves the focus to `edit`, types `text` in place of what it holds and leaves it for the
  // tab's "Вычислить" button, which has no exit of its own (so that no empty edit next in the
  // tab order reports itself).
  void Enter(QLineEdit* edit, const QString& text) {
    ASSERT_TRUE(platform::MoveFocus(edit));
    edit->clear();
    air_testing::Type(edit, text);
    platform::MoveFocus(calculate);
  }
  static std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
  static Texts Shown(std::initializer_list<const QLineEdit*> edits) {
    Texts t;
    for (const QLineEdit* e : edits) t.push_back(Text(e));
    return t;
  }
  static void Pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  static QColor ColorOf(const char* file) {
    for (const SlotPicture& p : kSlotPictures) {
      if (std::string(p.file) == file) return p.color;
    }
    return {};
  }
  static QColor Centre(const platform::ImageBox* box) {
    return box->Snapshot().pixelColor(131, 107);
  }
  // Clicks `button` and answers the window it opens by closing it: its object name, and
  // whether the design form owns it ("" when nothing opened).
  std::string Opens(QWidget* button) {
    air_testing::ModalScript script;
    std::string opened;
    QWidget* owner = nullptr;
    script.Then([&](QWidget* w) {
      opened = w->objectName().toStdString();
      owner = w->parentWidget();
      w->close();
    });
    air_testing::Click(button);
    QApplication::processEvents();
    EXPECT_TRUE(air_testing::ShowActive(form.get()));
    if (!opened.empty()) {
      EXPECT_EQ(owner, form.get());
    }
    return opened;
  }
  std::vector<std::string> Messages() const { return air_testing::MessageTexts(*services); }

  air_testing::ScopedScriptedServices services;
  air_testing::TempFolder folder;
  std::string savedFolder;
  std::unique_ptr<TForm7> form;
  QWidget* calculate = nullptr;  // the tab's "Вычислить"; each test class sets it
};

}  // namespace mur5
