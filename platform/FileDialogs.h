// The open and save dialogs for maze files, which tests can answer.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace gangflur {

enum class TFileDialogKind { Open, Save };

// What a dialog offers beyond the maze files' plain one.
struct TFileDialogOptions {
    // What the name field holds when the dialog opens ("vergleich.csv"); "" for nothing.
    QString proposedName;
    // The list's file types, as Qt writes them ("CSV-Dateien (*.csv)"); none for all files.
    QStringList filters;
    // Added to a name chosen without an extension ("csv"); "" for none.
    QString defaultSuffix;
    // Instead: the extension of the file type chosen in the list ("PDF (*.pdf)": "pdf"), at
    // first the first one's.
    bool suffixFromFilter = false;
    // Asked when the user has chosen a name, before the dialog closes: false keeps the dialog
    // open, after the check told the user why. Without one a save asks before it replaces a
    // file that exists (AskToReplace).
    std::function<bool(const QString& path, QWidget* dialog)> acceptable;
};

// Shows Qt's own dialog (not the desktop's), modal, sizes and dates in German and wide enough
// for its columns; without options, with no file-type filter and no default extension, and
// saving over a file that exists asks first. Returns the chosen file, or nothing when the user
// cancelled. The next dialog starts in the folder of the last choice. The folder's list is
// drawn from the files' names and kinds alone: no file is opened to show it (a file in /proc
// that never answers holds nothing up).
std::optional<QString> AskFileName(QWidget* parent, TFileDialogKind kind,
                                   const TFileDialogOptions& options = {});

// Answers every dialog with this function instead of showing it, for tests; an empty function
// shows real dialogs again. The answer goes through the options as a typed name would: the
// default suffix is added, and where the check refuses it the dialog is asked again, as it
// stays open, with the refused name shown (the argument of the second form) until it is
// cancelled.
void SetFileDialogResponder(std::function<std::optional<QString>(TFileDialogKind)> responder);
void SetFileDialogResponderWithShownName(
    std::function<std::optional<QString>(TFileDialogKind, const QString& shown)> responder);

// Gives the lists of files within one of the toolkit's own dialogs (the print dialog's
// completion of its file's name) icons and types from the files' names alone, as the program's
// file dialogs have them: a file in /proc that never answers holds nothing up.
void UseNameOnlyFileIcons(QObject* dialog);

// The question asked before a save replaces a file that exists: "Die Datei „NAME“ gibt es
// schon. Soll sie ersetzt werden?" with "Ersetzen" and "Abbrechen", the default (Enter and Esc).
// True for "Ersetzen". Where the name is a folder or another entry that is no file, which no
// save replaces, a message says so ("„NAME“ kann nicht ersetzt werden: ist ein Ordner. ...")
// instead, and the answer is false.
bool AskToReplace(const QString& path, QWidget* parent);

// The same question for the files of a set that are there already: "3 Dateien gibt es schon:
// klasse-1.png, klasse-2.png, klasse-3.png. Sollen sie ersetzt werden?" (the first ten names,
// then how many more); for one file, AskToReplace's. True for "Ersetzen", and at once when
// none of them is there; false, with the message, where one of them is no file.
bool AskToReplaceFiles(const QStringList& paths, QWidget* parent);

// The program keeps no settings and no history: Qt's own (a file dialog's recent folders) are
// kept nowhere. Called once at the start.
void KeepNoToolkitSettings();

} // namespace gangflur
