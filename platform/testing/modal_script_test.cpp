#include "platform/testing/modal_script.h"

#include <QDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace air_testing {
namespace modal_script_test {
namespace {

// Two nested modal windows acted on in order; the action for the outer one opens the inner one
// from inside its own modal loop.
TEST(ModalScript, ActsOnNestedWindowsInOrder) {
  ModalScript script;
  QStringList seen;
  script.Then([&](QWidget* outer) {
    seen << outer->windowTitle();
    QDialog inner(outer);
    inner.setWindowTitle("inner");
    inner.exec();
    outer->close();
  });
  script.Then([&](QWidget* inner) {
    seen << inner->windowTitle();
    inner->close();
  });
  QDialog outer;
  outer.setWindowTitle("outer");
  outer.exec();
  EXPECT_EQ(seen, (QStringList{"outer", "inner"}));
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

// A window the script does not expect is recorded with its text and closed, and so is the
// window under it, so that the call under test returns instead of hanging.
TEST(ModalScript, ClosesAndRecordsAnUnexpectedWindow) {
  ModalScript script;
  script.Then([](QWidget* outer) {
    QMessageBox box(QMessageBox::Warning, "Calculation", "Disk full", QMessageBox::Ok, outer);
    box.exec();
  });
  QDialog outer;
  outer.setWindowTitle("outer");
  outer.exec();
  EXPECT_EQ(script.Unexpected(), QStringList{"Calculation: Disk full"});
  EXPECT_FALSE(outer.isVisible());
}

}  // namespace
}  // namespace modal_script_test
}  // namespace air_testing
