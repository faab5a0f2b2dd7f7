// A file's name as the system has it, which on Linux need not be valid UTF-8, and as it is
// shown to the user.
#pragma once

#include <cstdint>
#include <string>

#include <QByteArray>
#include <QString>

namespace gangflur {

class TFileName {
public:
    // A name as Qt hands it over, from a dialog or a test. Qt cannot decode every name a Linux
    // folder holds: one it could not decode is found again in its folder by how Qt shows it.
    TFileName(const QString& name); // NOLINT: implicit, a QString names a file
    // The bytes as the system has them, as the command line gives them.
    static TFileName FromNative(const QByteArray& native);
    static TFileName FromNativeString(const std::string& native); // the same bytes as a string

    const QByteArray& Native() const { return fNative; }
    const QString& Shown() const { return fShown; }
    // The k-th file of a set named after this one: "blatt.svg" becomes "blatt-3.svg".
    TFileName Numbered(std::int32_t number) const;

private:
    TFileName(QByteArray native, QString shown);

    QByteArray fNative;
    QString fShown;
};

} // namespace gangflur
