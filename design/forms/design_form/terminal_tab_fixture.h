#pragma once
// What the tests of the terminal tabs share: the design form opened on a temporary program
// folder with scripted services, the tab's product pictures there in plain colours (so that a
// picture box tells which one it shows), and a room in cooling with the comfort inputs, so that
// the focus can leave the shared block's edits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/design_form/design_form.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/qt/qt_services.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/test_services.h"

namespace mur5 {

struct TabPicture {
  const char* file;
  QColor color;
  int width = 262;
  int height = 214;
};

class TerminalTabTest : public ::testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  // Writes the pictures into the temporary program folder, points the program there and
  // stores a 10 × `width` × 3 m room at 22 °C supplied at 16 °C, 0.2 m/s and 35 dB(A).
  void PrepareRoom(std::initializer_list<TabPicture> files, float width) {
    for (const TabPicture& p : files) SavePicture(p);
    savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(folder.Path());
    State() = ProjectState{};
    ProjectState& s = State();
    s.Room_Length = 10;
    s.Room_Width = width;
    s.Room_Height = 3;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 16 + 273.0f;
    s.Room_AllowedVelocity = 0.2f;
    s.Room_AllowedSoundLevel = 35;
  }
  void SavePicture(const TabPicture& p) {
    pictures.push_back(p);
    QImage image(p.width, p.height, QImage::Format_RGB32);
    image.fill(p.color);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.File(p.file)), "BMP"));
  }
  // A new design form, whose tabs show the project as it is now.
  void OpenDesignForm() { form = air_testing::OpenForm<TForm7>(nullptr); }
  void TearDown() override {
    form.reset();
    platform::SetProgramFolder(savedFolder);
    State() = ProjectState{};
  }

  // Moves the focus to `edit` and types `text` in place of what it holds; the caller leaves it.
  static void TypeInto(QLineEdit* edit, const QString& text) {
    ASSERT_TRUE(platform::MoveFocus(edit));
    edit->clear();
    air_testing::Type(edit, text);
  }
  static std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
  // Types `text` into `edit` and leaves it: the edit's message alone, the focus kept on it, and
  // `stored` holding `typed` (for "Вычислить" to refuse it again).
  void ExpectRefusedAndKept(QLineEdit* edit, const QString& text, const float& stored, float typed,
                            const std::string& message) {
    const size_t before = services->Messages().size();
    TypeInto(edit, text);
    air_testing::Tab();
    EXPECT_EQ(air_testing::MessageTexts(*services, before), Texts{message});
    EXPECT_EQ(stored, typed);
    EXPECT_EQ(air_testing::FocusName(), edit->objectName().toStdString());
  }
  static Texts Shown(std::initializer_list<const QLineEdit*> edits) {
    Texts t;
    for (const QLineEdit* e : edits) t.push_back(Text(e));
    return t;
  }
  static void Pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // The colour of a picture file written by PrepareRoom or SavePicture.
  QColor ColorOf(const std::string& file) const {
    for (const TabPicture& p : pictures) {
      if (file == p.file) return p.color;
    }
    return {};
  }
  static QColor Centre(const platform::ImageBox* box) {
    return box->Snapshot().pixelColor(131, 107);
  }
  // Clicks `button` and answers the window it opens by closing it: its object name ("" when
  // nothing opened); the window must be owned by the design form.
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
    EXPECT_TRUE(script.Unexpected().isEmpty());
    if (!opened.empty()) {
      EXPECT_EQ(owner, form.get());
    }
    return opened;
  }
  // Clicks `button` as a user does, with the program's own message boxes: each box is answered
  // OK, after which the design form is active again (as a window manager makes it), and any
  // other window is closed. The windows that opened, in order: a box by its text, a form by its
  // object name.
  Texts ClickAnsweringBoxes(QWidget* button) {
    platform::QtServices qt;
    platform::Services* previous = platform::Services::Install(&qt);
    Texts opened;
    air_testing::ModalScript script;
    for (int i = 0; i < 4; ++i) {
      script.Then([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
          opened.push_back(box->text().toStdString());
          box->accept();
          form->activateWindow();
        } else {
          opened.push_back(w->objectName().toStdString());
          w->close();
        }
      });
    }
    air_testing::Click(button);
    QApplication::processEvents();
    platform::Services::Install(previous);
    EXPECT_TRUE(air_testing::ShowActive(form.get()));
    return opened;
  }
  // The same click with the timing of a hand: a box that the press brings up is answered after
  // the mouse button has been let go over the design form, while the box is still up (the form
  // is blocked then, so the release never reaches it).
  Texts PressAnsweringBoxes(QWidget* button) {
    platform::QtServices qt;
    platform::Services* previous = platform::Services::Install(&qt);
    const QPoint at = button->mapTo(form.get(), button->rect().center());
    Texts opened;
    bool released = false;
    air_testing::ModalScript script;
    for (int i = 0; i < 4; ++i) {
      script.Then([&](QWidget* w) {
        if (!released) QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at);
        released = true;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
          opened.push_back(box->text().toStdString());
          box->accept();
          form->activateWindow();
        } else {
          opened.push_back(w->objectName().toStdString());
          w->close();
        }
      });
    }
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
    if (!released) QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    platform::Services::Install(previous);
    EXPECT_TRUE(air_testing::ShowActive(form.get()));
    return opened;
  }
  Texts Messages() const { return air_testing::MessageTexts(*services); }

  air_testing::ScopedScriptedServices services;
  air_testing::TempFolder folder;
  std::string savedFolder;
  std::unique_ptr<TForm7> form;
  std::vector<TabPicture> pictures;
};

}  // namespace mur5
