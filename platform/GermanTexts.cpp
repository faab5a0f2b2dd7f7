// Qt's own texts in German (file dialogs, context menus), whatever the user's locale.
#include "platform/GermanTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gangflur {

bool UseGermanQtTexts(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's catalogue of all its modules where Qt is installed whole, as on Linux; beside the
    // program, where it is shipped with its own Qt as on Windows, the one of the modules it
    // uses; in a browser, built into the program.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/translations"),
                              QStringLiteral(":/translations")};
    for (const QString& folder : folders) {
        for (const QString& name : {QStringLiteral("qt_de"), QStringLiteral("qtbase_de")}) {
            auto* translator = new QTranslator(&application);
            if (translator->load(name, folder)) {
                QCoreApplication::installTranslator(translator);
                return true;
            }
            delete translator;
        }
    }
    return false;
}

} // namespace gangflur
