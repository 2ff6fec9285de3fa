// A page of the window beyond its first two, which the window knows only through this: its tab's
// title, its controls in their focus order, its picture and what the picture shows in words, and
// stopping its roll. A page makes its controls when it is first shown (or first asked for them),
// so that the window opens as fast as the pages it shows.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class ImageView;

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

    // Built before it is first shown: the controls show with the page.
    void setVisible(bool visible) override;

protected:
    // Makes the controls, their names and their handlers.
    virtual void buildPage() = 0;

private:
    bool built_ = false;
    std::function<void()> onBuilt_;
};
