// A private Xvfb on a free display, for tests that need a real X server.
#include "support/XServer.h"

namespace gangflur::testing {

TXServer::TXServer(int width, int height) : fServer(std::make_unique<QProcess>()) {
    // -displayfd makes the server pick a free display and print its number when ready.
    fServer->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!fServer->waitForStarted(10000)) {
        return;
    }
    QByteArray number;
    for (int waited = 0; waited < 20000 && !number.contains('\n'); waited += 50) {
        fServer->waitForReadyRead(50);
        number += fServer->readAllStandardOutput();
    }
    if (number.trimmed().isEmpty()) {
        return;
    }
    fDisplay = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

TXServer::~TXServer() {
    if (fServer->state() != QProcess::NotRunning) {
        fServer->terminate();
        if (!fServer->waitForFinished(5000)) {
            fServer->kill();
            fServer->waitForFinished(5000);
        }
    }
}

} // namespace gangflur::testing
