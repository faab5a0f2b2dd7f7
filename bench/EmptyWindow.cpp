// The least Qt Widgets program that shows what the start-up probe waits for: a window named
// "Labyrinth" with the main window's client size, blue, and one white cell where the board's
// cell (1, 0) stands. Timed beside the program, it says what the program adds to a start.
// Built as gangflur_empty_window_with_menus it has the main window's menu bar besides (its six
// titles, no items): the text, and with it the fonts, that any window with a menu pays for.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
#ifdef GANGFLUR_WITH_MENUS
    const bool menus = true;
#else
    const bool menus = false;
#endif
    QApplication app(argc, argv);
    QMainWindow frame;
    if (menus) {
        for (const char* title :
             {"&Datei", "&Erzeuge Labyrinth", "&Start", "St&op", "E&instellungen", "&Hilfe"}) {
            frame.menuBar()->addMenu(QString::fromUtf8(title));
        }
    }
    auto* client = new QWidget;
    frame.setCentralWidget(client);
    QWidget& window = *client;
    frame.setWindowTitle(QStringLiteral("Labyrinth"));
    client->setFixedSize(1016, 696);
    QPalette blue = window.palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    window.setPalette(blue);
    window.setAutoFillBackground(true);
    auto* cell = new QWidget(&window);
    QPalette white = cell->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    cell->setPalette(white);
    cell->setAutoFillBackground(true);
    cell->setGeometry(20, 36, 16, 16);
    frame.show();
    return QApplication::exec();
}
