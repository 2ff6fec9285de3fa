// The one way the program writes a file: into a temporary file beside it, which takes the file's
// name only once every byte reached the disk. A save that fails leaves the old file as it was and
// nothing else behind, and says why in the program's own words.
#pragma once

#include "core/faults.h"

#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <optional>

// A file that could not be written; the message names the file and the reason.
class SaveError : public BumpwalkError {
public:
    SaveError(const QString& file, const QString& reason);
};

// A file being saved at `path`, written through this device by whatever makes its bytes (an image
// writer, the GIF writer). Every write is checked as it is made, and the bytes still in Qt's
// buffer once more before the file takes its name: QSaveFile::commit() in Qt 6.4 reports success
// after a failed final write and puts the cut file in place of the old one. The first failure is
// final: every later write fails, errorString() gives the reason and commit() throws it. Destroyed
// before commit(), as when a save is cancelled or throws, it removes its temporary file.
class SaveFile : public QIODevice {
public:
    // Throws SaveError when the folder does not take the file.
    explicit SaveFile(const QString& path);

    // Whether a write failed.
    bool failed() const { return failed_; }

    // Gives the file its name, in place of any old one. Throws SaveError when a write failed, the
    // disk refused the last bytes or the old file could not be replaced; the old file is then as
    // it was and the temporary one removed.
    void commit();

    // Written front to back, never read or sought.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxLength) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    // Why the disk refused bytes that Qt could not write.
    QString diskFailure();
    void setFailed(const QString& reason);
    [[noreturn]] void abandon();

    QString path_;
    QSaveFile file_;
    qint64 written_ = 0;
    bool failed_ = false;
};

// Test seam: while set, every save fails as on a full disk once `bytes` bytes of it went to the
// file; no value lifts the limit.
void limitSavedBytes(std::optional<qint64> bytes);
