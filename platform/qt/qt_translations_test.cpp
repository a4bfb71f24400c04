// Its own program: the translation stays installed for the rest of the process.
#include "platform/qt/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace platform {
namespace qt_translations_test {
namespace {

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

TEST(QtTranslationsTest, QuestionsAndDialogsReadInRussian) {
  ASSERT_TRUE(LoadQtTranslations("ru"));

  QMessageBox question;
  question.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes |
                              QMessageBox::No);
  EXPECT_EQ(Plain(question.button(QMessageBox::Ok)->text()), "ОК");
  EXPECT_EQ(Plain(question.button(QMessageBox::Cancel)->text()), "Отмена");
  EXPECT_EQ(Plain(question.button(QMessageBox::Yes)->text()), "Да");
  EXPECT_EQ(Plain(question.button(QMessageBox::No)->text()), "Нет");

  QFileDialog save;
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  auto* saveButtons = save.findChild<QDialogButtonBox*>();
  ASSERT_NE(saveButtons, nullptr);
  EXPECT_EQ(Plain(saveButtons->button(QDialogButtonBox::Save)->text()), "Сохранить");
  EXPECT_EQ(Plain(saveButtons->button(QDialogButtonBox::Cancel)->text()), "Отмена");

  QPrinter printer;
  QPrintDialog print(&printer);
  auto* printButtons = print.findChild<QDialogButtonBox*>();
  ASSERT_NE(printButtons, nullptr);
  bool printButton = false;
  for (QAbstractButton* b : printButtons->buttons()) printButton |= Plain(b->text()) == "Печать";
  EXPECT_TRUE(printButton);
}

TEST(QtTranslationsTest, AnUnknownLanguageLoadsNothing) {
  EXPECT_FALSE(LoadQtTranslations("xx-none"));
}

}  // namespace
}  // namespace qt_translations_test
}  // namespace platform
