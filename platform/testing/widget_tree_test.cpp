/*
 * Compares the complete dump of two small windows with expected text. The first gathers widget
 * kinds that take different branches, with coordinates coming out as they were set; the second is
 * a main window at 240 ppi. Both tests install the scripted services before creating a widget and
 * show the window before dumping, because Qt settles layout and visibility at that point.
 */
#include "platform/testing/widget_tree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/qt/control_makers.h"
#include "platform/testing/test_services.h"

namespace air_testing {
namespace widget_tree_test {
namespace {

// A window with one of each kind the dump treats apart; the expected lines are written out by
// hand from the rules in widget_tree.h.
TEST(DumpWidgetTree, ListsEachKindWithTheAttributesThatApply) {
  // Declared before the form, so it is destroyed after it; the dump reads the screen resolution
  // from these services.
  ScopedScriptedServices services;
  QWidget form;
  form.setObjectName("Form5");
  form.setWindowTitle("Данные");
  form.setFixedSize(300, 200);
  auto* pages = new QTabWidget(&form);
  pages->setObjectName("PageControl1");
  pages->setGeometry(0, 0, 300, 150);
  auto* page1 = new QWidget;
  page1->setObjectName("TabSheet1");
  auto* page2 = new QWidget;
  page2->setObjectName("TabSheet2");
  // addTab moves the page into the tab widget's inner stack. That stack has no line in the
  // expected text, and the page names PageControl1 as its parent.
  pages->addTab(page1, "Первая");
  pages->addTab(page2, "Вторая \"B\"");
  // A hidden tab marks only its caption; the line of its page still appears.
  pages->setTabVisible(1, false);
  platform::MakeLabel(page1, "Длина\n[м]", 8, 12);  // unnamed, auto-sized
  auto* edit = new QLineEdit("1.5", page1);
  edit->setObjectName("Edit1");
  edit->setGeometry(100, 10, 60, 24);
  edit->setMaxLength(31);
  edit->setReadOnly(true);
  // Disables the edit itself, which is what the dump reports. Disabling its parent would not add
  // the word to this line.
  edit->setEnabled(false);
  auto* fixed = new QLabel("Ширина", page1);
  fixed->setObjectName("Label2");
  // A fixed size that differs from the label's size hint gives rect=, in contrast to the
  // auto-sized label above, which gives pos=.
  fixed->setGeometry(8, 40, 90, 24);
  fixed->setToolTip("в метрах");
  auto* group = new QGroupBox("Тип", &form);
  group->setObjectName("GroupBox1");
  group->setGeometry(0, 150, 200, 50);
  auto* box = new QCheckBox("Экран", group);
  box->setObjectName("CheckBox1");
  box->setGeometry(8, 20, 100, 24);
  auto* combo = new QComboBox(&form);
  combo->setObjectName("ComboBox1");
  // An editable combo box owns an inner line edit. No line is expected for it, since the dump does
  // not walk into a combo box.
  combo->setEditable(true);
  combo->addItems({"A", "B"});
  combo->setGeometry(200, 160, 90, 24);
  auto* button = new QPushButton("OK", &form);
  button->setObjectName("Button1");
  button->setGeometry(200, 130, 90, 28);
  // Showing the form later does not reveal a child that was hidden explicitly, so the flag
  // survives until the dump.
  button->hide();
  auto* internal = new QWidget(&form);  // Qt's own wrapper: skipped, its child kept
  internal->setObjectName("qt_wrapper");
  auto* inner = new QPushButton("Закрыть", internal);
  inner->setObjectName("Button2");
  inner->setGeometry(10, 10, 80, 28);
  form.show();

  // Button2 comes last because its wrapper was created last, and it is indented as a direct child
  // of the form.
  EXPECT_EQ(DumpWidgetTree(&form),
            "Form5 QWidget size=300,200 title=\"Данные\"\n"
            "  PageControl1 QTabWidget parent=Form5 rect=0,0,300,150 "
            "tabs=[\"Первая\", \"Вторая \\\"B\\\"(hidden)\"]\n"
            "    TabSheet1 QWidget parent=PageControl1\n"
            "      - QLabel parent=TabSheet1 pos=8,12 text=\"Длина\\n[м]\"\n"
            "      Edit1 QLineEdit parent=TabSheet1 rect=100,10,60,24 text=\"1.5\" maxLength=31 "
            "readOnly disabled\n"
            "      Label2 QLabel parent=TabSheet1 rect=8,40,90,24 text=\"Ширина\" "
            "tip=\"в метрах\"\n"
            "    TabSheet2 QWidget parent=PageControl1\n"
            "  GroupBox1 QGroupBox parent=Form5 rect=0,150,200,50 title=\"Тип\"\n"
            "    CheckBox1 QCheckBox parent=GroupBox1 rect=8,20,100,24 text=\"Экран\"\n"
            "  ComboBox1 QComboBox parent=Form5 rect=200,160,90,24 items=[\"A\", \"B\"] editable\n"
            "  Button1 QPushButton parent=Form5 rect=200,130,90,28 text=\"OK\" hidden\n"
            "  Button2 QPushButton parent=Form5 rect=10,10,80,28 text=\"Закрыть\"\n");
}

// A main window: no geometry on the window (its height holds the menu bar), the central
// widget's client size, the menus with their items; at 240 ppi the pixels halve.
TEST(DumpWidgetTree, MainWindowWithMenusInLegacyPixels) {
  ScopedScriptedServices services;
  services->SetPixelsPerInch(240);
  QMainWindow window;
  window.setObjectName("Form1");
  window.setWindowTitle("Main");
  auto* client = new QWidget;
  client->setObjectName("Panel1");
  window.setCentralWidget(client);
  // The central widget gets the full width, so 400 Qt pixels become 200 in the dump. Its height is
  // what the menu bar leaves of the 300.
  window.resize(400, 300);
  auto* button = new QPushButton("Go", client);
  button->setObjectName("Button1");
  // At 240 ppi this becomes 10,20,80,28.
  button->setGeometry(20, 40, 160, 56);
  // menuBar() creates the bar on first use without an object name, hence the "-" on its line. It
  // is created after the central widget and so follows it.
  QMenu* file = window.menuBar()->addMenu("&File");
  file->setObjectName("File1");
  file->addAction("&New")->setObjectName("New1");
  file->addSeparator();
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("Exit1");
  exit->setShortcut(QKeySequence("Ctrl+Q"));
  exit->setEnabled(false);
  window.show();

  // The height depends on the menu bar's font, so it is measured after show() and halved with the
  // rounding the dump uses.
  const auto clientHeight = std::lround(client->height() / 2.0);
  EXPECT_EQ(DumpWidgetTree(&window),
            "Form1 QMainWindow title=\"Main\"\n"
            "  Panel1 QWidget parent=Form1 size=200," +
                std::to_string(clientHeight) +
                "\n"
                "    Button1 QPushButton parent=Panel1 rect=10,20,80,28 text=\"Go\"\n"
                "  - QMenuBar parent=Form1\n"
                "    menu File1 \"&File\"\n"
                "      action New1 \"&New\"\n"
                "      separator\n"
                "      action Exit1 \"E&xit\" shortcut=\"Ctrl+Q\" disabled\n");
}

}  // namespace
}  // namespace widget_tree_test
}  // namespace air_testing
