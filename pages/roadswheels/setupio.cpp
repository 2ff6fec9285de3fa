/*
 * Turns a path into a checked Setup and a Setup into a file. Opening rules out the path, then the
 * disk, then the content, and each refusal leaves as an OpenError with its own reason. Format
 * rules stay with readSetup() and writeSetup().
 */
#include "pages/roadswheels/setupio.h"

#include "gui/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Both texts go into one arg() call, so a "%2" within a file's name is not taken for the reason's
// place.
OpenError::OpenError(const QString& file, const std::string& reason)
    : BumpwalkError(QCoreApplication::translate("SetupFiles", "Cannot open %1: %2")
                        .arg(QDir::toNativeSeparators(file), QString::fromStdString(reason))
                        .toStdString()) {}

Setup openSetup(const QString& path, std::string_view separator) {
    const QFileInfo info(path);
    if (!info.exists()) {
        throw OpenError(
            path,
            QCoreApplication::translate("SetupFiles", "there is no such file.").toStdString());
    }
    if (info.isDir()) {
        throw OpenError(path,
                        QCoreApplication::translate("SetupFiles", "it is a folder.").toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw OpenError(
            path, QCoreApplication::translate("SetupFiles", "there is no permission to read it.")
                      .toStdString());
    }
    // One byte beyond the limit is enough to refuse a file that is too large, unread.
    const QByteArray bytes = file.read(qint64(maxSetupBytes) + 1);
    // A failed read also returns bytes, perhaps none; unchecked, a disk error would be reported as
    // a malformed setup.
    if (file.error() != QFileDevice::NoError) {
        throw OpenError(
            path, QCoreApplication::translate("SetupFiles", "it cannot be read from the disk.")
                      .toStdString());
    }
    try {
        // The view borrows from `bytes`, which outlives the call. A 2 MiB file arrives as 1048577
        // bytes, one over maxSetupBytes, and is refused for its length.
        return readSetup(std::string_view(bytes.constData(), std::size_t(bytes.size())), separator);
    } catch (const SetupError& e) {
        throw OpenError(path, e.message());
    }
}

void saveSetup(const QString& path, const Setup& setup) {
    // Made before the SaveFile exists, so a setup that writeSetup() refuses throws SetupError with
    // no save begun.
    const std::string text = writeSetup(setup);
    SaveFile file(path);
    file.write(text.data(), qint64(text.size()));
    file.commit();
}
