/*
 * Saves a page's picture as PNG or SVG, copies it to the clipboard, and asks where files go. A
 * save passes from savePictureAs through chooseSaveFile to savePicture, where the extension of the
 * chosen name decides the format. Both choosers start in, and update, one remembered folder kept
 * in the user's settings. Errors travel up as exceptions; PictureActions, which puts copy and save
 * on an image's menu and keys, runs both under runGuarded so that they end in a message box.
 */
#include "gui/picture.h"

#include "gui/export.h"
#include "gui/messages.h"
#include "gui/savefile.h"
#include "gui/widgets.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

// The one switch between the builds: CMake defines BUMPWALK_SVG where it finds Qt SVG, as on
// Linux. The Windows build has no Qt SVG; its dialog offers PNG alone and svgBytes() makes none.
#ifdef BUMPWALK_SVG
#include <QSvgGenerator>
// Only marked for translation here; savePictureAs looks the translation up at each use, when the
// translators are installed.
const char* const pictureFilter =
    QT_TRANSLATE_NOOP("Picture", "PNG pictures (*.png);;SVG pictures (*.svg)");
const bool svgPicturesMade = true;
#else
const char* const pictureFilter = QT_TRANSLATE_NOOP("Picture", "PNG pictures (*.png)");
const bool svgPicturesMade = false;
#endif

namespace {

const char* const svgType = "image/svg+xml";

// Where the file dialogs start: the folder a file was last saved in, kept from one run to the
// next.
const char* const lastFolderKey = "files/lastFolder";

// The INI format keeps the settings in a file on every platform, on Windows too, where the native
// format is the registry.
std::unique_ptr<QSettings> userSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}

// A remembered folder that has since been removed or unplugged is passed over for the user's
// pictures folder.
QString lastFolder() {
    const QString folder = userSettings()->value(lastFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir()
               ? folder
               : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void rememberFolder(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) {
        userSettings()->setValue(lastFolderKey, folder);
    }
}

// Only the part after the last dot counts, in either case: "walk.2.SVG" is an SVG name.
bool isSvgName(const QString& path) {
    return QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) == 0;
}

// The extension of a filter's first pattern: "png" for "PNG pictures (*.png)".
QString filterSuffix(const QString& filter) {
    // A filter without "*.", such as "All files (*)", has no extension to give.
    const qsizetype star = filter.indexOf("*.");
    if (star < 0) {
        return {};
    }
    // Searched from the star on, since the description before it has spaces of its own. In "PNG
    // pictures (*.png)" the star is at 14 and the bracket at 19, so 3 characters are taken from
    // 16.
    const qsizetype end = filter.indexOf(QRegularExpression("[ );]"), star);
    return filter.mid(star + 2, end < 0 ? -1 : end - star - 2);
}

} // namespace

std::optional<QByteArray> svgBytes([[maybe_unused]] const PictureSource& picture) {
#ifdef BUMPWALK_SVG
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(picture.logicalSize);
    // A view box of the same size as the picture makes one SVG unit one logical pixel, the unit
    // that `paint` draws in.
    generator.setViewBox(QRect(QPoint(0, 0), picture.logicalSize));
    generator.setResolution(96);
    generator.setTitle(picture.description);
    generator.setDescription(picture.description);
    {
        // The painter's scope must close before the bytes are returned: the generator writes the
        // document out when painting ends.
        QPainter painter(&generator);
        picture.paint(painter);
    }
    return svg;
#else
    return std::nullopt;
#endif
}

// Takes the build's ability as an argument, so that either answer can be checked in any build.
void checkPictureName(const QString& path, bool svgMade) {
    if (!svgMade && isSvgName(path)) {
        throw SaveError(path, QCoreApplication::translate(
                                  "Picture", "SVG pictures are not available in this build"));
    }
}

void savePicture(const PictureSource& picture, const QString& path) {
    // Comes first, so that a build without SVG refuses an .svg name before a file is opened,
    // instead of falling through to the PNG branch below.
    checkPictureName(path, svgPicturesMade);
    const std::optional<QByteArray> svg = isSvgName(path) ? svgBytes(picture) : std::nullopt;
    if (!svg) {
        savePng(*picture.bitmap, path);
        return;
    }
    SaveFile file(path);
    file.write(*svg);
    file.commit();
}

void copyPicture(const PictureSource& picture) {
    // Offers the bitmap and, where it can be made, the SVG together, so that the program pasted
    // into takes the form it knows. The clipboard takes ownership of the data.
    auto* data = new QMimeData;
    data->setImageData(*picture.bitmap);
    if (const std::optional<QByteArray> svg = svgBytes(picture)) {
        data->setData(QString::fromLatin1(svgType), *svg);
    }
    QApplication::clipboard()->setMimeData(data);
}

QString chooseSaveFile(QWidget* parent, const FileChooser& chooser, const QString& caption,
                       const QString& name, const QString& filter) {
    const QString suggested = QDir(lastFolder()).filePath(name);
    QString path;
    if (chooser) {
        path = chooser(caption, suggested, filter);
    } else {
        // The dialog adds the chosen type's extension to a name typed without one before it asks
        // whether to replace a file of that name.
        QFileDialog dialog(parent, caption, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QString suffix = QFileInfo(name).suffix();
        dialog.setDefaultSuffix(suffix);
        // Starts the dialog on the type that matches the suggested name: "roll.svg" selects the
        // SVG filter, though PNG stands first in the list.
        for (const QString& f : filter.split(";;")) {
            if (filterSuffix(f) == suffix) {
                dialog.selectNameFilter(f);
            }
        }
        // Keeps the added extension in step with the type the user picks, so that "walk" typed
        // under the SVG filter becomes "walk.svg".
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& f) { dialog.setDefaultSuffix(filterSuffix(f)); });
        if (dialog.exec() == QDialog::Accepted) {
            path = dialog.selectedFiles().value(0);
        }
    }
    // An empty path means cancelled, and leaves the remembered folder as it was.
    if (!path.isEmpty()) {
        rememberFolder(path);
    }
    return path;
}

QString chooseOpenFile(QWidget* parent, const FileChooser& chooser, const QString& caption,
                       const QString& filter) {
    const QString path = chooser
                             ? chooser(caption, lastFolder(), filter)
                             : QFileDialog::getOpenFileName(parent, caption, lastFolder(), filter);
    if (!path.isEmpty()) {
        rememberFolder(path);
    }
    return path;
}

void savePictureAs(QWidget* parent, const FileChooser& chooser, const QString& name,
                   const PictureSource& picture) {
    const QString path =
        chooseSaveFile(parent, chooser, QCoreApplication::translate("Picture", "Save picture"),
                       name, QCoreApplication::translate("Picture", pictureFilter));
    if (!path.isEmpty()) {
        savePicture(picture, path);
    }
}

// The object and its menu are children of the image and go with it, so the caller keeps no
// pointer.
PictureActions::PictureActions(ImageView* image, std::function<void()> copy,
                               std::function<void()> save)
    : QObject(image), image_(image), menu_(new QMenu(image)),
      copy_(menu_->addAction(QCoreApplication::translate("Picture", "Copy picture"))),
      save_(menu_->addAction(QCoreApplication::translate("Picture", "Save picture\u2026"))) {
    image_->setFocusPolicy(Qt::StrongFocus);
    // Ctrl+C while the picture has the focus; the menu shows the key beside its action.
    copy_->setShortcut(QKeySequence::Copy);
    // Limits the key to the focused picture, which is why the image needs a focus policy that
    // accepts focus.
    copy_->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut works only on widgets that hold the action; being in the menu alone would
    // not give the image the key.
    image_->addAction(copy_);
    connect(copy_, &QAction::triggered, image_,
            [image, copy = std::move(copy)] { runGuarded(image, copy); });
    connect(save_, &QAction::triggered, image_,
            [image, save = std::move(save)] { runGuarded(image, save); });
    image_->installEventFilter(this);
}

bool PictureActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != image_) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ContextMenu) {
        // Where the system sends a menu request of its own after the menu key, the menu is open
        // already.
        if (menu_->isVisible()) {
            return true;
        }
        // From the keyboard, the menu opens over the picture's middle.
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // popup() returns at once, unlike exec(), so the event is finished while the menu stays
        // open.
        menu_->popup(request->reason() == QContextMenuEvent::Mouse
                         ? request->globalPos()
                         : image_->mapToGlobal(image_->rect().center()));
        return true;
    }
    // Shift+F10 and the menu key ask for the menu.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) ||
            (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier)) {
            // Sends the image a menu request that comes back through this filter into the branch
            // above, so the menu is opened in one place. sendEvent() delivers before it returns,
            // so the event can live on the stack.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, image_->rect().center(),
                                      image_->mapToGlobal(image_->rect().center()));
            QCoreApplication::sendEvent(image_, &request);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
