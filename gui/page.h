// A page of the window beyond its first two, which the window knows only through this: its tab's
// title, its controls in their focus order, its picture and what the picture shows in words, and
// stopping its roll. A page makes its controls when it is first shown (or first asked for them),
// so that the window opens as fast as the pages it shows. Every page's picture has the same
// context menu and Ctrl+C, and is saved as PNG or SVG through the same dialog.
#pragma once

#include "gui/picture.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class ImageView;
class QPainter;

class Page : public QWidget {
public:
    explicit Page(QWidget* parent = nullptr) : QWidget(parent) {}

    // The text on the page's tab.
    virtual QString title() const = 0;

    // Makes the page's controls, the first time only, and then tells `onBuilt`.
    void build();
    bool built() const { return built_; }
    // Called once the page has made its controls: the window then puts them in its tab chain.
    void setOnBuilt(std::function<void()> onBuilt) { onBuilt_ = std::move(onBuilt); }

    // The controls that take the focus, in their order; none before the page is built.
    virtual std::vector<QWidget*> focusOrder() const = 0;
    // The page's picture, which describes itself with pictureDescription().
    virtual ImageView* picture() const = 0;
    // What the picture shows, in words, for assistive technology.
    virtual QString pictureDescription() const = 0;
    // Asks the page's roll, if one runs, to stop at its next frame.
    virtual void stopRoll() = 0;

    // The picture to save or copy: its bitmap, its vector shapes and its description.
    PictureSource pictureSource() const;
    // Asks for a file and saves the picture there: what the picture's menu and the page's "Save
    // picture…" button do.
    void SavePicture();

    // Test seam: what asks for the name of a file to save or open; by default the file dialog asks.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // Built before it is first shown: the controls show with the page.
    void setVisible(bool visible) override;

protected:
    // Makes the controls, their names and their handlers.
    virtual void buildPage() = 0;
    // The picture as vector shapes, in its logical pixels.
    virtual void paintPicture(QPainter& painter) const = 0;
    // The name the dialog offers for the picture's file.
    virtual QString pictureFileName() const = 0;
    // The name of a file to save, asked with the dialog or the test's chooser; empty when
    // cancelled.
    QString chooseSaveFile(const QString& caption, const QString& name, const QString& filter);
    // The name of a file to open, asked in the same way; empty when cancelled.
    QString chooseOpenFile(const QString& caption, const QString& filter);

private:
    bool built_ = false;
    std::function<void()> onBuilt_;
    FileChooser chooseFile_;
};
