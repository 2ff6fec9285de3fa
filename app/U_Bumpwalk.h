// The main window: its three pages with every control, all of the program's state, and one
// handler per control event, each run through the error guard.
#pragma once

#include "gui/widgets.h"
#include "core/roadgeometry.h"
#include "gui/wheelscene.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;

inline constexpr const char* applicationTitle = "Bumpwalk";

// The five exclamations, one of which ends every roll.
inline const QStringList ExclamationTexts = {"Woo!", "Amazing!", "Math Rules!", "Hi Pimsy!",
                                             "How 'bout that!"};

class TForm1 : public QWidget, public RoadGeometry {
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Controls, owned by the window through Qt's parent chain.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QPlainTextEdit* Memo2;
    QPushButton* Roadbtn;
    QPushButton* Rollbtn;
    QWidget* Panel1;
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
    QWidget* TabSheet3;
    QPlainTextEdit* Memo6;
    QTableWidget* NumbersGrid;
    QLabel* SidesLbl;
    QSpinBox* SidesEdt;
    QPushButton* WheelRoadbtn;
    QPushButton* WheelRollbtn;
    QCheckBox* TraceChk;
    QLabel* SpeedLbl;
    QSlider* SpeedBar;
    QPushButton* SavePicbtn;
    QPushButton* SaveGifbtn;
    QPushButton* Solvebtn;
    QWidget* Panel3;
    ImageView* Image3;
    QLabel* NoteLbl;
    StaticText* StaticText1;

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
    void SidesEdtChange();
    void SpeedBarChange();
    void WheelRoadbtnClick();
    void WheelRollbtnClick();
    void SolvebtnClick();
    void SavePicbtnClick();
    void SaveGifbtnClick();

    void InitRoadGeometry();
    void DrawRoad(std::int32_t x);
    void DrawBump(std::int32_t x0);
    void DrawWheel(Point centre, std::int32_t side, Real angle);
    void EraseWheel();
    void ShowExclamation();

    // Runs a handler; an error it throws stops it and is shown in the error box.
    void runGuarded(void (TForm1::*handler)());

    // How many rolls are running, nested ones and the third page's included, and the roll
    // rendered for a GIF.
    int rollDepth() const { return rollDepth_; }

    // The third page's picture.
    const WheelScene& wheelScene() const { return *wheelScene_; }

    // Test seams: the pause between frames, the generator's seed and the page the credit line
    // opens.
    void setFramePause(std::chrono::milliseconds pause) { framePause_ = pause; }
    // Called in every frame of page one's roll just before its pause.
    void setPauseObserver(std::function<void()> observer) { pauseObserver_ = std::move(observer); }
    void seedRandom(unsigned seed) { random_.seed(seed); }
    QString homePage() const;
    // Test seam: what asks for the name of a file to save, given the dialog's caption, the
    // suggested path and the filter; an empty name cancels. By default the file dialog asks.
    using FileChooser = std::function<QString(const QString& caption, const QString& suggested,
                                              const QString& filter)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // While alive, counts as a running roll; a close requested meanwhile is carried out from the
    // event loop once no roll is left running.
    class RollScope {
    public:
        explicit RollScope(TForm1& form);
        ~RollScope();
        RollScope(const RollScope&) = delete;
        RollScope& operator=(const RollScope&) = delete;

    private:
        TForm1& form_;
    };

    void buildLayout();
    void buildWheelsPage();
    void WheelsCreate();
    void showWheelNumbers();
    QString chooseSaveFile(const QString& caption, const QString& name, const QString& filter);
    void connectHandlers();
    Real readField(const QLineEdit* field) const;
    void addLine(QPlainTextEdit* memo, const std::string& line);
    Canvas& canvas() { return Image1->canvas(); }
    std::int32_t imageWidth() const { return Image1->bitmap().width(); }
    std::int32_t imageHeight() const { return Image1->bitmap().height(); }

    std::mt19937 random_;
    std::chrono::milliseconds framePause_{9};
    std::function<void()> pauseObserver_;
    int rollDepth_ = 0;
    bool closeRequested_ = false;
    bool centred_ = false;
    std::optional<WheelScene> wheelScene_;
    FileChooser chooseFile_;
};
