/*
 * Checks the bindings and makers on real widgets in a test window. Handlers write to a log or a
 * list that is compared as a whole, so an extra run or a wrong order fails just as a missing run
 * does. Tests that need mouse or keys build and bind their controls, call Show, and then send the
 * input; those about focus or pages clear the log first to drop entries made while the window came
 * up. PageControlTest adds three pages to the common fixture, with an edit inside them and a
 * button outside.
 */
#include "platform/qt/controls.h"
#include "platform/qt/control_makers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/test_services.h"

namespace platform {
namespace controls_test {
namespace {

using air_testing::Click;
using air_testing::ClickAt;
using Log = std::vector<std::string>;

// A shown, active window; clicks and keys go in through it, as the user's do.
class ControlsTest : public ::testing::Test {
 protected:
  // The window stays hidden here, so a test can add its controls before they get their first show
  // and focus events.
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(400, 300);
  }
  void Show() { ASSERT_TRUE(air_testing::ShowActive(window.get())); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The key goes to the window and from there to the widget with the focus. Show must come
    // first, as a window not yet created has no handle.
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }
  std::function<void()> Note(const std::string& what) {
    // Holds its own copy of the text, so the handler can be bound and run long after the argument
    // is gone.
    return [this, what] { log.push_back(what); };
  }

  // Members are destroyed in reverse order, so the services outlast the window and its controls.
  air_testing::ScopedScriptedServices services;
  std::unique_ptr<QWidget> window;
  Log log;
};

TEST_F(ControlsTest, RadioButtonsRunWhenTheyBecomeChecked) {
  auto* r1 = new QRadioButton("A", window.get());
  auto* r2 = new QRadioButton("B", window.get());
  r1->setGeometry(10, 10, 80, 24);
  r2->setGeometry(10, 40, 80, 24);
  // Checked before the binding, so it leaves no entry in the log.
  r1->setChecked(true);
  BindClick(r1, Note("r1"));
  BindClick(r2, Note("r2"));
  Show();

  r2->setChecked(true);  // from code, as a click: r2's handler once, none for r1 losing it
  EXPECT_EQ(log, (Log{"r2"}));
  ClickAt(r2, QPoint(8, 12));  // already checked (the click lands on the indicator)
  EXPECT_EQ(log, (Log{"r2"}));
  r1->setFocus(Qt::TabFocusReason);  // the focus alone checks nothing
  EXPECT_FALSE(r1->isChecked());
  ClickAt(r1, QPoint(8, 12));
  EXPECT_EQ(log, (Log{"r2", "r1"}));
  BindClick(r1, {});
  // Buttons with one parent exclude each other, and Qt does not let the checked one of such a
  // group be unchecked, so r1 stays checked. The next line then checks r2 and adds the third
  // entry; r1's last check adds none, its handler having been removed.
  r1->setChecked(false);
  r2->setChecked(true);
  r1->setChecked(true);
  EXPECT_EQ(log, (Log{"r2", "r1", "r2"}));
}

TEST_F(ControlsTest, CheckBoxesRunOnEveryChangeAndButtonsOnClick) {
  auto* box = new QCheckBox("Регулятор", window.get());
  box->setGeometry(10, 10, 120, 24);
  auto* button = new QPushButton("Вычислить", window.get());
  button->setGeometry(10, 50, 120, 30);
  BindClick(box, Note("box"));
  BindClick(button, Note("button"));
  Show();
  box->setChecked(true);
  box->setChecked(true);  // no change
  ClickAt(box, QPoint(8, 12));
  button->click();
  Click(button);
  button->setFocus();
  // The window is no dialog and the button no default button, so this click comes from the event
  // filter that BindClick installs.
  QTest::keyClick(button, Qt::Key_Return);  // Enter on the focused button clicks it
  EXPECT_FALSE(box->isChecked());
  // Two entries for the box, on and off again by the click, then three for the button: click(),
  // the mouse and Return.
  EXPECT_EQ(log, (Log{"box", "box", "button", "button", "button"}));
}

TEST_F(ControlsTest, ComboBoxRunsForTheUserOnly) {
  auto* combo = new QComboBox(window.get());
  combo->setGeometry(10, 10, 120, 24);
  combo->addItems({"RU-4", "RA-5", "VA-7"});
  std::vector<int> seen;
  BindChange(combo, [&] { seen.push_back(combo->currentIndex()); });
  Show();
  combo->setCurrentIndex(1);
  // In a box that is not editable this selects the item with that text, index 2, so the Up key
  // below steps to 1.
  combo->setCurrentText("VA-7");
  EXPECT_TRUE(seen.empty());
  combo->setFocus();
  Key(Qt::Key_Up);
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST_F(ControlsTest, EditableComboFollowsTheTypedText) {
  auto* combo = new QComboBox(window.get());
  combo->setEditable(true);
  combo->setGeometry(10, 10, 120, 24);
  combo->addItems({"100", "125", "160"});
  // Qt's inline completion would extend a typed "1" to "100", and the texts recorded would no
  // longer be the keys pressed.
  combo->setCompleter(nullptr);
  std::vector<std::pair<int, std::string>> seen;
  BindChange(combo,
             [&] { seen.emplace_back(combo->currentIndex(), combo->currentText().toStdString()); });
  Show();
  // Neither setEditText nor clear() counts as editing by the user, so the list is still empty when
  // typing starts.
  combo->setEditText("999");  // from code: nothing
  combo->lineEdit()->clear();
  combo->setFocus();
  QTest::keyClicks(combo->lineEdit(), "125");
  QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
  Key(Qt::Key_Return);  // Enter adds no item
  // Backspace moves the index from 1 to -1, which clears the edit; "12" in the last pair shows
  // that the typed text was put back before the handler ran.
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{
                      {-1, "1"}, {-1, "12"}, {1, "125"}, {-1, "12"}}));
  EXPECT_EQ(combo->count(), 3);
}

TEST_F(ControlsTest, TrackBarRunsOnEveryChange) {
  auto* slider = new QSlider(Qt::Horizontal, window.get());
  slider->setRange(0, 10);
  // Set before the binding, so the starting position is not recorded.
  slider->setValue(5);
  std::vector<int> seen;
  BindTrackChange(slider, [&] { seen.push_back(slider->value()); });
  // From 5 to 7 gives the first entry and the same value again gives none; the range 0 to 6 then
  // forces 7 down to 6, the second entry.
  slider->setValue(7);
  slider->setValue(7);
  slider->setRange(0, 6);  // moves the position
  EXPECT_EQ(seen, (std::vector<int>{7, 6}));
}

TEST_F(ControlsTest, ListBoxRunsForTheUserOnly) {
  auto* list = new ListBox(window.get());
  list->setGeometry(10, 10, 150, 120);
  list->addItems({"Английский", "Немецкий", "Русский"});
  list->BindClick(Note("click"));
  Show();
  list->setCurrentRow(1);
  EXPECT_TRUE(log.empty());
  // Item views take the mouse on their viewport, and visualItemRect is in the viewport's
  // coordinates.
  ClickAt(list->viewport(), list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(list->currentRow(), 0);
  ClickAt(list->viewport(), list->visualItemRect(list->item(0)).center());  // again, same item
  // Down moves from row 0 to row 1 and gives the third entry, after the two clicks.
  Key(Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(log, (Log{"click", "click", "click"}));
}

TEST_F(ControlsTest, LabelsTakeTheSizeOfTheirText) {
  // Set before the labels are made, because positions are scaled at that moment: 100 × 96 / 120 =
  // 80 and 50 × 96 / 120 = 40.
  services->SetPixelsPerInch(96);
  QLabel* one = MakeLabel(window.get(), "Скорость", 100, 50);
  QLabel* two = MakeLabel(window.get(), "Скорость\nвоздуха <b>", 100, 80);
  EXPECT_EQ(one->pos(), QPoint(80, 40));
  EXPECT_FALSE(two->wordWrap());
  EXPECT_EQ(two->textFormat(), Qt::PlainText);
  // The line break gives two lines; 2 pixels are allowed for what a label adds once whatever its
  // number of lines.
  EXPECT_GE(two->height(), 2 * one->height() - 2);
  SetLabelText(one, "Скорость воздуха в рабочей зоне");
  // The first label started with the shorter text, so it is wider now only if SetLabelText resized
  // it.
  EXPECT_GT(one->width(), two->width());
}

// A number edit holds 31 characters: a value whose text is longer is shown in a form that
// reads back as itself, never cut into another number (3.4e38 in "%1.2f" cut reads 3.4e30).
TEST_F(ControlsTest, NumberEditShowsWhatItHoldsAndReadsBack) {
  QLineEdit* edit = MakeNumberEdit(window.get(), "Edit1", 10, 10, 100);
  // `line` is the source line of the case, which SCOPED_TRACE prints when a check in the loop
  // fails.
  struct Case {
    int line;
    float value;
    std::string shown;
  };
  // In "%1.2f", 3.4e38 takes 39 digits and ".00", 42 characters, and -1e30 takes 35, both over the
  // limit of 31, while "12.50" fits as it is. The largest float needs eight significant digits to
  // read back as itself.
  const Case cases[] = {
      {__LINE__, 12.5f, "12.50"},
      {__LINE__, 3.4e38f, "3.4e+38"},
      {__LINE__, std::numeric_limits<float>::max(), "3.4028235e+38"},
      {__LINE__, -1e30f, "-1e+30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ShowNumber(edit, "%1.2f", c.value);
    EXPECT_EQ(EditText(edit), c.shown);
    // Only the exponent form has to read back exactly; two decimals may round a value, as they
    // would 0.125.
    if (c.shown.find('e') != std::string::npos) {
      EXPECT_EQ(ReadFloat(EditText(edit)), c.value);
    }
  }
}

// A page control of three pages (an edit on the first) and a button outside it.
class PageControlTest : public ControlsTest {
 protected:
  void SetUp() override {
    // Runs first because it makes the window that the page control and the button are children of.
    ControlsTest::SetUp();
    pages = new PageControl(window.get());
    pages->setGeometry(0, 0, 400, 240);
    for (int i = 0; i < 3; ++i) {
      auto* page = new QWidget;
      pages->addTab(page, QString("Page %1").arg(i));
      // Each page notes its own index, so the log tells which page was shown and in what order.
      pages->BindShow(page, Note("show " + std::to_string(i)));
    }
    edit = new QLineEdit(pages->widget(0));
    edit->setGeometry(10, 10, 100, 24);
    button = new QPushButton("OK", window.get());
    // Stands below the page control, which ends at y = 240, so a click on it lands outside the
    // pages.
    button->setGeometry(10, 250, 80, 30);
  }
  // A real mouse click on the tab, so the focus moves as it does for a user.
  void ClickTab(int index) { ClickAt(pages->tabBar(), pages->tabBar()->tabRect(index).center()); }

  PageControl* pages = nullptr;
  QLineEdit* edit = nullptr;
  QPushButton* button = nullptr;
};

TEST_F(PageControlTest, ShowRunsOnEveryActivationAndOnTheFirstShow) {
  EXPECT_TRUE(log.empty());  // not while the window is built
  Show();
  ClickTab(1);
  // Goes by code, as does the next line, and both run the show handler just as a click on a tab
  // does.
  EXPECT_TRUE(pages->SetActivePage(2));
  pages->setCurrentIndex(0);
  ClickTab(1);
  ClickTab(1);  // the active one: nothing
  EXPECT_EQ(log, (Log{"show 0", "show 1", "show 2", "show 0", "show 1"}));
}

TEST_F(PageControlTest, PageChangeRunsTheExitFirstAndStopsWhenItKeepsTheFocus) {
  bool valid = false;
  // `valid` is captured by reference, so the same handler first holds the focus and later, once
  // the flag is set, lets it go.
  BindExit(edit, [&] {
    log.push_back("exit");
    if (!valid) {
      ShowMessage("Определите высоту помещения !", "Информация ");
      MoveFocus(edit);
    }
  });
  Show();
  edit->setFocus();
  // Drops the entry made when the first page was shown, leaving what the page changes themselves
  // add.
  log.clear();
  // Three ways to change the page: the mouse, a call from code and Ctrl+Tab. Each runs the exit
  // handler once, which moves the focus back, and the page stays.
  ClickTab(1);
  EXPECT_FALSE(pages->SetActivePage(2));
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(log, (Log{"exit", "exit", "exit"}));
  EXPECT_EQ(services->Messages().size(), 3u);

  valid = true;
  log.clear();
  ClickTab(1);
  EXPECT_EQ(pages->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), pages->tabBar());
  // The exit handler comes before the new page's show handler, so what was typed is checked while
  // its page is still current.
  EXPECT_EQ(log, (Log{"exit", "show 1"}));
}

TEST_F(PageControlTest, OwnEnterAndExitRunAtItsBoundary) {
  auto* second = new QLineEdit(pages->widget(0));
  second->setGeometry(10, 40, 100, 24);
  BindEnter(pages, Note("enter pages"));
  BindExit(pages, Note("exit pages"));
  Show();
  // The focus starts outside the pages, so that the click on the edit crosses the boundary
  // inwards.
  button->setFocus();
  log.clear();
  Click(edit);
  // From one edit to the other the focus stays within the page control, so neither handler runs;
  // only the click on the outer button ends the stay.
  Click(second);
  ClickTab(2);  // the focus stays inside: no exit of the page control
  Click(button);
  EXPECT_EQ(log, (Log{"enter pages", "show 2", "exit pages"}));
}

TEST_F(PageControlTest, HiddenPagesAndCaptions) {
  Show();
  log.clear();
  pages->SetPageVisible(1, false);
  EXPECT_FALSE(pages->PageVisible(1));
  // A hidden page is refused, and the call reports it with false.
  EXPECT_FALSE(pages->SetActivePage(1));
  Key(Qt::Key_Tab, Qt::ControlModifier);  // skips the hidden page
  EXPECT_EQ(pages->currentIndex(), 2);
  pages->setTabText(2, "Результаты");
  EXPECT_EQ(pages->tabText(2), "Результаты");
  // Pages 1 and 2 are both hidden now, so page 0 is the one left to show, and its handler runs for
  // this change too.
  pages->SetPageVisible(2, false);  // the active page: another one shows
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_EQ(log, (Log{"show 2", "show 0"}));
}

// A drawing is made at the box's size on screen (a 50 × 40 box of the 120-ppi layout is
// 40 × 32 at 96 ppi), again when that size changes, each time from the same pen; its answer
// comes from the first making only. A loaded picture ends it.
TEST_F(ControlsTest, ImageBoxDrawsAtItsSizeOnScreen) {
  services->SetPixelsPerInch(96);
  ImageBox* image = MakeImageBox(window.get(), "Image1", 0, 0, 50, 40);
  Show();
  std::vector<QSize> sizes;
  std::vector<Color> startPens;
  int makings = 0;
  auto drawing = [&](Canvas& c) {
    // The drawing notes the canvas size and the pen it starts with, then leaves the pen maroon. A
    // second making that starts black again shows that the pen was reset in between.
    sizes.emplace_back(c.Width(), c.Height());
    startPens.push_back(c.pen.color);
    c.pen.color = colors::Maroon;
    // The lines run along the last column and the last row, so a picture made for another size and
    // then cut or stretched would not pass the corner checks below.
    c.MoveTo(c.Width() - 1, 0);
    c.LineTo(c.Width() - 1, c.Height());
    c.MoveTo(0, c.Height() - 1);
    c.LineTo(c.Width(), c.Height() - 1);
    // Counts the makings: SetDrawing must give 1, the answer of the first one, although the
    // drawing runs again after the resize.
    return ++makings;
  };
  EXPECT_EQ(image->SetDrawing(drawing), 1);
  // Compares the widget as painted with its stored picture: both have the box's size, two corners
  // lie on the lines and the top-left one keeps the white ground.
  auto framed = [&](QSize size) {
    const QImage shown = image->grab().toImage();
    EXPECT_EQ(shown.size(), size);
    EXPECT_EQ(image->Snapshot().size(), size);
    EXPECT_EQ(shown.pixel(size.width() - 1, 0), qRgb(128, 0, 0));
    EXPECT_EQ(shown.pixel(0, size.height() - 1), qRgb(128, 0, 0));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 255, 255));
  };
  framed(QSize(40, 32));
  image->resize(60, 20);
  framed(QSize(60, 20));
  image->resize(60, 20);  // the same size: nothing is made again
  image->update();
  // Lets the pending repaint happen before the makings are counted.
  QApplication::processEvents();
  EXPECT_EQ(sizes, (std::vector<QSize>{{40, 32}, {60, 20}}));
  EXPECT_EQ(startPens, (std::vector<Color>{colors::Black, colors::Black}));

  QTemporaryDir dir;
  QImage bmp(8, 6, QImage::Format_RGB32);
  bmp.fill(Qt::blue);
  const QString path = dir.filePath("pic.bmp");
  ASSERT_TRUE(bmp.save(path, "BMP"));
  ASSERT_TRUE(image->LoadPicture(path.toStdString()).has_value());
  // Would make the drawing again if it were still set; the picture stays 8 × 6 and the count stays
  // at two.
  image->resize(30, 30);
  EXPECT_EQ(image->Snapshot().size(), QSize(8, 6));
  EXPECT_EQ(sizes.size(), 2u);
  image->SetStretch(true);  // a loaded picture stretched to the box
  // This pixel lies outside the 8 × 6 picture and is blue only when the picture is stretched to 30
  // × 30.
  EXPECT_EQ(image->grab().toImage().pixel(29, 29), qRgb(0, 0, 255));
}

TEST_F(ControlsTest, ImageBoxKeepsItsCanvasAndLoadsPictures) {
  auto* image = new ImageBox(40, 30, window.get());
  EXPECT_EQ(image->size(), QSize(40, 30));
  // The reference is held through the loads below, which checks that a new picture does not
  // replace the canvas object.
  Canvas& canvas = image->ImageCanvas();
  EXPECT_EQ(canvas.Width(), 40);
  canvas.pen.color = colors::Maroon;
  canvas.MoveTo(0, 5);
  canvas.LineTo(10, 5);
  // The line runs from x = 0 towards 10, and 9 is its last pixel before the end point.
  EXPECT_EQ(image->Snapshot().pixel(9, 5), qRgb(128, 0, 0));
  image->Clear(colors::Silver);
  EXPECT_EQ(image->Snapshot().pixel(9, 5), qRgb(192, 192, 192));

  QTemporaryDir dir;
  const std::string missing = dir.filePath("nope.bmp").toStdString();
  auto failed = image->LoadPicture(missing);
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().code, ErrorCode::PictureNotOpened);
  EXPECT_EQ(failed.error().file, missing);
  // The failed load leaves the old picture in place.
  EXPECT_EQ(image->Snapshot().size(), QSize(40, 30));

  QImage bmp(8, 6, QImage::Format_RGB32);
  bmp.fill(Qt::blue);
  const QString path = dir.filePath("pic.bmp");
  ASSERT_TRUE(bmp.save(path, "BMP"));
  ASSERT_TRUE(image->LoadPicture(path.toStdString()).has_value());
  EXPECT_EQ(canvas.Width(), 8);  // the same canvas, now on the loaded picture
  EXPECT_EQ(canvas.Height(), 6);
  EXPECT_EQ(canvas.pen.color, colors::Maroon);
  // Draws with the pen set before the load: maroon at the corner, while the rest keeps the blue of
  // the file.
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  const QImage now = image->Snapshot();
  EXPECT_EQ(now.pixel(0, 0), qRgb(128, 0, 0));
  EXPECT_EQ(now.pixel(5, 5), qRgb(0, 0, 255));

  // A BMP header whose pixels are cut off passes the header check but cannot be decoded.
  QFile whole(path);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QString cut = dir.filePath("cut.bmp");
  QFile cutFile(cut);
  ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
  // The first 54 bytes are the two BMP headers, 14 and 40 bytes, without any pixels.
  cutFile.write(whole.read(54));
  // Closing writes the buffered bytes out, so that LoadPicture finds the headers in the file.
  cutFile.close();
  auto undecoded = image->LoadPicture(cut.toStdString());
  ASSERT_FALSE(undecoded.has_value());
  EXPECT_EQ(undecoded.error().code, ErrorCode::PictureUnreadable);
  EXPECT_EQ(undecoded.error().file, cut.toStdString());
  // The picture loaded before is still there after the failure.
  EXPECT_EQ(canvas.Width(), 8);
}

}  // namespace
}  // namespace controls_test
}  // namespace platform
