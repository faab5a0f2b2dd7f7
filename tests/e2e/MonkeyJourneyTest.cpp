// A seeded monkey in the real program: for about two minutes random keys, clicks, middle clicks,
// drags, menu commands, clipboard contents and window closes reach whichever window is in
// front, and after each the program still runs and its window still answers within 5 s.
// GANGFLUR_MONKEY_SEED replays a run (its choices; timing may differ), GANGFLUR_MONKEY_SECONDS
// sets its length.
#include <cstdlib>
#include <deque>
#include <random>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "XWindowManager.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

// Runs a loop that draws a weighted random action, writes it to a short log, sends it to the X
// server and then checks that the program lives and answers. The fixture gives the program a
// temporary home, prepares the files for the clipboard and starts it before the loop begins. Every
// choice comes from one seeded generator, so an added or dropped draw shifts all later ones. A
// crash, an error code or a silent window fails the test with the seed and the log, while a clean
// exit starts the program anew and the loop goes on with the new window.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    // Unset and empty both give the fallback; a text that does not begin with a number gives 0.
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// A menu command, chosen by the texts of its menu and its item ("&" before the underlined
// letter); "Stop" is on the bar itself and has no item.
struct TMenuCommand {
    const char* menu;
    const char* item; // nullptr for "Stop"
    // Share among all the weights, which add up to 64: a weight of 8 comes up in one of eight menu
    // commands.
    int weight;
};
// "Beenden" is left out: the monkey is to find faults, not the way out.
constexpr TMenuCommand MenuCommands[] = {
    {"&Datei", "Neu von &Hand", 3},
    {"&Datei", "Neu &automatisch", 3},
    {"&Datei", "&Lade Gangflur", 2},
    {"&Datei", "&Speichere Gangflur", 2},
    {"&Erzeuge Labyrinth", "&Zufaelliges Labyrinth", 4},
    {"&Erzeuge Labyrinth", "Beispiel &20*30", 2},
    {"&Erzeuge Labyrinth", "Beispiel &40*60", 2},
    {"&Erzeuge Labyrinth", "Beispiel &80*120", 1},
    {"&Erzeuge Labyrinth", "Beispiel &120*180", 1},
    {"&Start", "&Von Hand", 2},
    {"&Start", "Suche &1", 2},
    {"&Start", "Suche &2", 2},
    {"&Start", "Suche &3", 1},
    {"&Start", "Suche &4", 1},
    {"&Start", "Suche &5", 1},
    {"&Start", "Suche &6", 1},
    {"&Start", "Suche &7", 1},
    {"&Start", "Suche &8", 1},
    {"&Start", "&Welches Ziel ist erreichbar?", 2},
    {"St&op", nullptr, 4},
    {"E&instellungen", "Verzögerung: &100 Millisekunten", 1},
    {"E&instellungen", "Verzögerung: 1&0 Millisekunten", 3},
    {"E&instellungen", "&Keine Verzögerung", 4},
    {"E&instellungen", "&Zeigt sofort Endzustand", 4},
    {"&Hilfe", "&Hinweis", 8},
    {"&Hilfe", "ü&ber", 6},
};

// Key names for xdotool, each equally likely. The paste keys here take whatever an earlier offer
// left behind.
constexpr const char* Keys[] = {
    "Left",   "Right",  "Up",        "Down",   "F1",           "F2",    "F3",    "F4",    "Tab",
    "Return", "Escape", "space",     "ctrl+v", "shift+Insert", "alt",   "alt+d", "alt+e", "alt+s",
    "alt+h",  "ctrl+a", "BackSpace", "5",      "minus",        "ctrl+c"};

// What another program offers in the clipboard or the selection: nothing at all (no owner), or
// a file served by xclip with a type.
struct TOffer {
    // Serves only the log.
    const char* name;
    const char* type; // nullptr: no owner
    // Name within the home folder; WriteOfferFiles must create it.
    const char* file;
};
// Nothing at all comes up most often: it is what a fresh login has.
constexpr TOffer Offers[] = {
    {"nichts", nullptr, nullptr},
    {"nichts", nullptr, nullptr},
    {"nichts", nullptr, nullptr},
    {"Text", "UTF8_STRING", "text.txt"},
    {"1 MB Text", "UTF8_STRING", "megabyte.txt"},
    {"Bild", "image/png", "image.png"},
    {"Dateiliste", "text/uri-list", "files.txt"},
    {"HTML", "text/html", "page.html"},
};

class MonkeyJourney : public ::testing::Test {
protected:
    // The folder and the environment have to be set before Start, since a process receives them
    // when it is launched.
    void SetUp() override {
        ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
        ASSERT_TRUE(home.isValid());
        session.SetProgramFolder(home.path());
        session.SetProgramEnvironment(QStringLiteral("HOME"), home.path());
        session.SetProgramEnvironment(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
        session.SetProgramEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        WriteOfferFiles();
        Start();
    }
    // Runs after a failed test as well. The xclip processes serve until killed, so they are
    // stopped here.
    void TearDown() override {
        for (auto& owner : owners) {
            StopOwner(owner);
        }
    }

    void WriteOfferFiles() {
        // ASSERT needs a function returning void and leaves only this lambda. The file closes at
        // the lambda's end, so its bytes are written by then.
        auto write = [this](const char* name, const QByteArray& bytes) {
            QFile file(home.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("text.txt", "Hallo aus einem anderen Programm");
        QByteArray megabyte;
        // Whole lines of 61 bytes are added until 1048576 is reached, so the text ends a little
        // above it, at 1048590 bytes.
        while (megabyte.size() < (1 << 20)) {
            megabyte += "0101010101 Ein langer Text aus der Zwischenablage 1010101010\n";
        }
        write("megabyte.txt", megabyte);
        // Entries of a text/uri-list end in \r\n.
        write("files.txt", "file:///tmp/labyrinth.txt\r\nfile:///etc/hostname\r\n");
        write("page.html", "<html><body><p><b>fett</b> <i>schief</i></p></body></html>");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(home.filePath("image.png"), "PNG"));
    }

    // Used for the first start and after each clean exit. The new process has a new window, so
    // main must be replaced before the next action.
    void Start() {
        main = session.StartProgram();
        ASSERT_FALSE(main.isEmpty()) << "the program did not start";
        // Kept as a member because the window functions take a plain char pointer, which needs a
        // buffer that stays alive.
        display = session.Display().toLocal8Bit();
    }

    // Gives 0 to count - 1; count must be at least 1, as the distribution requires low <= high.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    // Both ends are included.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // The actions call this before they send anything, so the last entry names what was under way
    // when the program failed. Only the newest 40 entries are kept.
    void Note(const QString& action) {
        if (std::getenv("GANGFLUR_MONKEY_VERBOSE") != nullptr) {
            std::printf("%s\n", action.toUtf8().constData());
        }
        log.push_back(action);
        if (log.size() > 40) {
            log.pop_front();
        }
    }
    QString LastActions() const {
        QString text;
        for (const QString& action : log) {
            text += QStringLiteral("\n  ") + action;
        }
        return text;
    }

    void Key(const QString& key) {
        Note(QStringLiteral("Taste %1").arg(key));
        // Without a window id the key goes to whichever window has the focus, be it a dialog or
        // the main window.
        session.Xdo({QStringLiteral("key"), key});
    }

    void MenuCommand(const TMenuCommand& command) {
        const QString item =
            QString::fromUtf8(command.item != nullptr ? command.item : command.menu);
        // QString::remove changes the string in place, so it works on a copy; MenuKeys still needs
        // the "&" in item.
        Note(QStringLiteral("Menü \"%1\"").arg(QString(item).remove(QLatin1Char('&'))));
        QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
        // Two texts lead through a menu to its item; "Stop" is reached with the single text from
        // the bar.
        keys << (command.item != nullptr
                     ? testing::MenuKeys({QString::fromUtf8(command.menu), item})
                     : testing::MenuKeys({item}));
        // Another window may have the focus, and the keys would then miss the menu bar.
        session.Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), main});
        session.Xdo(keys);
    }

    void Click(int button) {
        const TFrontWindow front = FrontWindow(display.constData());
        // Nothing is drawn from the generator in this case, so what is in front at this moment
        // influences all later choices, even with the same seed.
        if (front.id == 0) {
            return;
        }
        // Stays inside the window: with x 100 and width 300 the result lies between 100 and 399.
        const int x = front.x + Pick(front.width);
        const int y = front.y + Pick(front.height);
        Note(QStringLiteral("Klick %1 bei (%2, %3) in \"%4\"")
                 .arg(button)
                 .arg(x)
                 .arg(y)
                 .arg(session.WindowName(QString::number(front.id))));
        session.Xdo({QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                     QStringLiteral("click"), QString::number(button)});
    }

    void Drag() {
        const TFrontWindow front = FrontWindow(display.constData());
        if (front.id == 0) {
            return;
        }
        // Often from the ball's place at the board's corner, else from anywhere.
        const bool fromBall = Pick(2) == 0;
        const int x = fromBall ? front.x + 24 : front.x + Pick(front.width);
        const int y = fromBall ? front.y + 50 : front.y + Pick(front.height);
        const int toX = front.x + Pick(front.width);
        const int toY = front.y + Pick(front.height);
        Note(QStringLiteral("Ziehen von (%1, %2) nach (%3, %4)").arg(x).arg(y).arg(toX).arg(toY));
        // Passes through the midpoint so that there is movement between press and release: from
        // (24, 50) to (224, 150) by way of (124, 100). One xdotool call holds the whole drag, so
        // no other action falls in between.
        session.Xdo({QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                     QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                     QString::number((x + toX) / 2), QString::number((y + toY) / 2),
                     QStringLiteral("mousemove"), QString::number(toX), QString::number(toY),
                     QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    void CloseFront() {
        const TFrontWindow front = FrontWindow(display.constData());
        // The main window is spared, since closing it is a way out of the program. Both ids are
        // compared as decimal text.
        if (front.id == 0 || QString::number(front.id) == main) {
            return;
        }
        Note(QStringLiteral("Schließen von \"%1\"")
                 .arg(session.WindowName(QString::number(front.id))));
        SendCloseRequest(display.constData(), front.id);
    }

    // Takes the slot by reference and leaves it empty; an empty slot is left alone. The wait comes
    // before the reset so that QProcess is not destroyed while its process still runs.
    void StopOwner(std::unique_ptr<QProcess>& owner) {
        if (owner) {
            owner->kill();
            owner->waitForFinished(2000);
            owner.reset();
        }
    }

    // 0 is the clipboard and 1 the primary selection, also as index into owners.
    void Offer(int selection) {
        // Three of the eight entries offer nothing.
        const TOffer& offer = Offers[Pick(std::size(Offers))];
        const char* name = selection == 0 ? "clipboard" : "primary";
        Note(QStringLiteral("Auswahl %1: %2").arg(name, offer.name));
        // A selection lives only as long as the client that owns it, so stopping the old xclip
        // empties it. For an offer without a type that is the whole job.
        StopOwner(owners[selection]);
        if (offer.type == nullptr) {
            return;
        }
        owners[selection] = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points xclip at the display of the test session instead of the one the test was started
        // from.
        environment.insert(QStringLiteral("DISPLAY"), session.Display());
        owners[selection]->setProcessEnvironment(environment);
        owners[selection]->setProcessChannelMode(QProcess::MergedChannels);
        owners[selection]->setStandardOutputFile(QProcess::nullDevice());
        // -quiet keeps xclip in the foreground, serving until it is killed.
        owners[selection]->start(QStringLiteral("xclip"),
                                 {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                  QString::fromLatin1(name), QStringLiteral("-t"),
                                  QString::fromLatin1(offer.type), QStringLiteral("-i"),
                                  home.filePath(QString::fromLatin1(offer.file))});
        // This only tells that the process runs, not that it owns the selection yet; the short
        // sleep gives it time for that.
        owners[selection]->waitForStarted(5000);
        QThread::msleep(50);
    }

    // "Weitere Einstellungen ...", random values in its fields (now and then out of range or
    // no number), and mostly "Ok".
    void Settings() {
        Note(QStringLiteral("Menü \"Weitere Einstellungen ...\""));
        session.Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), main});
        session.Xdo(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
            << testing::MenuKeys({QStringLiteral("E&instellungen"),
                                  QStringLiteral("&Weitere Einstellungen ...")}));
        const QString dialog = session.WaitForWindow(QStringLiteral("Einstellungen"), 3000);
        // The dialog may fail to appear, for instance when another one blocks the menu; that is no
        // failure here.
        if (dialog.isEmpty()) {
            return;
        }
        // One in twelve values is no number, one in twelve comes from a very wide range, and the
        // other ten keep to the given limits.
        auto value = [this](int low, int high) {
            switch (Pick(12)) {
            case 0:
                return QStringLiteral("x");
            case 1:
                return QString::number(Between(-1000, 100000));
            default:
                return QString::number(Between(low, high));
            }
        };
        // One time in ten the second and third value may go up to 500.
        const bool large = Pick(10) == 0;
        // A braced list is evaluated from left to right, so the draws keep a fixed order. The
        // first four values follow the Tab order of the fields, the fifth is the percentage.
        const QStringList values{value(1, 30), value(2, large ? 500 : 120),
                                 value(2, large ? 500 : 160), value(-1, 20), value(10, 80)};
        Note(QStringLiteral("Einstellungen %1").arg(values.join(QLatin1Char(' '))));
        session.Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
        for (int field = 0; field < 4; ++field) {
            // Selects the old content, so that the typed value replaces it.
            session.Xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            session.Xdo({QStringLiteral("type"), values[field]});
            session.Xdo({QStringLiteral("key"), QStringLiteral("Tab")});
        }
        // From "Ok" on to "Suche beginnen mit Prozent", and back.
        session.Xdo({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("ctrl+a")});
        session.Xdo({QStringLiteral("type"), values[4]});
        // One time in five the dialog stays open, and the following actions meet it.
        if (Pick(5) != 0) {
            Note(QStringLiteral("Ok"));
            session.Xdo(
                {QStringLiteral("key"), QStringLiteral("shift+Tab"), QStringLiteral("space")});
        }
    }

    // What the clipboard or the selection holds now, then at once a paste of it into the front
    // window: Ctrl+V or Shift+Insert from the clipboard, the middle button from the selection.
    void PasteSomething() {
        // 0 is Ctrl+V, 1 is Shift+Insert and 2 is the middle button, the only one that needs the
        // primary selection.
        const int way = Pick(3);
        Offer(way == 2 ? 1 : 0);
        if (way == 2) {
            Click(2);
        } else {
            Key(way == 0 ? QStringLiteral("ctrl+v") : QStringLiteral("shift+Insert"));
        }
    }

    void RandomAction() {
        // Each bound is the running sum of the percentages, so the bounds must rise: 12 of 100
        // rolls paste, the next 18 press a key, and the last 3 open the settings.
        const int roll = Pick(100);
        if (roll < 12) {
            PasteSomething();
        } else if (roll < 30) {
            Key(QString::fromLatin1(Keys[Pick(std::size(Keys))]));
        } else if (roll < 44) {
            Click(1);
        } else if (roll < 50) {
            Click(2);
        } else if (roll < 52) {
            Click(3);
        } else if (roll < 57) {
            Drag();
        } else if (roll < 82) {
            int total = 0;
            for (const TMenuCommand& command : MenuCommands) {
                total += command.weight;
            }
            // Subtracts the weights until the number falls below zero: 7 becomes 4, 1 and then -1,
            // which picks the third command, "&Lade Gangflur". As chosen is less than total, some
            // command is always hit.
            int chosen = Pick(total);
            for (const TMenuCommand& command : MenuCommands) {
                if ((chosen -= command.weight) < 0) {
                    MenuCommand(command);
                    break;
                }
            }
        } else if (roll < 89) {
            // Changes the content without a paste, so that a later key or middle click comes upon
            // it.
            Offer(Pick(2));
        } else if (roll < 97) {
            CloseFront();
        } else {
            Settings();
        }
    }

    TXSession session;
    QTemporaryDir home;
    // Id of the main window as decimal text.
    QString main;
    QByteArray display;
    // The standard fixes the numbers of this engine but not those of the distributions, so a seed
    // may lead to other actions with another standard library.
    std::mt19937_64 random;
    std::deque<QString> log;
    // The xclip serving the clipboard and the one serving the primary selection; null while there
    // is none.
    std::unique_ptr<QProcess> owners[2];
};

TEST_F(MonkeyJourney, NothingAUserDoesEndsTheProgram) {
    const std::uint64_t seed = FromEnvironment("GANGFLUR_MONKEY_SEED", 20261217);
    const std::uint64_t seconds = FromEnvironment("GANGFLUR_MONKEY_SECONDS", 120);
    // SetUp draws nothing, so seeding here still covers every choice.
    random.seed(seed);
    std::printf("Affe: Startwert %llu, %llu s (GANGFLUR_MONKEY_SEED=%llu wiederholt ihn)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seconds),
                static_cast<unsigned long long>(seed));

    QElapsedTimer clock;
    clock.start();
    int actions = 0;
    int restarts = 0;
    // The time is looked at only between rounds, so the last round may run past it.
    while (clock.elapsed() < static_cast<qint64>(seconds) * 1000) {
        RandomAction();
        ++actions;
        // The pause is drawn from the same generator and belongs to the replay.
        QThread::msleep(static_cast<unsigned long>(Between(20, 200)));

        // Without an event loop QProcess learns of the program's end only when asked to wait.
        const auto running = [this] {
            // waitForFinished returns true only when it sees the end itself and false for a
            // process that has already ended; the state tells those later calls apart.
            return !session.Program().waitForFinished(0) &&
                   session.Program().state() == QProcess::Running;
        };
        // A program that has ended is not pinged, which would only cost the 5 s.
        const bool answers = running() && Ping(display, main.toULong(), 5000);
        // Asked again because the program may have ended during the ping; that is an exit for the
        // branch below, not a hang.
        if (!answers && running()) {
            FAIL() << "no answer within 5 s after action " << actions << ", seed " << seed
                   << "; the last actions:" << LastActions().toStdString();
        }
        if (!running()) {
            // Keys can walk the menus to "Beenden": a clean end starts the program again.
            const bool clean = session.Program().exitStatus() == QProcess::NormalExit &&
                               session.Program().exitCode() == 0;
            // The exit code means something only after a normal exit, so clean asks for both.
            ASSERT_TRUE(clean) << "the program ended with "
                               << (session.Program().exitStatus() == QProcess::NormalExit
                                       ? "exit code "
                                       : "signal/crash, code ")
                               << session.Program().exitCode() << " after action " << actions
                               << ", seed " << seed
                               << "; the last actions:" << LastActions().toStdString();
            Note(QStringLiteral("(das Programm endete mit 0 und startet neu)"));
            ++restarts;
            Start();
        }
    }
    std::printf("Affe: %d Aktionen in %lld s, %d Neustarts nach \"Beenden\"\n", actions,
                clock.elapsed() / 1000, restarts);
    // Asks for more than one action per second on average, at least 121 in 120 s; a run spent
    // mostly waiting would otherwise pass.
    EXPECT_GT(actions, static_cast<int>(seconds)) << "the monkey hardly got to act";
}

} // namespace
} // namespace gangflur::e2e
