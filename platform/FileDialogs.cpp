// The open and save dialogs for maze files, which tests can answer.
#include "platform/FileDialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QLocale>
#include <QTreeView>

#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"

namespace gangflur {

namespace {

std::function<std::optional<QString>(TFileDialogKind)> gResponder;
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

// The dialog as the program shows it: its list's columns as wide as what they show, and a
// question before a save replaces a file.
class TMazeFileDialog : public QFileDialog {
public:
    explicit TMazeFileDialog(QWidget* parent) : QFileDialog(parent) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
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
                connect(files, &QFileSystemModel::directoryLoaded, this, [this] { FitColumns(); });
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
    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave) {
            const QStringList files = selectedFiles();
            if (files.size() == 1) {
                const QFileInfo chosen(files.first());
                if (chosen.exists() && !chosen.isDir() && !AskToReplace(files.first(), this)) {
                    return; // back to the dialog, the file as it was
                }
            }
        }
        QFileDialog::accept();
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

    QTreeView* fList = nullptr;
};

} // namespace

std::optional<QString> AskFileName(QWidget* parent, TFileDialogKind kind) {
    if (gResponder) {
        return gResponder(kind);
    }
    if (ApplicationTerminated()) {
        return std::nullopt;
    }
    TMazeFileDialog dialog(parent);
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
    gResponder = std::move(responder);
}

bool AskToReplace(const QString& path, QWidget* parent) {
    const QString text = QStringLiteral("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                             .arg(QFileInfo(path).fileName());
    return AskQuestion(text, QStringLiteral("&Ersetzen"), QStringLiteral("Abbrechen"), parent);
}

} // namespace gangflur
