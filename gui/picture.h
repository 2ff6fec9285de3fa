// A page's picture as something to hand on: saved as a PNG of its bitmap or as an SVG of vector
// shapes drawn through a painter, and copied to the clipboard as both. Every picture offers the
// same two actions in a context menu (right click, the menu key, Shift+F10), and Ctrl+C copies it
// while it has the focus. The SVG is made with Qt SVG, which the Windows build has not: there a
// picture is saved and copied as its bitmap alone, and a name ending in .svg is refused.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class ImageView;
class QAction;
class QMenu;
class QPainter;
class QWidget;

// What a picture is made of: its bitmap, the painting of the same scene as vector shapes in the
// picture's logical pixels, and its description, which an SVG carries as its title and
// description.
struct PictureSource {
    const QImage* bitmap = nullptr;
    QSize logicalSize;
    std::function<void(QPainter&)> paint;
    QString description;
};

// The picture as an SVG document, made in memory; none in a build without Qt SVG.
std::optional<QByteArray> svgBytes(const PictureSource& picture);

// Whether the build makes SVG pictures.
extern const bool svgPicturesMade;

// Throws SaveError, naming the file, when its name ends in .svg and the build makes no SVG
// (`svgMade` false).
void checkPictureName(const QString& path, bool svgMade);

// Writes the picture at `path` as SVG when the name ends in .svg, else as PNG. Complete, or not at
// all; a name ending in .svg in a build without SVG writes nothing and throws SaveError.
void savePicture(const PictureSource& picture, const QString& path);

// Puts the picture on the clipboard as an image and, where the build makes SVG, as SVG.
void copyPicture(const PictureSource& picture);

// The filter list of the dialog that saves a picture: PNG first, then SVG where the build makes it.
extern const char* const pictureFilter;

// Asks for the name of a file to save, given the dialog's caption, the suggested path and the
// filter list; an empty name cancels.
using FileChooser =
    std::function<QString(const QString& caption, const QString& suggested, const QString& filter)>;

// The file dialog, or `chooser` where set (a test's seam), starting in the folder a file was last
// saved in with the name `name`; the dialog adds the chosen file type's extension to a name typed
// without one. The folder of a chosen file is remembered from one run to the next.
QString chooseSaveFile(QWidget* parent, const FileChooser& chooser, const QString& caption,
                       const QString& name, const QString& filter);

// The name of a file to open, asked as chooseSaveFile() asks (the suggested path is the folder);
// empty when cancelled.
QString chooseOpenFile(QWidget* parent, const FileChooser& chooser, const QString& caption,
                       const QString& filter);

// Asks for a file as chooseSaveFile() does, offering `name`, and saves the picture there.
void savePictureAs(QWidget* parent, const FileChooser& chooser, const QString& name,
                   const PictureSource& picture);

// The picture's context menu and Ctrl+C on `image`, which it makes take the focus by the keyboard
// and the mouse (the image then shows the focus frame). `copy` and `save` are run through the error
// guard.
class PictureActions : public QObject {
    Q_OBJECT
public:
    PictureActions(ImageView* image, std::function<void()> copy, std::function<void()> save);

    QMenu* menu() const { return menu_; }
    QAction* copyAction() const { return copy_; }
    QAction* saveAction() const { return save_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ImageView* image_;
    QMenu* menu_;
    QAction* copy_;
    QAction* save_;
};
