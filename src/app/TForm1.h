#pragma once

#include "RunState.h"

#include <QWidget>

#include <memory>

class ChartMenu;
class GraphsWindow;
class LessonAids;
class LessonMaterial;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class RunModel;
class RunView;
class Scene;
class ShowWindow;
class TApplication;
class TNumEdit;
class TPlotChart;
class TRadioGroup;
class TSpeedButton;
class TimeControl;
class TTimer;

// The main window: the chart on the left, the observer, the view options and
// the five parameters on the right, Start and Wyczyść at the top. It reads
// the run at each reset and publishes it to its run model, which every other
// view reads; its time control moves the run's time from there. Every user
// action is one of its handlers, run one at a time by the event loop.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(TApplication& application, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, named as on the form.
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TPlotChart* PlotChart1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QFrame* Panel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    TNumEdit* NumEdit2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    TNumEdit* NumEdit3 = nullptr;
    TNumEdit* NumEdit4 = nullptr;
    TNumEdit* NumEdit5 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    TTimer* Timer1 = nullptr;

    // Handlers.
    void FormCreate(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void Timer1Timer(QObject* Sender);

    // The run: the values read at the last reset and the time since.
    const RunState& Snapshot() const;
    // The run model that every view reads and follows.
    RunModel* Model() const { return model_; }
    // The run's time in the teacher's hands: steps, any instant, the tempo.
    TimeControl* Time() const { return time_; }
    const Scene& SceneItems() const;
    QString DecimalSeparator() const { return decimalSeparator_; }
    Observer CurrentObserver() const;
    // What the form offers a lesson beyond its designed controls.
    ChartMenu* ChartEntries() const;
    LessonMaterial* Lesson() const;
    ShowWindow* OpenShowWindow();
    ShowWindow* OpenedShowWindow() const;
    // The graphs over time (F9), and the window once opened.
    GraphsWindow* OpenGraphsWindow();
    GraphsWindow* OpenedGraphsWindow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void NameForScreenReaders();
    void WireHandlers();
    void FollowModel();
    void AddKeyboardShortcuts();
    // Start disables the view check boxes; the one with the focus must not
    // hand it on to a field, or Ctrl+C would copy the field's text.
    void KeepFocusOffFields();
    // The time and the pointer's place, in the readout at the pointer.
    void ShowReadout();
    // The five fields, the options and the timer's step, as a reset reads them.
    RunState ReadRun() const;
    void TimerEvent();
    void DeriveInto(TNumEdit* field, long double value, const QString& name);

    TApplication& application_;
    std::unique_ptr<RunView> view_;
    RunModel* model_ = nullptr;
    TimeControl* time_ = nullptr;
    LessonAids* aids_ = nullptr;
    QString decimalSeparator_;
    // The tooltip up is the readout: only that one is hidden when the pointer goes.
    bool readoutShown_ = false;
};
