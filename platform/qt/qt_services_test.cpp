/*
 * Drives real Qt boxes and dialogs without a user, then checks the helpers for handlers and
 * geometry. The modal tests queue a callback in a ModalScript before calling the service; the
 * callback receives the open window, copies out what it shows and closes it, which lets the
 * blocked call return. The checks on the copies follow. The handler and geometry tests replace the
 * services with scripted ones, to read back error boxes and to choose the screen resolution.
 */
#include "platform/qt/qt_services.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/program_wording.h"
#include "platform/qt/geometry.h"
#include "platform/qt/handler.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/test_services.h"

namespace platform {
namespace qt_services_test {
namespace {

using air_testing::ModalScript;
using air_testing::ScopedScriptedServices;

TEST(QtServicesTest, MessageBoxShowsCaptionIconButtonsAndDefault) {
  struct Case {
    // Reported by SCOPED_TRACE, so a failure inside the loop points at the table row and not just
    // at the shared EXPECT.
    int line;
    MsgIcon icon;
    MsgButtons buttons;
    std::optional<MsgAnswer> defaultButton;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::StandardButton qtDefault;
    QMessageBox::StandardButton click;
    MsgAnswer answer;
  };
  using B = QMessageBox;
  // Five of the eight rows click a button other than the default, so an implementation that simply
  // returned the default would fail. Rows with no defaultButton expect the first button of the
  // set.
  const Case cases[] = {
      {__LINE__,
       MsgIcon::Information,
       MsgButtons::Ok,
       {},
       B::Information,
       B::Ok,
       B::Ok,
       B::Ok,
       MsgAnswer::Ok},
      {__LINE__,
       MsgIcon::Question,
       MsgButtons::OkCancel,
       {},
       B::Question,
       B::Ok | B::Cancel,
       B::Ok,
       B::Cancel,
       MsgAnswer::Cancel},
      {__LINE__, MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Cancel, B::Question,
       B::Yes | B::No | B::Cancel, B::Cancel, B::No, MsgAnswer::No},
      {__LINE__, MsgIcon::Warning, MsgButtons::YesNo, MsgAnswer::No, B::Warning, B::Yes | B::No,
       B::No, B::Yes, MsgAnswer::Yes},
      {__LINE__,
       MsgIcon::Error,
       MsgButtons::YesNo,
       {},
       B::Critical,
       B::Yes | B::No,
       B::Yes,
       B::No,
       MsgAnswer::No},
      {__LINE__,
       MsgIcon::Warning,
       MsgButtons::SaveDiscardCancel,
       {},
       B::Warning,
       B::Save | B::Discard | B::Cancel,
       B::Save,
       B::Discard,
       MsgAnswer::Discard},
      {__LINE__,
       MsgIcon::Warning,
       MsgButtons::SaveDiscardCancel,
       {},
       B::Warning,
       B::Save | B::Discard | B::Cancel,
       B::Save,
       B::Save,
       MsgAnswer::Save},
      // A default that is not among the buttons falls back to the first.
      {__LINE__, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Yes, B::NoIcon, B::Ok, B::Ok, B::Ok,
       MsgAnswer::Ok},
  };
  QtServices services;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ModalScript script;
    // The box is a local of MessageBox and is gone once the call returns, so its state is copied
    // into these variables while it is open.
    QString title, text;
    QMessageBox::Icon icon{};
    QMessageBox::StandardButtons buttons;
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* expectedDefault = nullptr;
    Qt::TextFormat format{};
    // Must be queued before MessageBox is called, as that call does not return until the box
    // closes. A failed ASSERT_NE leaves only this lambda, not the test.
    script.Then([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      format = box->textFormat();
      icon = box->icon();
      buttons = box->standardButtons();
      defaultButton = box->defaultButton();
      expectedDefault = box->button(c.qtDefault);
      box->button(c.click)->click();
    });
    const MsgAnswer answer = services.MessageBox(MessageRequest{
        "Определите длину <помещения> !", "Информация ", c.icon, c.buttons, c.defaultButton});
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(title, "Информация ");  // the trailing blank kept
    EXPECT_EQ(text, "Определите длину <помещения> !");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, c.qtIcon);
    EXPECT_EQ(buttons, c.qtButtons);
    // Both buttons were destroyed with the box; the pointers serve only as identities here and
    // must not be dereferenced.
    EXPECT_EQ(defaultButton, expectedDefault);
    EXPECT_TRUE(script.Unexpected().isEmpty());
  }
}

TEST(QtServicesTest, EscapeAnswersCancelOrNo) {
  QtServices services;
  for (auto [buttons, answer] :
       {std::pair{MsgButtons::OkCancel, MsgAnswer::Cancel},
        std::pair{MsgButtons::YesNoCancel, MsgAnswer::Cancel},
        std::pair{MsgButtons::SaveDiscardCancel, MsgAnswer::Cancel},
        std::pair{MsgButtons::YesNo, MsgAnswer::No}, std::pair{MsgButtons::Ok, MsgAnswer::Ok}}) {
    ModalScript script;
    // A real key press goes through Qt's own choice of escape button: Cancel where there is one,
    // No for Yes/No, and the only button for a lone OK. The answers must agree with EscapeAnswer,
    // which covers a box that reports no button.
    script.Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(services.MessageBox(MessageRequest{"x", "c", MsgIcon::Question, buttons, {}}),
              answer);
  }
}

TEST(QtServicesTest, ErrorBoxIsCriticalUnderTheProgramName) {
  QtServices services;
  ModalScript script;
  QString title, text;
  QMessageBox::Icon icon{};
  script.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    // Closes the box without a button click, which is enough because ErrorBox returns no answer.
    box->accept();
  });
  services.ErrorBox("Не удается открыть файл \"x.sqlite\"");
  EXPECT_EQ(title, QGuiApplication::applicationDisplayName());
  EXPECT_EQ(text, "Не удается открыть файл \"x.sqlite\"");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(QtServicesTest, LegacyFiltersBecomeQtNameFilters) {
  struct Case {
    int line;
    std::string legacy;
    QStringList qt;
  };
  // A description that already names its pattern keeps it, and the real pattern is appended:
  // "Проекты (*.mur)|*.MUR" gives "Проекты (*.mur) (*.MUR)". The empty string and "no pattern"
  // both split into a single part, so there is no pair to convert. In the last row the third part
  // has no partner and is dropped.
  const Case cases[] = {
      {__LINE__, "Проекты (*.mur)|*.MUR", {"Проекты (*.mur) (*.MUR)"}},
      {__LINE__, "files (*.mur)|*.MUR|other|*.*", {"files (*.mur) (*.MUR)", "other (*)"}},
      {__LINE__, "Pictures|*.bmp;*.BMP", {"Pictures (*.bmp *.BMP)"}},
      {__LINE__, "", {}},
      {__LINE__, "no pattern", {}},
      {__LINE__, "a|*.a|dangling", {"a (*.a)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(QtNameFilters(c.legacy), c.qt);
  }
}

// Types `name` into a Qt file dialog and accepts it, as a user would.
void TypeAndAccept(QWidget* w, const QString& name) {
  auto* dialog = qobject_cast<QFileDialog*>(w);
  ASSERT_NE(dialog, nullptr);
  // This is the object name of the name field in Qt's own dialog, so the helper depends on
  // RunFileDialog not using the native one.
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->setText(name);
  // QFileDialog::accept is protected, so it is called by name through the meta-object.
  QMetaObject::invokeMethod(dialog, "accept");
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { m_cwd = QDir::currentPath(); }
  // The current directory belongs to the whole process, so a test that changes it would affect
  // later ones. TearDown runs before the members are destroyed, so the process has left m_dir by
  // the time that folder is deleted.
  void TearDown() override { QDir::setCurrent(m_cwd); }
  QTemporaryDir m_dir;
  QString m_cwd;
};

TEST_F(FileDialogTest, SaveAddsTheExtensionReplacesWithoutAskingAndChangesTheFolder) {
  // The target must exist already: only then would Qt ask before replacing it. The request leaves
  // overwritePrompt at its default, and the test expects this to set DontConfirmOverwrite.
  QFile existing(m_dir.filePath("proj.mur"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  QtServices services;
  ModalScript script;
  QFileDialog::Options options;
  QStringList filters;
  script.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    options = dialog->options();
    filters = dialog->nameFilters();
    // Typed without an extension, so the "proj.mur" expected below shows that defaultExt was
    // added.
    TypeAndAccept(w, "proj");
  });
  FileDialogRequest request;
  request.filter = "Проекты (*.mur)|*.MUR";
  request.defaultExt = "mur";
  request.title = "Сохранить";
  request.initialDir = m_dir.path().toStdString();
  request.changeCurrentDir = true;
  const auto path = services.SaveFileDialog(request);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, m_dir.filePath("proj.mur").toStdString());
  EXPECT_TRUE(script.Unexpected().isEmpty()) << script.Unexpected().join(", ").toStdString();
  EXPECT_TRUE(options.testFlag(QFileDialog::DontUseNativeDialog));
  EXPECT_TRUE(options.testFlag(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(filters, QStringList({"Проекты (*.mur) (*.MUR)"}));
  // Compared as QDir and not as strings, so that a temporary folder reached through a symbolic
  // link still counts as the same folder.
  EXPECT_EQ(QDir(QDir::currentPath()), QDir(m_dir.path()));
}

TEST_F(FileDialogTest, OpenKeepsTheFolderUnlessAskedAndCancelGivesNothing) {
  // Not a name the process's folder holds: Qt's dialog judges a typed name without extension
  // against the current directory before adding the default extension.
  QFile existing(m_dir.filePath("plan.pro"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  QtServices services;
  FileDialogRequest request;
  request.filter = "Project|*.pro";
  request.defaultExt = "pro";
  request.initialDir = m_dir.path().toStdString();
  // Selects the ExistingFile mode, in which the typed "plan" is accepted only if it leads to an
  // existing file, here plan.pro through the default suffix.
  request.mustExist = true;
  {
    ModalScript script;
    script.Then([](QWidget* w) { TypeAndAccept(w, "plan"); });
    const auto path = services.OpenFileDialog(request);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, m_dir.filePath("plan.pro").toStdString());
    EXPECT_TRUE(script.Unexpected().isEmpty()) << script.Unexpected().join(", ").toStdString();
    // changeCurrentDir is left at its default, so accepting a file in m_dir must not move the
    // process there.
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(m_cwd));
  }
  {
    ModalScript script;
    script.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(services.OpenFileDialog(request).has_value());
  }
}

TEST(QtServicesTest, ScreenAndClock) {
  QtServices services;
  EXPECT_GT(services.ScreenPixelsPerInch(), 0);
  const auto before = services.Now();
  services.Sleep(std::chrono::milliseconds(20));
  // Only a lower bound is checked, since a sleep may last longer than asked but not shorter.
  EXPECT_GE(services.Now() - before, std::chrono::milliseconds(20));
}

TEST(HandlerTest, EscapedExceptionsGoToTheErrorBoxAndTheProgramGoesOn) {
  ScopedScriptedServices services;
  ProgramWording wording;
  wording.unknownError = "Неизвестная ошибка";
  // The wording is shared by the whole process; the previous one is kept and put back at the end.
  // The checks between are EXPECTs, which carry on after a failure, so the restoring call is still
  // reached.
  const ProgramWording previous = SetProgramWording(wording);
  EXPECT_TRUE(RunHandler([] {}));
  // An empty handler counts as success and must not be called.
  EXPECT_TRUE(RunHandler({}));
  EXPECT_FALSE(RunHandler([] { throw std::runtime_error("Таблица \"UBvh1\" не найдена"); }));
  // An int carries no message, so the box shows unknownError from the wording set above.
  EXPECT_FALSE(RunHandler([] { throw 42; }));
  int after = 0;
  // Guard returns a callable, and the trailing parentheses run it. The count of 1 shows that the
  // body ran once, and reaching that check shows that the exception did not get out.
  Guard([&] {
    ++after;
    throw std::logic_error("guarded");
  })();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(services->ErrorBoxes(), (std::vector<std::string>{"Таблица \"UBvh1\" не найдена",
                                                              "Неизвестная ошибка", "guarded"}));
  SetProgramWording(previous);
}

TEST(GeometryTest, LegacyPixelsScaleWithTheScreen) {
  struct Case {
    int line;
    int ppi;
    int legacy;
    int px;
  };
  // The expected values are legacy * ppi / 120, rounded to the nearest pixel: 262 at 96 is 209.6
  // and gives 210, while at 120 it stays 262. The negative row checks that the sign survives: -5
  // at 96 gives -4.
  const Case cases[] = {
      {__LINE__, 120, 262, 262}, {__LINE__, 96, 262, 210},  // 209.6
      {__LINE__, 96, 10, 8},     {__LINE__, 96, -5, -4},
      {__LINE__, 144, 10, 12},   {__LINE__, 96, 5, 4},  // 4.0
      {__LINE__, 96, 3, 2},                             // 2.4
      {__LINE__, 108, 5, 5},                            // 4.5 rounds away from zero
  };
  ScopedScriptedServices services;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    services->SetPixelsPerInch(c.ppi);
    EXPECT_EQ(Px(c.legacy), c.px);
  }
  // The loop ends at 108, so 96 is set again for the rectangle, whose position and size are all
  // scaled by 0.8: 120 x 60 becomes 96 x 48.
  services->SetPixelsPerInch(96);
  EXPECT_EQ(LegacyRect(10, 20, 120, 60), QRect(8, 16, 96, 48));
}

TEST(GeometryTest, FixedDialogHasTheCloseBoxOnlyAndIsCentred) {
  ScopedScriptedServices services;
  services->SetPixelsPerInch(96);
  QWidget window;
  SetupFixedDialog(&window, 500, 300, "Разместить");
  EXPECT_EQ(window.windowTitle(), "Разместить");
  // 500 x 300 legacy pixels at 96 per inch, scaled by 0.8. Equal minimum and maximum sizes are
  // what stops the user from resizing the window.
  EXPECT_EQ(window.size(), QSize(400, 240));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  const QRect area = window.screen()->availableGeometry();
  // QRect::center works in whole pixels, so an even width or height has no exact middle and the
  // two centres may differ by one.
  EXPECT_NEAR(window.geometry().center().x(), area.center().x(), 1);
  EXPECT_NEAR(window.geometry().center().y(), area.center().y(), 1);
}

}  // namespace
}  // namespace qt_services_test
}  // namespace platform
