// Every window inside the screen, frame and title bar included, under a real window manager: a
// projector's 1280 x 720, a small 800 x 600, a scaled 1920 x 1080 and the largest board.
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "XWindowManager.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

struct TScreen {
    int width;
    int height;
};

class ScreenFitJourney : public ::testing::Test {
protected:
    // The program in a session of this screen's size under openbox, its main window named so.
    void Start(TScreen screen, const QStringList& arguments = {},
               const QString& caption = QStringLiteral("Labyrinth")) {
        fScreen = screen;
        fSession = std::make_unique<TXSession>(screen.width, screen.height);
        ASSERT_TRUE(fSession->ServerRunning()) << "Xvfb did not start";
        ASSERT_TRUE(fSession->StartWindowManager()) << "openbox did not start";
        fMain = fSession->StartProgram(caption, arguments);
        ASSERT_FALSE(fMain.isEmpty()) << "no window named " << caption.toStdString();
    }

    // The window's frame on the screen, once the window manager has framed it and the program
    // has fitted the window to it; the frame is the client area where none came.
    TFrontWindow Framed(const QString& window) {
        const QByteArray display = fSession->Display().toLocal8Bit();
        TFrontWindow framed;
        for (int waited = 0; waited < 3000; waited += 100) {
            framed = FramedGeometry(display.constData(), window.toULong());
            if (Inside(framed)) {
                break;
            }
            QThread::msleep(100);
        }
        return framed;
    }

    bool Inside(const TFrontWindow& frame) const {
        return frame.width > 0 && frame.x >= 0 && frame.y >= 0 &&
               frame.x + frame.width <= fScreen.width && frame.y + frame.height <= fScreen.height;
    }

    // Checks that the window stands wholly on the screen, with a frame around it.
    void ExpectInside(const QString& window, const char* what) {
        const TFrontWindow frame = Framed(window);
        const QRect client = fSession->WindowGeometry(window);
        EXPECT_TRUE(Inside(frame))
            << what << ": frame " << frame.width << "x" << frame.height << "+" << frame.x << "+"
            << frame.y << " on " << fScreen.width << "x" << fScreen.height;
        EXPECT_GT(frame.height, client.height()) << what << " has no title bar";
    }

    TScreen fScreen{};
    std::unique_ptr<TXSession> fSession;
    QString fMain;
};

TEST_F(ScreenFitJourney, OnAProjectorOf1280x720TheMainWindowGetsScrollBarsInsideTheScreen) {
    Start({1280, 720});
    ExpectInside(fMain, "main window");
    // The board of 1016 x 696 does not fit under the menu bar and title bar: the window takes
    // the screen's height, and a vertical scroll bar shows the rest.
    const TFrontWindow frame = Framed(fMain);
    EXPECT_EQ(frame.y + frame.height, 720);
    EXPECT_GT(fSession->WindowGeometry(fMain).width(), 1016);
}

TEST_F(ScreenFitJourney, On800x600TheTextWindowTheSettingsAndAMessageStayInside) {
    Start({800, 600});
    ExpectInside(fMain, "main window");

    fSession->Keys(fMain, {"F1"});
    const QString text = fSession->WaitForWindow(QStringLiteral("Gangflur – Hinweise"));
    ASSERT_FALSE(text.isEmpty()) << "F1 showed no text window";
    ExpectInside(text, "text window");
    ASSERT_TRUE(fSession->RequestClose(text));
    QThread::msleep(300);

    // "Einstellungen" > "Weitere Einstellungen ...".
    fSession->Keys(fMain, MenuKeys({"E&instellungen", "&Weitere Einstellungen ..."}));
    const QString settings = fSession->WaitForWindow(QStringLiteral("Einstellungen"));
    ASSERT_FALSE(settings.isEmpty()) << "no settings dialog";
    ExpectInside(settings, "settings dialog");
    ASSERT_TRUE(fSession->RequestClose(settings));
    QThread::msleep(300);

    // "Start" > "Von Hand" shows a message.
    fSession->Keys(fMain, MenuKeys({"&Start", "&Von Hand"}));
    const QString box = fSession->WaitForWindow(QStringLiteral("Gangflur"));
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    ExpectInside(box, "message box");
    fSession->Keys(box, {"Return"});
}

TEST_F(ScreenFitJourney, At1920x1080ScaledBy150PercentTheMainWindowStaysInside) {
    fScreen = {1920, 1080};
    fSession = std::make_unique<TXSession>(1920, 1080);
    ASSERT_TRUE(fSession->ServerRunning()) << "Xvfb did not start";
    ASSERT_TRUE(fSession->StartWindowManager()) << "openbox did not start";
    fSession->SetProgramEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    fMain = fSession->StartProgram();
    ASSERT_FALSE(fMain.isEmpty()) << "no window named Labyrinth";
    ExpectInside(fMain, "main window");
}

TEST_F(ScreenFitJourney, TheLargestBoardAtCellSize2On1280x720StaysInside) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QByteArray maze = "2\r\n500\r\n500\r\n";
    for (int row = 0; row <= 500; ++row) {
        maze += QByteArray(501, '0') + "\r\n";
    }
    const QString path = folder.filePath(QStringLiteral("gross.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(maze);
    file.close();

    // A loaded maze names the window "Gangflur".
    Start({1280, 720}, {path}, QStringLiteral("Gangflur"));
    ExpectInside(fMain, "main window");
    // The board of 1042 x 1042 pixels scrolls both ways.
    const QRect client = fSession->WindowGeometry(fMain);
    EXPECT_LT(client.height(), 1042);
}

} // namespace
} // namespace gangflur::e2e
