/*
 * Builds a page once, on its first showing or on request, and links its picture to the shared
 * save, copy and description code through the subclass's virtual methods.
 */
#include "gui/page.h"

#include "gui/widgets.h"

void Page::build() {
    if (built_) {
        return;
    }
    // Set before buildPage(), so that a build() reached again from the work below returns at once.
    built_ = true;
    buildPage();
    const std::vector<QWidget*> order = focusOrder();
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(order[k], order[k + 1]);
    }
    picture()->setDescriber([this] { return pictureDescription(); });
    // The picture's menu and Ctrl+C, owned by the picture.
    new PictureActions(
        picture(), [this] { copyPicture(pictureSource()); }, [this] { SavePicture(); });
    if (onBuilt_) {
        onBuilt_();
    }
}

// The result borrows the image's bitmap and this page, so it must be used while both live.
PictureSource Page::pictureSource() const {
    const ImageView* image = picture();
    return {&image->bitmap(), image->size(), [this](QPainter& painter) { paintPicture(painter); },
            pictureDescription()};
}

void Page::SavePicture() {
    savePictureAs(this, chooseFile_, pictureFileName(), pictureSource());
}

QString Page::chooseSaveFile(const QString& caption, const QString& name, const QString& filter) {
    return ::chooseSaveFile(this, chooseFile_, caption, name, filter);
}

QString Page::chooseOpenFile(const QString& caption, const QString& filter) {
    return ::chooseOpenFile(this, chooseFile_, caption, filter);
}

void Page::setVisible(bool visible) {
    if (visible) {
        build();
    }
    QWidget::setVisible(visible);
}
