/*
 * Turns the program's neutral requests into modal Qt boxes and dialogs, and their outcome back
 * into neutral answers, paths or a print job. MessageBox uses one mapping both to show the buttons
 * and to recognise the one clicked. Opening and saving share RunFileDialog, and an accepted print
 * dialog hands its configured printer to a QtPrinterJob. The exec calls block until the window
 * closes, so everything the user should see is set before them.
 */
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/qt/modal_return.h"
#include "platform/qt/qt_print_jobs.h"

namespace platform {
namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return QMessageBox::NoIcon;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// Distinct answers must keep distinct buttons: MessageBox finds the answer by comparing the
// clicked button with this mapping.
QMessageBox::StandardButton ToQtButton(MsgAnswer answer) {
  switch (answer) {
    case MsgAnswer::Ok:
      return QMessageBox::Ok;
    case MsgAnswer::Cancel:
      return QMessageBox::Cancel;
    case MsgAnswer::Yes:
      return QMessageBox::Yes;
    case MsgAnswer::No:
      return QMessageBox::No;
    case MsgAnswer::Save:
      return QMessageBox::Save;
    case MsgAnswer::Discard:
      return QMessageBox::Discard;
  }
  return QMessageBox::Ok;
}

// The order counts: MessageBox makes the first answer the default when the request names none, or
// one that is not in the list. The list must never be empty, because its front is read unchecked.
std::vector<MsgAnswer> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return {MsgAnswer::Ok};
    case MsgButtons::OkCancel:
      return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::YesNo:
      return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel:
      return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::SaveDiscardCancel:
      return {MsgAnswer::Save, MsgAnswer::Discard, MsgAnswer::Cancel};
  }
  return {MsgAnswer::Ok};
}

// The answer of a box closed without a button.
MsgAnswer EscapeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgAnswer::Ok;
    case MsgButtons::YesNo:
      return MsgAnswer::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::SaveDiscardCancel:
      return MsgAnswer::Cancel;
  }
  return MsgAnswer::Cancel;
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(DialogParent(), QString::fromStdString(request.title),
                     QString::fromStdString(request.initialDir));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The legacy descriptions often name their patterns already: show them as written.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  QString ext = QString::fromStdString(request.defaultExt);
  // "mur" and ".mur" both give the suffix "mur".
  if (ext.startsWith('.')) ext.remove(0, 1);
  dialog.setDefaultSuffix(ext);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // mustExist counts only when opening; a save dialog has to accept names that do not exist yet.
  dialog.setFileMode(!save && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.proposedFile.empty())
    dialog.selectFile(QString::fromStdString(request.proposedFile));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  std::string path = WithDefaultExtension(chosen.front().toStdString(), request.defaultExt);
  // Reached only after acceptance, so cancelling does not change the current directory here. The
  // setting is process-wide: relative paths used later resolve against the new folder.
  if (request.changeCurrentDir) {
    QDir::setCurrent(QFileInfo(QString::fromStdString(path)).absolutePath());
  }
  return path;
}

}  // namespace

// The modal dialog comes first so that a box raised from inside it belongs to it and not to the
// window behind. With no active window the result is null, and the box or dialog then has no
// parent.
QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QStringList QtNameFilters(const std::string& legacyFilter) {
  const QStringList parts = QString::fromStdString(legacyFilter).split('|');
  QStringList filters;
  // Takes description and patterns in pairs and stops before an unpaired tail: "a|*.a|dangling"
  // splits into three parts, i = 0 gives "a (*.a)", and i = 2 fails the test 3 < 3. An empty
  // string splits into one empty part and gives no filter.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      if (pattern.isEmpty()) continue;
      // Qt matches "*.*" literally, which would hide names without a dot. Only a pattern that is
      // exactly "*.*" is replaced.
      patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty()) continue;
    // Qt expects the patterns in the last parentheses, separated by spaces: "Pictures|*.bmp;*.BMP"
    // becomes "Pictures (*.bmp *.BMP)".
    filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(' ') + ')';
  }
  return filters;
}

QtServices::QtServices() { ReturnActivationAfterModals(); }

MsgAnswer QtServices::MessageBox(const MessageRequest& request) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(QString::fromStdString(request.caption));
  // With Qt's automatic format, text in angle brackets could be read as markup and vanish from the
  // message.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(request.text));
  box.setIcon(ToQtIcon(request.icon));
  const std::vector<MsgAnswer> answers = ButtonsOf(request.buttons);
  QMessageBox::StandardButtons buttons;
  for (MsgAnswer a : answers) buttons |= ToQtButton(a);
  box.setStandardButtons(buttons);
  MsgAnswer preferred = answers.front();
  if (request.defaultButton &&
      std::find(answers.begin(), answers.end(), *request.defaultButton) != answers.end()) {
    preferred = *request.defaultButton;
  }
  box.setDefaultButton(ToQtButton(preferred));
  box.exec();
  // With no button clicked this is NoButton, which matches no answer below, so the loop falls
  // through to EscapeAnswer.
  const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (MsgAnswer a : answers) {
    if (clicked == ToQtButton(a)) return a;
  }
  return EscapeAnswer(request.buttons);
}

void QtServices::ErrorBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Ok, DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::optional<std::string> QtServices::OpenFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<std::string> QtServices::SaveFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::unique_ptr<PrintJob> QtServices::PrintDialog() {
  // The dialog holds a raw pointer to this printer, so the printer is declared first and outlives
  // it. On acceptance only the ownership moves to the job; the object stays where it is and the
  // pointer stays valid.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QString proposed = QString::fromStdString(ProposedPdfPath());
  // Drops only the last extension: "a.b.pdf" gives "a.b". QtPrinterJob::Begin later replaces this
  // name with its title.
  if (!proposed.isEmpty()) printer->setDocName(QFileInfo(proposed).completeBaseName());
  QPrintDialog dialog(printer.get(), DialogParent());
  // The file printing to a file proposes: the project's name beside the project. Set in the
  // dialog's own field, so that the printer chosen by default stays what it was.
  if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
      file != nullptr && !proposed.isEmpty()) {
    // The field is found by its object name inside Qt's dialog; where there is no such field, the
    // dialog opens without the proposal.
    file->setText(proposed);
  }
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<QtPrinterJob>(std::move(printer));
}

int QtServices::ScreenPixelsPerInch() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 96;
  return static_cast<int>(std::lround(screen->logicalDotsPerInch()));
}

// Blocks the calling thread; on the GUI thread no events are handled meanwhile.
void QtServices::Sleep(Clock::duration d) { std::this_thread::sleep_for(d); }

}  // namespace platform
