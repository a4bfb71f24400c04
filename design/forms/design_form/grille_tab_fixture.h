#pragma once
// The fixture of the grille tab's tests: a design form shown and active, the grille pictures in
// a temporary program folder (one plain colour each), scripted services.

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/forms/design_form/design_form.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace mur5 {

// Fixture pictures: one plain colour per file, so that the picture box tells which one it
// shows. Graphic6.bmp is smaller than the box, to show the centring.
struct FixturePicture {
  const char* file;
  QColor color;
  int width, height;
};
inline const FixturePicture kPictures[] = {
    {"Graphic1.bmp", QColor(0, 0, 200), 262, 214},
    {"Graphic2.bmp", QColor(0, 200, 0), 262, 214},
    {"Graphic5.bmp", QColor(200, 0, 200), 262, 214},
    {"Graphic6.bmp", QColor(0, 200, 200), 100, 50},
    {"Graphic28.bmp", QColor(200, 200, 0), 262, 214},
    {"Graphic31.bmp", QColor(90, 90, 90), 262, 214},
    {"Graphic32.bmp", QColor(250, 120, 0), 262, 214},
    {"Graphic34.bmp", QColor(120, 0, 250), 262, 214},
};

inline QColor ColorOf(const char* file) {
  for (const FixturePicture& p : kPictures) {
    if (std::string(p.file) == file) return p.color;
  }
  return {};
}

class GrilleTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const FixturePicture& p : kPictures) {
      QImage image(p.width, p.height, QImage::Format_RGB32);
      image.fill(p.color);
      ASSERT_TRUE(image.save(QString::fromStdString(folder.File(p.file)), "BMP"));
    }
    savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(folder.Path());
    State() = ProjectState{};
    form = air_testing::OpenForm<TForm7>(nullptr);
  }
  void TearDown() override {
    form.reset();
    platform::SetProgramFolder(savedFolder);
    State() = ProjectState{};
  }

  // The grille tab shown from the room tab, whose length edit is left with the stored length
  // (5 m when there is none: the edit refuses to be left empty), with the room temperature and
  // the allowed velocity typed, so that the focus can leave the first edits of the tab.
  void ShowGrilleTab() {
    const float length = State().Room_Length;
    form->TabSheet1->Edit1->setText(length > 0 ? QString::number(length, 'g', 9) : "5");
    form->TabSheet2->Edit7->setText("22");
    form->TabSheet2->Edit8->setText("0.2");
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  }
  // A new design form on the grille tab, for a show from the project as it is now.
  void ReopenOnGrilleTab() {
    form = air_testing::OpenForm<TForm7>(nullptr);
    ShowGrilleTab();
  }
  static void GiveRoom(float length, float width, float height) {
    State().Room_Length = length;
    State().Room_Width = width;
    State().Room_Height = height;
  }
  static std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
  // The form active again after a modal window closed over it, as the window system makes it.
  void AfterModal() {
    QApplication::processEvents();
    ASSERT_TRUE(air_testing::ShowActive(form.get()));
  }
  // A pick in a box, as the user's mouse or keys make it.
  static void Pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  QColor Pixel(int x, int y) const { return form->TabSheet2->Image1->Snapshot().pixelColor(x, y); }
  QColor Centre() const { return Pixel(131, 107); }
  std::vector<std::string> SizeItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < form->TabSheet2->ComboBox12->count(); ++i) {
      items.push_back(form->TabSheet2->ComboBox12->itemText(i).toStdString());
    }
    return items;
  }

  air_testing::ScopedScriptedServices services;
  air_testing::TempFolder folder;
  std::string savedFolder;
  std::unique_ptr<TForm7> form;
};

}  // namespace mur5
