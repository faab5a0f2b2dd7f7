// Pasting and dropping into the editable controls on a real X display, whose clipboard and
// selection can be empty as after a fresh login: the text window, the settings fields and the
// file dialog's name field survive every kind of data, and the page takes in plain text.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "core/IntText.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "support/MainWindowSession.h"
#include "support/XServer.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using namespace gangflur;

namespace {

enum class TData { None, Text, Image, FileList, RichText, Megabyte };
enum class TWay { CtrlV, ShiftInsert, MiddleButton, Drop };

// A megabyte of text in lines of 64 characters.
QString MegabyteOfText() {
    QString text;
    text.reserve(1 << 20);
    for (int line = 0; text.size() + 64 <= (1 << 20); ++line) {
        text += QStringLiteral("%1").arg(line, 63, 10, QLatin1Char('.')) + QLatin1Char('\n');
    }
    return text;
}

// The data another program would offer; null for none at all.
std::unique_ptr<QMimeData> DataOf(TData data) {
    if (data == TData::None) {
        return nullptr;
    }
    auto mime = std::make_unique<QMimeData>();
    switch (data) {
    case TData::Text:
        mime->setText(QStringLiteral("Hallo, Welt"));
        break;
    case TData::Image: {
        QImage image(48, 32, QImage::Format_RGB32);
        image.fill(Qt::red);
        mime->setImageData(image);
        break;
    }
    case TData::FileList:
        mime->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/labyrinth.txt")),
                       QUrl::fromLocalFile(QStringLiteral("/tmp/zweites.txt"))});
        break;
    case TData::RichText:
        mime->setHtml(QStringLiteral("<p><b>fett</b> und <i>schief</i></p>"));
        break;
    case TData::Megabyte:
        mime->setText(MegabyteOfText());
        break;
    case TData::None:
        break;
    }
    return mime;
}

// What the X clipboard or selection then holds: nothing at all, as after a fresh login, or the
// data (QClipboard takes it over).
void Offer(TData data, QClipboard::Mode mode) {
    if (std::unique_ptr<QMimeData> mime = DataOf(data)) {
        QGuiApplication::clipboard()->setMimeData(mime.release(), mode);
    } else {
        QGuiApplication::clipboard()->clear(mode);
    }
    QCoreApplication::processEvents();
}

// A drag from another program that ends over the widget, with the same data; an empty one for
// none.
void Drop(QWidget* target, TData data) {
    std::unique_ptr<QMimeData> mime = DataOf(data);
    if (!mime) {
        mime = std::make_unique<QMimeData>();
    }
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    // Dropped even where the enter was refused: the control must decide again.
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// Pastes into the control; `selected`, when given, has all its text selected at the moment
// of a paste key (events of the window's activation can take a selection away before).
void Paste(QWidget* control, QWidget* viewport, TData data, TWay way,
           QLineEdit* selected = nullptr) {
    const auto select = [selected] {
        if (selected != nullptr) {
            selected->selectAll();
        }
    };
    switch (way) {
    case TWay::CtrlV: {
        Offer(data, QClipboard::Clipboard);
        select();
        // With the text X11 gives it, the control character 0x16.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QCoreApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QCoreApplication::sendEvent(control, &release);
        break;
    }
    case TWay::ShiftInsert:
        Offer(data, QClipboard::Clipboard);
        select();
        QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case TWay::MiddleButton:
        Offer(data, QClipboard::Selection);
        QTest::mouseClick(viewport, Qt::MiddleButton, Qt::NoModifier, viewport->rect().center());
        break;
    case TWay::Drop:
        Drop(viewport, data);
        break;
    }
    QCoreApplication::processEvents();
}

void AddCases(bool withDrop) {
    QTest::addColumn<TData>("data");
    QTest::addColumn<TWay>("way");
    const std::pair<TData, const char*> datas[] = {
        {TData::None, "nothing"},       {TData::Text, "text"},
        {TData::Image, "an image"},     {TData::FileList, "a file list"},
        {TData::RichText, "rich text"}, {TData::Megabyte, "1 MB of text"}};
    const std::pair<TWay, const char*> ways[] = {{TWay::CtrlV, "Ctrl+V"},
                                                 {TWay::ShiftInsert, "Shift+Insert"},
                                                 {TWay::MiddleButton, "middle button"},
                                                 {TWay::Drop, "drop"}};
    for (const auto& [data, dataName] : datas) {
        for (const auto& [way, wayName] : ways) {
            if (way == TWay::Drop && !withDrop) {
                continue;
            }
            QTest::addRow("%s by %s", dataName, wayName) << data << way;
        }
    }
}

// The text the page takes in: plain text, or the text of HTML, else nothing.
QString ExpectedText(TData data) {
    switch (data) {
    case TData::Text:
        return QStringLiteral("Hallo, Welt");
    case TData::FileList:
        return QStringLiteral("file:///tmp/labyrinth.txt\nfile:///tmp/zweites.txt\n");
    case TData::RichText:
        return QStringLiteral("fett und schief");
    case TData::Megabyte:
        return MegabyteOfText();
    default:
        return {};
    }
}

} // namespace

class PasteWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fForm = testing::OpenMainWindow();
        QVERIFY(fForm != nullptr);
    }
    void cleanup() {
        testing::CloseMainWindow(fForm);
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }

    void theTextWindowTakesInPlainTextOrNothing_data() { AddCases(true); }
    void theTextWindowTakesInPlainTextOrNothing() {
        QFETCH(TData, data);
        QFETCH(TWay, way);
        fForm->Hinweis->trigger();
        TRichEdit* page = fForm->Form2->RichEdit1;
        QVERIFY(QTest::qWaitForWindowExposed(fForm->Form2));
        const QString before = page->toPlainText();
        const int blocks = page->document()->blockCount();

        Paste(page, page->viewport(), data, way);

        const QString after = page->toPlainText();
        const QString expected = ExpectedText(data);
        QCOMPARE(after.size(), before.size() + expected.size());
        if (expected.isEmpty()) {
            QCOMPARE(after, before);
            return;
        }
        // The text stands where it was put, in the format of its place: nothing bold or italic
        // came with it.
        const qsizetype at = after.indexOf(expected.left(200));
        QVERIFY(at >= 0);
        QCOMPARE(after.left(at) + after.mid(at + expected.size()), before);
        QCOMPARE(page->document()->blockCount(), blocks + expected.count(QLatin1Char('\n')));
        QTextCursor inserted(page->document());
        inserted.setPosition(static_cast<int>(at) + 1);
        QVERIFY(!inserted.charFormat().fontItalic());
        QVERIFY(inserted.charFormat().fontWeight() <= QFont::Normal ||
                page->document()->toPlainText().left(at).isEmpty());
    }

    void theSettingsFieldsTakeWhatIsPasted_data() { AddCases(false); }
    void theSettingsFieldsTakeWhatIsPasted() {
        QFETCH(TData, data);
        QFETCH(TWay, way);
        TSpinEdit* field = fForm->Form3->SpinEdit4;
        field->SetValue(12);
        auto* edit = field->findChild<QLineEdit*>();
        QVERIFY(edit != nullptr);
        fForm->Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(fForm->Form3));
        Paste(field, edit, data, way, edit);

        // Pasting is not filtered: the field takes plain text as a line edit does, up to its
        // length; nothing to paste leaves it as it was.
        const QString text = QGuiApplication::clipboard()->text(
            way == TWay::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard);
        QVERIFY(edit->text().size() <= edit->maxLength());
        if (text.isEmpty()) {
            QCOMPARE(edit->text(), QStringLiteral("12"));
        } else if (text.size() < edit->maxLength()) {
            QVERIFY(edit->text().contains(text));
        }
        QCOMPARE(field->Value(), TryStrToInt(edit->text().toStdString()).value_or(-1));
        fForm->Form3->hide();
    }

    void theFileDialogNameFieldTakesWhatIsPasted_data() { AddCases(false); }
    void theFileDialogNameFieldTakesWhatIsPasted() {
        QFETCH(TData, data);
        QFETCH(TWay, way);
        QString typed;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QTRY_VERIFY(dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            Paste(name, name, data, way);
            typed = name->text();
            seen = true;
            dialog->reject();
        });
        QCOMPARE(AskFileName(fForm.get(), TFileDialogKind::Save), std::nullopt);
        QVERIFY(seen);
        const QString text = QGuiApplication::clipboard()->text(
            way == TWay::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard);
        QCOMPARE(typed.size(), std::min<qsizetype>(text.size(), 32767));
    }

private:
    std::unique_ptr<TForm1> fForm;
};

// The test runs on an X server of its own: only there can the clipboard and the selection be
// empty, as Qt's X11 platform sees them after a fresh login.
int main(int argc, char* argv[]) {
    testing::TXServer server;
    if (!server.Running()) {
        std::fputs("Xvfb did not start\n", stderr);
        return 1;
    }
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    PasteWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PasteWindowTest.moc"
