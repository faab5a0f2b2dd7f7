// The open and save dialogs for maze files, which tests can answer.
#include "platform/FileDialogs.h"

#include <algorithm>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTreeView>

#include "platform/BrowserFiles.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/SafeWriter.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

std::function<std::optional<QString>(TFileDialogKind, const QString&)> gResponder;
QString gLastFolder;

// The columns of the folder's list.
enum TColumn { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

const QLocale German(QLocale::German, QLocale::Germany);

// Sizes and dates as German readers write them ("1,9 KiB", "16.12.26 14:03"): the file system
// model writes them in the system's locale, which may be any.
class TGermanColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole &&
            (index.column() == SizeColumn || index.column() == DateColumn)) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                // What the model has read of the file already: no new look at the disk.
                const QModelIndex source = mapToSource(index);
                if (index.column() == DateColumn) {
                    return German.toString(files->lastModified(source), QLocale::ShortFormat);
                }
                return files->isDir(source) ? QString()
                                            : German.formattedDataSize(files->size(source), 1);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Icons and types of the list from a file's name and kind alone. Qt's own provider asks the
// MIME database, which opens a file whose name it does not know and reads it: a file in /proc
// that never answers (/proc/kmsg) then holds the dialog for good. Called from the list's
// reading thread: the icons are made beforehand, in the window's.
class TNameOnlyIcons final : public QAbstractFileIconProvider {
public:
    TNameOnlyIcons()
        : fFolder(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
          fFile(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) {}

    QIcon icon(IconType type) const override {
        return type == Folder || type == Drive ? fFolder : fFile;
    }
    QIcon icon(const QFileInfo& info) const override { return info.isDir() ? fFolder : fFile; }
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) {
            return QStringLiteral("Ordner");
        }
        if (info.isSymLink() && !info.exists()) {
            return QStringLiteral("Verknüpfung");
        }
        const QMimeType byName =
            QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return byName.isDefault() ? QStringLiteral("Datei") : byName.comment();
    }

private:
    QIcon fFolder;
    QIcon fFile;
};

// One provider for every dialog, made in the window's thread and owned by the application: it
// outlives each dialog's model and so its reading thread.
class TIconsOfTheApplication final : public QObject {
public:
    using QObject::QObject;
    TNameOnlyIcons icons;
};

TNameOnlyIcons& NameOnlyIcons() {
    static QPointer<TIconsOfTheApplication> owner;
    if (!owner) {
        owner = new TIconsOfTheApplication(QCoreApplication::instance());
    }
    return owner->icons;
}

// The dialog as the program shows it: its list's columns as wide as what they show, and a
// check (by default the question before a save replaces a file) before it closes.
class TMazeFileDialog : public QFileDialog {
public:
    TMazeFileDialog(QWidget* parent, std::function<bool(const QString&, QWidget*)> acceptable)
        : QFileDialog(parent), fAcceptable(std::move(acceptable)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setIconProvider(&NameOnlyIcons());
        setProxyModel(new TGermanColumns(this));
        fList = findChild<QTreeView*>(QStringLiteral("treeView"));
        if (fList != nullptr) {
            // Room for the widest things these columns hold, before the folder is read.
            const QFontMetrics metrics(fList->font());
            const int padding = 2 * fList->style()->pixelMetric(QStyle::PM_HeaderMargin) + 24;
            QHeaderView* header = fList->header();
            header->resizeSection(NameColumn,
                                  metrics.horizontalAdvance(QString(24, QLatin1Char('w'))));
            header->resizeSection(
                SizeColumn, metrics.horizontalAdvance(QStringLiteral("1.023,9 KiB")) + padding);
            header->resizeSection(
                TypeColumn,
                metrics.horizontalAdvance(QStringLiteral("Einfaches Textdokument")) + padding);
            header->resizeSection(
                DateColumn, metrics.horizontalAdvance(QStringLiteral("31.12.26 23:59")) + padding);
            if (const auto* files = qobject_cast<QFileSystemModel*>(proxyModel()->sourceModel())) {
                connect(files, &QFileSystemModel::directoryLoaded, this,
                        Guarded([this] { FitColumns(); }));
            }
        }
    }

    // Wide enough for every column of the list, within the room of its screen.
    void FitToColumns() {
        if (fList == nullptr) {
            return;
        }
        ensurePolished();
        adjustSize();
        layout()->activate();
        const int wanted = ColumnsWidth() - fList->viewport()->width();
        if (wanted > 0) {
            resize(width() + wanted, height());
        }
    }

protected:
    // Called by the toolkit for the button and the Enter key; the check may ask questions.
    void accept() override {
        RunGuarded([this] {
            const QStringList files = selectedFiles();
            if (files.size() == 1 && !QFileInfo(files.first()).isDir() && fAcceptable &&
                !fAcceptable(files.first(), this)) {
                return; // back to the dialog, the file as it was
            }
            QFileDialog::accept();
        });
    }

private:
    int ColumnsWidth() const {
        int total = 0;
        for (int column = 0; column < fList->header()->count(); ++column) {
            total += fList->header()->sectionSize(column);
        }
        return total;
    }

    // Once the folder is read: what it shows in the size, type and date columns is not cut.
    void FitColumns() {
        QHeaderView* header = fList->header();
        for (const int column : {SizeColumn, TypeColumn, DateColumn}) {
            const QAbstractItemView* view = fList; // where the hint is public
            const int needed =
                std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
            if (needed > header->sectionSize(column)) {
                header->resizeSection(column, needed);
            }
        }
        const int missing = ColumnsWidth() - fList->viewport()->width();
        if (missing <= 0) {
            return;
        }
        if (!isVisible()) {
            resize(width() + missing, height());
            return;
        }
        // Grown to both sides, as far as the screen has room.
        const QMargins frame = WindowFrame(this);
        const QPoint corner =
            geometry().topLeft() - QPoint(frame.left() + missing / 2, frame.top());
        setGeometry(ClientRectFrom(FreeArea(this), frame, corner, size() + QSize(missing, 0),
                                   minimumSizeHint()));
    }

    std::function<bool(const QString&, QWidget*)> fAcceptable;
    QTreeView* fList = nullptr;
};

// Qt's file dialog writes its recent folders into the user's settings whenever one closes, and
// cannot be told not to. Where KeepNoToolkitSettings sends them nowhere (a settings file), this
// has nothing to do; in the registry (Windows) what the dialog wrote is taken back once it has
// closed, so that the settings are as they were before it opened.
class TToolkitSettingsKept {
public:
    TToolkitSettingsKept() {
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.beginGroup(Group);
        for (const QString& key : settings.allKeys()) {
            fBefore.insert(key, settings.value(key));
        }
    }
    ~TToolkitSettingsKept() {
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.remove(Group);
        settings.beginGroup(Group);
        for (auto value = fBefore.cbegin(); value != fBefore.cend(); ++value) {
            settings.setValue(value.key(), value.value());
        }
    }
    TToolkitSettingsKept(const TToolkitSettingsKept&) = delete;
    TToolkitSettingsKept& operator=(const TToolkitSettingsKept&) = delete;

private:
    static constexpr QLatin1StringView Group{"FileDialog"};
    QVariantMap fBefore;
};

// A save's check without options of its own: the question before a file is replaced.
bool AskBeforeReplacing(const QString& path, QWidget* dialog) {
    const QFileInfo chosen(path);
    return !chosen.exists() || chosen.isDir() || AskToReplace(path, dialog);
}

// The extension of a file type's first pattern: "pdf" for "PDF (*.pdf)"; "" for none.
QString SuffixOfFilter(const QString& filter) {
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0) {
        return {};
    }
    QString suffix = filter.mid(star + 2);
    const qsizetype end = suffix.indexOf(QRegularExpression(QStringLiteral("[ );]")));
    return end < 0 ? suffix : suffix.left(end);
}

// The name with the default suffix where it has no extension.
QString WithSuffix(const QString& path, const QString& suffix) {
    if (suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + suffix;
}

// In a browser a save becomes a download: the browser knows its download folder, the program
// asks only for the name and, where it offers several, the type.
class TDownloadDialog : public QDialog {
public:
    TDownloadDialog(QWidget* parent, const TFileDialogOptions& options,
                    std::function<bool(const QString&, QWidget*)> acceptable)
        : QDialog(parent), fOptions(options), fAcceptable(std::move(acceptable)) {
        setWindowTitle(QStringLiteral("Speichern"));
        auto* form = new QFormLayout(this);
        form->addRow(new QLabel(
            QStringLiteral("Die Datei kommt in den Download-Ordner des Browsers."), this));
        fName = new QLineEdit(options.proposedName, this);
        form->addRow(QStringLiteral("Datei&name:"), fName);
        if (options.filters.size() > 1) {
            fType = new QComboBox(this);
            fType->addItems(options.filters);
            form->addRow(QStringLiteral("Datei&typ:"), fType);
        }
        auto* buttons = new QDialogButtonBox(this);
        buttons->addButton(QStringLiteral("&Herunterladen"), QDialogButtonBox::AcceptRole)
            ->setDefault(true);
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this,
                [this] { RunGuarded([this] { TryAccept(); }); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    QString Chosen() const { return fChosen; }

private:
    void TryAccept() {
        const QString name = QFileInfo(fName->text().trimmed()).fileName();
        if (name.isEmpty()) {
            ShowErrorBox(QStringLiteral("Bitte einen Dateinamen eingeben."));
            return;
        }
        QString suffix = fOptions.defaultSuffix;
        if (fOptions.suffixFromFilter && !fOptions.filters.isEmpty()) {
            suffix = SuffixOfFilter(fType ? fType->currentText() : fOptions.filters.front());
        }
        const QString path = DownloadFolder() + QLatin1Char('/') + WithSuffix(name, suffix);
        if (fAcceptable && !fAcceptable(path, this)) {
            return;
        }
        fChosen = path;
        accept();
    }

    TFileDialogOptions fOptions;
    std::function<bool(const QString&, QWidget*)> fAcceptable;
    QLineEdit* fName = nullptr;
    QComboBox* fType = nullptr;
    QString fChosen;
};

} // namespace

std::optional<QString> AskFileName(QWidget* parent, TFileDialogKind kind,
                                   const TFileDialogOptions& options) {
    std::function<bool(const QString&, QWidget*)> acceptable = options.acceptable;
    if (!acceptable && kind == TFileDialogKind::Save) {
        acceptable = AskBeforeReplacing;
    }
    const QString suffix = options.suffixFromFilter && !options.filters.isEmpty()
                               ? SuffixOfFilter(options.filters.front())
                               : options.defaultSuffix;
    if (gResponder) {
        // As the dialog stays open after a refusal; a responder that never gives up is taken
        // as one that cancelled.
        QString shown = options.proposedName;
        for (int asked = 0; asked < 10; ++asked) {
            const std::optional<QString> answer = gResponder(kind, shown);
            if (!answer) {
                return std::nullopt;
            }
            QString chosen = WithSuffix(*answer, suffix);
            if (FilesThroughBrowser() && kind == TFileDialogKind::Save) {
                chosen = DownloadFolder() + QLatin1Char('/') + QFileInfo(chosen).fileName();
            }
            if (!options.acceptable || options.acceptable(chosen, parent)) {
                return chosen;
            }
            shown = chosen;
        }
        return std::nullopt;
    }
    if (ApplicationTerminated()) {
        return std::nullopt;
    }
    if (FilesThroughBrowser() && kind == TFileDialogKind::Save) {
        TDownloadDialog dialog(parent, options, acceptable);
        PlaceWhenFirstShown(&dialog);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.Chosen();
    }
    const TToolkitSettingsKept settings; // taken back after the dialog has closed
    TMazeFileDialog dialog(parent, acceptable);
    if (!options.filters.isEmpty()) {
        dialog.setNameFilters(options.filters);
    }
    dialog.setDefaultSuffix(suffix);
    if (options.suffixFromFilter) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) {
                             RunGuarded([&] { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
                         });
    }
    if (kind == TFileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!gLastFolder.isEmpty()) {
        dialog.setDirectory(gLastFolder);
    }
    if (!options.proposedName.isEmpty()) {
        dialog.selectFile(options.proposedName);
    }
    dialog.FitToColumns();
    PlaceWhenFirstShown(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().first();
    gLastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void SetFileDialogResponder(std::function<std::optional<QString>(TFileDialogKind)> responder) {
    if (!responder) {
        gResponder = {};
        return;
    }
    gResponder = [responder = std::move(responder)](TFileDialogKind kind, const QString&) {
        return responder(kind);
    };
}

void SetFileDialogResponderWithShownName(
    std::function<std::optional<QString>(TFileDialogKind, const QString& shown)> responder) {
    gResponder = std::move(responder);
}

namespace {

// Where one of the paths is no file a save replaces (a folder, a pipe, a device, also at the
// end of a link), a message says so, and nothing is asked.
bool RefusedAsNoFile(const QStringList& paths) {
    for (const QString& path : paths) {
        const QString reason = FromUtf8(WhyNotReplaceable(path));
        if (!reason.isEmpty()) {
            ShowErrorBox(QStringLiteral("„%1“ kann nicht ersetzt werden: %2. Bitte einen anderen "
                                        "Namen wählen.")
                             .arg(QFileInfo(path).fileName(), reason));
            return true;
        }
    }
    return false;
}

} // namespace

void UseNameOnlyFileIcons(QObject* dialog) {
    for (QFileSystemModel* model : dialog->findChildren<QFileSystemModel*>()) {
        model->setIconProvider(&NameOnlyIcons());
    }
}

bool AskToReplace(const QString& path, QWidget* parent) {
    if (RefusedAsNoFile({path})) {
        return false;
    }
    const QString text = QStringLiteral("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                             .arg(QFileInfo(path).fileName());
    return AskQuestion(text, QStringLiteral("&Ersetzen"), QStringLiteral("Abbrechen"), parent);
}

bool AskToReplaceFiles(const QStringList& paths, QWidget* parent) {
    if (paths.isEmpty()) {
        return true;
    }
    if (paths.size() == 1) {
        return AskToReplace(paths.first(), parent);
    }
    if (RefusedAsNoFile(paths)) {
        return false;
    }
    constexpr qsizetype Listed = 10;
    QStringList names;
    for (qsizetype k = 0; k < std::min(paths.size(), Listed); ++k) {
        names.push_back(QFileInfo(paths[k]).fileName());
    }
    QString listed = names.join(QStringLiteral(", "));
    if (paths.size() > Listed) {
        listed += QStringLiteral(" und %1 weitere").arg(paths.size() - Listed);
    }
    const QString text = QStringLiteral("%1 Dateien gibt es schon: %2. Sollen sie ersetzt werden?")
                             .arg(paths.size())
                             .arg(listed);
    return AskQuestion(text, QStringLiteral("&Ersetzen"), QStringLiteral("Abbrechen"), parent);
}

void KeepNoToolkitSettings() {
    // Qt's file dialog writes its recent folders into the user's "QtProject.conf" whenever one
    // closes, and cannot be told not to; a folder that cannot exist takes them nowhere. (On
    // Windows Qt keeps them in the registry, where this has no say: AskFileName takes back
    // what a dialog wrote there.)
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/gangflur"));
    }
}

} // namespace gangflur
