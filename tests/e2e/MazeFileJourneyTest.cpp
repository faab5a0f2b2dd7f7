// A teacher saves a maze, changes the board, loads the maze back; a broken file and a maze
// handed to the program at its start.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

// Drives the real program through its file dialogs and its command line and judges the result by
// the pixels on the screen. Each test gets its own X session and temporary folder, starts the
// program and reads one colour per board cell; these lists are then compared as a whole or their
// black or white entries counted. Write puts hand-made files into the folder, and AnswerDialog
// hands a path to the dialog that a menu command has just asked for.
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

constexpr int ClientHeight = 696;

// The colours at the centres of the default-sized board's cells.
QList<QColor> CellColours(const QImage& shot, QPoint client) {
    // The list runs row by row, so cell (row, col) is entry row * 61 + col.
    QList<QColor> colours;
    for (int row = 0; row < 41; ++row) {
        for (int col = 0; col < 61; ++col) {
            colours << shot.pixelColor(client + QPoint(20 + col * 16 + 8, 20 + row * 16 + 8));
        }
    }
    return colours;
}

class MazeFileJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
        ASSERT_TRUE(folder.isValid());
    }
    // Types the path into the file dialog of this name and confirms it with Return.
    void AnswerDialog(const QString& name, const QString& path) {
        const QString dialog = session.WaitForWindow(name);
        // A failed ASSERT leaves only this helper; the test itself goes on with its next line.
        ASSERT_FALSE(dialog.isEmpty()) << "no dialog " << name.toStdString();
        QThread::msleep(300);
        session.Xdo({"windowfocus", "--sync", dialog});
        // Without a window id xdotool types into whatever has the focus, so the dialog must be
        // focused first.
        session.Xdo({"type", "--delay", "10", path});
        session.Keys(dialog, {"Return"});
        QThread::msleep(400);
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        // The file closes when the function returns, so the bytes are written before the program
        // is given the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    TXSession session;
    // Removed with its files after each test, so the two tests that write kaputt.txt never meet
    // each other's file.
    QTemporaryDir folder;
};

TEST_F(MazeFileJourney, SaveChangeAndLoadBack) {
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    const QPoint client = ClientOrigin(session.WindowGeometry(window), ClientHeight);
    // "Erzeuge Labyrinth" > "Beispiel 40*60", then "Datei" > "Speichere Gangflur".
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "Beispiel &40*60"}));
    const QList<QColor> example = CellColours(session.Screenshot(), client);
    ASSERT_EQ(example.count(Black), 946);
    const QString path = folder.filePath("beispiel.txt");
    session.Keys(window, MenuKeys({"&Datei", "&Speichere Gangflur"}));
    AnswerDialog(QStringLiteral("Speichern unter"), path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing saved";
    // Three header lines and 41 rows make 44 line ends. The file is opened without the Text flag,
    // which would turn each \r\n into \n.
    EXPECT_EQ(saved.readAll().count("\r\n"), 44);

    // A wall drawn, then "Datei" > "Lade Gangflur": the saved maze is back cell for cell.
    const QPoint cell = client + QPoint(20 + 30 * 16 + 8, 20 + 20 * 16 + 8);
    session.Xdo({"mousemove", "--sync", QString::number(cell.x()), QString::number(cell.y())});
    session.Xdo({"click", "1"});
    QThread::msleep(300);
    // Had the click changed nothing, the comparison after loading would prove nothing.
    ASSERT_NE(CellColours(session.Screenshot(), client), example);
    session.Keys(window, MenuKeys({"&Datei", "&Lade Gangflur"}));
    AnswerDialog(QStringLiteral("Öffnen"), path);
    EXPECT_EQ(session.WindowName(window), QStringLiteral("Gangflur"));
    EXPECT_EQ(CellColours(session.Screenshot(), client), example);

    // A broken file through the same dialog: its message, and the board stays.
    const QString broken = Write("kaputt.txt", "16\r\nvierzig\r\n60\r\n");
    session.Keys(window, MenuKeys({"&Datei", "&Lade Gangflur"}));
    AnswerDialog(QStringLiteral("Öffnen"), broken);
    // Since the load the main window is titled "Gangflur" too, so its id goes along with the name
    // of the message box.
    const QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 3000, window);
    ASSERT_FALSE(box.isEmpty()) << "no message";
    session.Keys(box, {"Return"});
    QThread::msleep(300);
    EXPECT_EQ(CellColours(session.Screenshot(), client), example);
}

TEST_F(MazeFileJourney, StartedWithAMazeFileItShowsThatMaze) {
    QByteArray text = "16\r\n40\r\n60\r\n";
    int walls = 0;
    for (int row = 0; row <= 40; ++row) {
        for (int col = 0; col <= 60; ++col) {
            // Diagonal stripes that leave both corners free: the first cell has sum 0, the last
            // has sum 100 and remainder 2.
            const bool wall = (row + col) % 7 == 3;
            text += wall ? '1' : '0';
            walls += wall ? 1 : 0;
        }
        text += "\r\n";
    }
    const QString path = Write("diagonal.txt", text);
    const QString window = session.StartProgram(QStringLiteral("Gangflur"), {path});
    ASSERT_FALSE(window.isEmpty());
    const QPoint client = ClientOrigin(session.WindowGeometry(window), ClientHeight);
    const QList<QColor> cells = CellColours(session.Screenshot(), client);
    EXPECT_EQ(cells.count(Black), walls);
    EXPECT_EQ(cells[3], Black);
    EXPECT_EQ(cells[4], White);
}

TEST_F(MazeFileJourney, StartedWithABrokenFileItSaysSoOverTheDefaultBoard) {
    // The text breaks off after the second header line, with no third one and no rows.
    const QString path = Write("kaputt.txt", "16\r\n40\r\n");
    const QString window = session.StartProgram(QStringLiteral("Labyrinth"), {path});
    ASSERT_FALSE(window.isEmpty());
    const QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 5000);
    ASSERT_FALSE(box.isEmpty()) << "no message";
    session.Keys(box, {"Return"});
    QThread::msleep(300);
    EXPECT_EQ(session.WindowName(window), QStringLiteral("Labyrinth"));
    const QPoint client = ClientOrigin(session.WindowGeometry(window), ClientHeight);
    // Of the 2501 cells only the start cell, where the ball stands, is not white.
    EXPECT_EQ(CellColours(session.Screenshot(), client).count(White), 41 * 61 - 1);
}

} // namespace
} // namespace gangflur::e2e
