#pragma once
// Qt's own texts (the buttons of questions, the file and print dialogs) in the program's
// language, from the translations the system's Qt ships.

#include <QString>

namespace platform {

// Installs Qt's translation of its own texts into `language` ("ru") for the whole
// application. False when the system has none: Qt's texts then stay in English.
bool LoadQtTranslations(const QString& language);

}  // namespace platform
