// Qt's own texts in German (file dialogs, context menus), whatever the user's locale.
#pragma once

class QCoreApplication;

namespace gangflur {

// Loads Qt's German translations into the application and makes German the default locale.
// Returns whether the translations were found.
bool UseGermanQtTexts(QCoreApplication& application);

} // namespace gangflur
