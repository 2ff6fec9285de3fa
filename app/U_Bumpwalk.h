// The main window: the first two pages with every control, their state and one handler per
// control event, each run through the error guard; the later pages are classes of their own, in
// one list, that the window adds to its tab row and its tab chain and stops on close. The pages and
// the credit line lie in a scroll box that scrolls only where the screen is too small for them.
#pragma once

#include "core/roadgeometry.h"
#include "gui/page.h"
#include "gui/picture.h"
#include "gui/roll.h"
#include "gui/widgets.h"

#include <QColor>
#include <QMargins>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <random>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

// The five exclamations, one of which ends every roll, in English: the roll shows them in the
// user's language.
inline const QStringList ExclamationTexts = {
    QT_TRANSLATE_NOOP("RollPage", "Woo!"), QT_TRANSLATE_NOOP("RollPage", "Amazing!"),
    QT_TRANSLATE_NOOP("RollPage", "Math Rules!"), QT_TRANSLATE_NOOP("RollPage", "Hi Pimsy!"),
    QT_TRANSLATE_NOOP("RollPage", "How 'bout that!")};

class TForm1 : public QWidget, public RoadGeometry {
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Controls, owned by the window through Qt's parent chain.
    QScrollArea* ScrollBox1;
    QWidget* ClientArea;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QPlainTextEdit* Memo2;
    QPushButton* Roadbtn;
    QPushButton* Rollbtn;
    PictureFrame* Panel1;
    ImageView* Image1;
    QWidget* TabSheet2;
    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox1;
    QLabel* Label3;
    QLineEdit* HEdt;
    QLabel* Label4;
    QLineEdit* ArcEdt;
    QGroupBox* GroupBox2;
    QLabel* Label1;
    QLineEdit* RangeEdt;
    QLabel* Label2;
    QLineEdit* CEdt;
    QPlainTextEdit* Memo3;
    QPushButton* Calcbtn;
    QPlainTextEdit* Memo4;
    QPushButton* Button1;
    QPlainTextEdit* Memo5;
    QPushButton* ZembriksBtn;
    StaticText* StaticText1;

    // The pages beyond the first two, in their tabs' order.
    const std::vector<Page*>& pages() const { return pages_; }
    // The first of them that is a P, built; null when there is none.
    template <class P> P* page() const {
        for (Page* p : pages_) {
            if (auto* found = dynamic_cast<P*>(p)) {
                found->build();
                return found;
            }
        }
        return nullptr;
    }

    QColor WheelColor;
    QStringList Exclamations;
    bool ClearMemoFirst = true;
    Corners WheelCorners{};

    void FormCreate();
    void StaticText1Click();
    void RoadbtnClick();
    void RollbtnClick();
    void CalcbtnClick();
    void NewtonsBtnClick();
    void ZembriksBtnClick();

    void InitRoadGeometry();
    void DrawRoad(std::int32_t x);
    void DrawBump(std::int32_t x0);
    void DrawWheel(Point centre, std::int32_t side, Real angle);
    void EraseWheel();
    void ShowExclamation();

    // Page one's picture to save or copy: its bitmap, its vector shapes and its description; and
    // saving it as PNG or SVG, which its context menu does.
    PictureSource pictureSource() const;
    void SavePicture();
    // Shows page four with the setup in the file at `path`, or the box that says why it cannot
    // over the page shown before, which stays. A setup file dropped on the window opens so.
    void openSetupFile(const QString& path);
    // Test seam: what asks for the name of the picture's file; by default the file dialog asks.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // Runs a handler; an error it throws stops it and is shown in the error box.
    void runGuarded(void (TForm1::*handler)());

    // Fills page two's targets with H and S and its guesses with the start values, and shows
    // the page, ready for Newton's method or the closed form.
    void setTargets(Real H, Real S);

    // How many rolls are running, nested ones and the later pages' included, and the roll
    // rendered for a GIF.
    int rollDepth() const { return rolls_.depth(); }

    // Test seams: the pause between frames, the generator's seed and the page the credit line
    // opens.
    void setFramePause(std::chrono::milliseconds pause) { framePause_ = pause; }
    // Called in every frame of page one's roll just before its pause.
    void setPauseObserver(std::function<void()> observer) { pauseObserver_ = std::move(observer); }
    void seedRandom(unsigned seed) { random_.seed(seed); }
    QString homePage() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What page one's picture shows, for its description.
    enum class Picture { Empty, Road, Rolling, Exclamation };

    void buildLayout();
    // Adds the page to the list, its tab to the tab row and, once it is built, its controls to
    // the tab chain.
    void addPage(Page* page);
    // The tab chain: from the tab row through pages one and two, then every built page's
    // controls in the pages' order.
    void chainFocus();
    void nameControls();
    void connectHandlers();
    void writeStartGuesses();
    // The window at most its full size, and no larger than the screen's free area, frame and
    // all; placed in the middle of that area, its title bar never above it.
    void fitToScreen();
    QMargins frameMargins() const;
    // The credit line's fixed blue kept legible on the palette's window colour.
    void keepColoursLegible();
    void addLine(QPlainTextEdit* memo, const QString& line);
    // Page two's result, which assistive technology reads as the log's description.
    void showResult(const QString& result);
    QString pictureDescription() const;
    // The picture as it stands as vector shapes, in the window's logical pixels.
    void paintPicture(QPainter& painter) const;
    // The bumps whose centres lie in the picture, and the one of them nearest to column x,
    // counted from 1.
    int bumpCount() const;
    int bumpUnder(std::int32_t x) const;
    Canvas& canvas() { return Image1->canvas(); }
    std::int32_t imageWidth() const { return Image1->bitmap().width(); }
    std::int32_t imageHeight() const { return Image1->bitmap().height(); }

    std::mt19937 random_;
    std::chrono::milliseconds framePause_{9};
    std::function<void()> pauseObserver_;
    Rolls rolls_{*this};
    std::vector<Page*> pages_;
    bool centred_ = false;
    QMargins fittedFrame_;
    Picture picture_ = Picture::Empty;
    std::int32_t wheelColumn_ = 0;
    QString exclamation_;
    FileChooser chooseFile_;
};
