#include "gui/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The reasons of the boxes, in the program's words: the system's texts differ between the systems
// and so would the boxes.
const char* const diskFull = QT_TRANSLATE_NOOP("SaveFile", "the disk is full");
const char* const diskUnwritable =
    QT_TRANSLATE_NOOP("SaveFile", "the disk is full or cannot be written");
const char* const notReplaceable =
    QT_TRANSLATE_NOOP("SaveFile", "the file there cannot be replaced");

// A text marked above in the user's language.
QString translated(const char* text) {
    return QCoreApplication::translate("SaveFile", text);
}

std::optional<qint64> savedBytesLimit;

// Why a file at `path` cannot be opened for writing.
QString openFailure(const QString& path) {
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        return QCoreApplication::translate("SaveFile", "the folder does not exist");
    }
    if (target.isDir()) {
        return QCoreApplication::translate("SaveFile", "a folder has that name");
    }
    return QCoreApplication::translate("SaveFile", "there is no permission to write there");
}

} // namespace

SaveError::SaveError(const QString& file, const QString& reason)
    : BumpwalkError(QCoreApplication::translate("SaveFile", "Cannot save %1: %2")
                        .arg(QDir::toNativeSeparators(file), reason)
                        .toStdString()) {}

void limitSavedBytes(std::optional<qint64> bytes) {
    savedBytesLimit = bytes;
}

SaveFile::SaveFile(const QString& path) : path_(path), file_(path) {
    if (!file_.open(QIODevice::WriteOnly)) {
        throw SaveError(path_, openFailure(path_));
    }
    open(QIODevice::WriteOnly);
}

void SaveFile::commit() {
    // The bytes still in the buffer reach the disk here, and their failure shows only in error().
    if (!failed_ && (!file_.flush() || file_.error() != QFileDevice::NoError)) {
        setFailed(diskFailure());
    }
    if (failed_) {
        abandon();
    }
    if (!file_.commit()) {
        throw SaveError(path_,
                        translated(file_.error() == QFileDevice::RenameError ? notReplaceable
                                                                             : diskUnwritable));
    }
    close();
}

qint64 SaveFile::readData(char*, qint64) {
    return -1;
}

qint64 SaveFile::writeData(const char* data, qint64 length) {
    if (failed_) {
        return -1;
    }
    // Under the tests' limit the disk takes what fits, and is full.
    const qint64 room = savedBytesLimit ? std::max<qint64>(*savedBytesLimit - written_, 0) : length;
    const qint64 taken = std::min(length, room);
    for (qint64 done = 0; done < taken;) {
        const qint64 count = file_.write(data + done, taken - done);
        if (count <= 0) {
            setFailed(diskFailure());
            return -1;
        }
        done += count;
        written_ += count;
    }
    if (taken < length) {
        setFailed(translated(diskFull));
        return -1;
    }
    return length;
}

QString SaveFile::diskFailure() {
    // A write that the disk took in part carries no reason: Qt names none. Asked for the rest, the
    // disk gives its own.
    if (file_.error() != QFileDevice::ResourceError) {
        file_.flush();
    }
    return translated(file_.error() == QFileDevice::ResourceError ? diskFull : diskUnwritable);
}

void SaveFile::setFailed(const QString& reason) {
    failed_ = true;
    setErrorString(reason);
}

void SaveFile::abandon() {
    // A cancelled QSaveFile removes its temporary file when it is closed and never takes the name.
    file_.cancelWriting();
    file_.commit();
    close();
    throw SaveError(path_, errorString());
}
