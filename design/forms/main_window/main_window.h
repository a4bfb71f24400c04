#pragma once
// TForm1: the design program's main window — menu, logo, about button. It holds no data: the
// project lives in ProjectState, and every other window is opened from here or from a window
// opened from here.

#include "platform/qt/legacy_form.h"

class QAction;
class QLabel;
class QFrame;
class QToolButton;

namespace mur5 {

class TForm1 : public platform::LegacyMainWindow {
  Q_OBJECT

 public:
  // Runs FormCreate: the one look at the product data. FormShow runs on the first show.
  explicit TForm1(QWidget* parent = nullptr);

  void NewProject1Click();
  void Openproject1Click();
  void Saveproject1Click();
  void Exit1Click();
  void Project1Click();
  void DesignCriteria1Click();
  void AirDistributionDesign1Click();
  void AboutTarvoMUR1Click();

  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QFrame* Panel3 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QAction* NewProject1 = nullptr;
  QAction* Openproject1 = nullptr;
  QAction* Saveproject1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Project1 = nullptr;
  QAction* DesignCriteria1 = nullptr;
  QAction* Airdistributiondesign1 = nullptr;
  QAction* AboutTarvoMUR1 = nullptr;

 private:
  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void BuildMenu();
};

}  // namespace mur5
