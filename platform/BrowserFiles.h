// Files in a browser, where the user's files are the browser's: a maze file comes from the
// browser's own file chooser, and what the program saves becomes a download. The program reads
// and writes its files as everywhere, in a folder of the page's memory (lost on reload); only
// the way in and the way out go through the browser.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

namespace gangflur {

// True where files go through the browser: in a page, or where a test has said so.
bool FilesThroughBrowser();
void SetFilesThroughBrowser(bool throughBrowser);

// Opens the browser's file chooser (only the names that nameFilter allows, as Qt writes it;
// "" for all); once the user has chosen a file, it is copied into the page's memory and opened
// gets its path there, under the name the user chose. Returns at once; a cancelled chooser
// calls nothing.
void OpenThroughBrowser(const QString& nameFilter, std::function<void(const QString& path)> opened);

// The folder of one save in the page's memory, emptied: the name the user chose is written in
// it, and files of a set beside it.
QString DownloadFolder();

// Hands every file that was written into the folder of path to the browser as a download, in
// the order of their names, and empties the folder. Nothing for a path elsewhere, as a file on
// a desktop is.
void HandToBrowser(const QString& path);

// Takes the downloads and the chooser's part instead of the browser, for tests: the receiver
// gets each download's name and bytes; the chooser's answer is a file's name and content, or
// nothing for a cancelled chooser. Empty functions give them back to the browser.
void SetDownloadReceiver(
    std::function<void(const QString& name, const QByteArray& bytes)> receiver);
void SetBrowserChooser(std::function<bool(QString& name, QByteArray& bytes)> chooser);

} // namespace gangflur
