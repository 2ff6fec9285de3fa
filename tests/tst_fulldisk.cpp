// Saving onto a disk that really fills: a small tmpfs of the test's own, filled before each save
// until a chosen room is left, for the picture and the roll, as a new file and over an old one.
// The disk is mounted in a mount namespace of the program's own: the program runs itself again
// under unshare(1), in a user namespace too when it has no right to mount, so the test needs no
// root and changes nothing outside. Where no namespace can be had, every test skips with the
// reason.
#include "testsupport.h"

#include <QSpinBox>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>
#include <vector>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#endif

namespace {

// Room for an old and a new roll and more.
constexpr qint64 diskSize = 512 * 1024;

// The small disk: the folder it is mounted on, or why there is none.
struct Disk {
    QString folder;
    QString missing;
};
Disk disk;

#ifdef Q_OS_LINUX

// Holds, in the program run again, the mount namespace of the run that started it.
const char* const outerNamespace = "BUMPWALK_OUTER_MOUNT_NAMESPACE";

std::string readLink(const char* path) {
    char target[4096];
    const ssize_t length = readlink(path, target, sizeof target);
    return length > 0 ? std::string(target, std::size_t(length)) : std::string();
}

std::vector<char*> commandLine(std::vector<std::string>& words) {
    std::vector<char*> line;
    for (std::string& word : words) {
        line.push_back(word.data());
    }
    line.push_back(nullptr);
    return line;
}

// Whether `words` runs and exits with 0; what it writes is not wanted.
bool succeeds(std::vector<std::string> words) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const std::vector<char*> line = commandLine(words);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, line[0], &quiet, nullptr, line.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Runs the program again under unshare in a mount namespace of its own, and does not return; or
// returns why it cannot. Root that may not mount (as in some containers) and a user both get the
// right to mount in a user namespace of their own.
QString runInOwnNamespace(int argc, char** argv) {
    const std::string self = readLink("/proc/self/exe");
    setenv(outerNamespace, readLink("/proc/self/ns/mnt").c_str(), 1);
    std::vector<std::vector<std::string>> ways;
    if (geteuid() == 0) {
        ways.push_back({"unshare", "--mount"});
    }
    ways.push_back({"unshare", "--user", "--map-root-user", "--mount"});
    for (std::vector<std::string> words : ways) {
        std::vector<std::string> probe = words;
        probe.push_back("true");
        if (!succeeds(probe)) {
            continue;
        }
        words.push_back(self);
        words.insert(words.end(), argv + 1, argv + argc);
        const std::vector<char*> line = commandLine(words);
        execvp(line[0], line.data());
    }
    unsetenv(outerNamespace);
    return "unshare cannot give this program a mount namespace of its own";
}

// In the program's own namespace: mounts the small disk on a new folder.
void mountDisk() {
    if (readLink("/proc/self/ns/mnt") == getenv(outerNamespace)) {
        disk.missing = "the program runs in the mount namespace it was started in";
        return;
    }
    QByteArray folder = (QDir::tempPath() + "/bumpwalk-disk-XXXXXX").toLocal8Bit();
    if (mkdtemp(folder.data()) == nullptr) {
        disk.missing = QString("no folder to mount a disk on: %1").arg(std::strerror(errno));
        return;
    }
    const std::string options = "size=" + std::to_string(diskSize) + ",mode=0700";
    if (mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        disk.missing = QString("cannot mount a small disk: %1").arg(std::strerror(errno));
        rmdir(folder.constData());
        return;
    }
    disk.folder = QString::fromLocal8Bit(folder);
}

void prepareDisk(int argc, char** argv) {
    if (getenv(outerNamespace) == nullptr) {
        disk.missing = runInOwnNamespace(argc, argv);
    } else {
        mountDisk();
    }
}

void releaseDisk() {
    if (!disk.folder.isEmpty()) {
        const QByteArray folder = disk.folder.toLocal8Bit();
        umount2(folder.constData(), MNT_DETACH);
        rmdir(folder.constData());
    }
}

#else

void prepareDisk(int, char**) {
    disk.missing = "a small disk of the test's own needs Linux's mount namespaces";
}

void releaseDisk() {}

#endif

// Fills the disk with a file of its own until `room` bytes are left, a whole number of the disk's
// blocks: the disk refuses a write only once it has no block left, so the filler ends on a block's
// end, and each block cut off it is room again.
bool fillLeaving(qint64 room) {
    QFile filler(QDir(disk.folder).filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) > 0) {
    }
    return filler.resize(filler.size() - room) &&
           QStorageInfo(disk.folder).bytesAvailable() == room;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void saveOnAFullDisk_data();
    void saveOnAFullDisk();
};

void TestFullDisk::init() {
    if (disk.folder.isEmpty()) {
        QSKIP(qPrintable(disk.missing));
    }
    for (const QString& name : folderEntries(disk.folder)) {
        QVERIFY(QFile::remove(QDir(disk.folder).filePath(name)));
    }
    QCOMPARE(QStorageInfo(disk.folder).bytesTotal(), diskSize);
}

void TestFullDisk::saveOnAFullDisk_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replacing");
    // The room left on the disk, in whole blocks: this share of the file, rounded down, and
    // `more` blocks.
    QTest::addColumn<double>("share");
    QTest::addColumn<qint64>("more");
    struct Room {
        const char* name;
        double share;
        qint64 more;
    };
    const Room none{"no room", 0.0, 0};
    const Room half{"room for half", 0.5, 0};
    // The last bytes fail when they leave the buffer, as the file is to take its name.
    const Room allButTheEnd{"room for all but the end", 1.0, 0};
    const Room whole{"room for it", 1.0, 1};
    // The picture takes less than a block: there is room for all of it or for none.
    const std::vector<std::tuple<const char*, const char*, std::vector<Room>>> saves{
        {"SavePicbtn", "wheel.png", {none, whole}},
        {"SaveGifbtn", "roll.gif", {none, half, allButTheEnd, whole}}};
    for (const auto& [button, file, rooms] : saves) {
        for (const bool replacing : {false, true}) {
            for (const Room& room : rooms) {
                QTest::addRow("%s, %s, %s", button, replacing ? "replacing" : "new", room.name)
                    << button << file << replacing << room.share << room.more;
            }
        }
    }
}

void TestFullDisk::saveOnAFullDisk() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(bool, replacing);
    QFETCH(double, share);
    QFETCH(qint64, more);
    auto form = makeForm();
    form->PageControl1->setCurrentWidget(form->page<WheelsPage>());
    QString path;
    form->page<WheelsPage>()->setFileChooser(
        [&](const QString&, const QString&, const QString&) { return path; });
    const auto saveAs = [&](const QString& to) {
        path = to;
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    };
    const QString target = QDir(disk.folder).filePath(name);
    // The old file is the triangle's, saved while the disk has room.
    QByteArray old;
    if (replacing) {
        form->page<WheelsPage>()->SidesEdt->setValue(3);
        saveAs(target);
        old = fileBytes(target);
        QVERIFY(!old.isEmpty());
    }
    QTemporaryDir roomy;
    form->page<WheelsPage>()->SidesEdt->setValue(6);
    saveAs(roomy.filePath(name));
    const QByteArray hexagon = fileBytes(roomy.filePath(name));
    QVERIFY(!hexagon.isEmpty() && hexagon != old);

    const qint64 block = QStorageInfo(disk.folder).blockSize();
    const qint64 room = (qint64(double(hexagon.size() - 1) * share) / block + more) * block;
    QVERIFY(fillLeaving(room));
    BoxCatcher catcher;
    saveAs(target);
    const QStringList filler{"filler"};
    if (room >= hexagon.size()) {
        QVERIFY(catcher.boxes.empty());
        QCOMPARE(folderEntries(disk.folder), QStringList(filler) << name);
        QCOMPARE(fileBytes(target), hexagon);
        return;
    }
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(catcher.boxes[0].text,
             QString("Cannot save %1: the disk is full.").arg(QDir::toNativeSeparators(target)));
    // The old file as it was, to the byte, or none; and no temporary file.
    QCOMPARE(folderEntries(disk.folder), replacing ? QStringList(filler) << name : filler);
    QCOMPARE(fileBytes(target), old);
    QCOMPARE(form->rollDepth(), 0);
}

int main(int argc, char** argv) {
    prepareDisk(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFullDisk test;
    const int failed = QTest::qExec(&test, argc, argv);
    releaseDisk();
    return failed;
}

#include "tst_fulldisk.moc"
