#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {
namespace {

// Qt's Russian translation keeps the Latin "OK" on its buttons; a Russian desktop writes it in
// Cyrillic. Asked before Qt's own translation, it answers that one text.
class RussianOk : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0) {
      return QStringLiteral("ОК");
    }
    return {};
  }
};

}  // namespace

bool LoadQtTranslations(const QString& language) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  auto* translator = new QTranslator(app);
  if (!translator->load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  if (!QCoreApplication::installTranslator(translator)) return false;
  if (language == QLatin1String("ru")) QCoreApplication::installTranslator(new RussianOk(app));
  return true;
}

}  // namespace platform
