#pragma once

#include "RunState.h"
#include "Scene.h"
#include "TraceTimeline.h"

#include <QWidget>

class ChartMenu;
class GraphsWindow;
class LessonAids;
class LessonMaterial;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class RunModel;
class ShowWindow;
class TApplication;
class TNumEdit;
class TPlotChart;
class TRadioGroup;
class TSpeedButton;
class TTimer;

// The main window: the chart on the left, the observer, the view options and
// the five parameters on the right, Start and Wyczyść at the top. It runs the
// simulation and publishes the run to its run model, which every other view
// reads; every user action is one of its handlers, run one at a time by the
// event loop.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(TApplication& application, QWidget* parent = nullptr);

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

    // Time in the teacher's hands: a step forwards or back along the run's
    // steps, and the run shown at any step it has reached or may reach. Each
    // stops a run that is going first.
    void StepForward();
    void StepBack();
    void ShowStep(std::int64_t step);

    // The run: the values read at the last reset and the time since.
    const RunState& Snapshot() const { return run_; }
    // The run model that every view reads and follows.
    RunModel* Model() const { return model_; }
    const Scene& SceneItems() const { return scene_; }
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
    void DescribeChart();
    void DescribeChartTime();
    void WireHandlers();
    void AddKeyboardShortcuts();
    // Start disables the view check boxes; the one with the focus must not
    // hand it on to a field, or Ctrl+C would copy the field's text.
    void KeepFocusOffFields();
    // The time and the pointer's place where a person reads them: in the
    // chart's description and in the readout at the pointer.
    void ShowTime();
    void ShowReadout();
    // The five fields, the options and the timer's step, as a reset reads them.
    void ReadRun();
    // Brings the scene, its trace and the time to `quarters` quarter steps
    // from the reset, and tells every view; the caller redraws.
    void ShowInstant(std::int64_t quarters);
    // Stops a run that is going and shows `quarters`, as a handler does.
    void GoTo(std::int64_t quarters);
    void StopRunning();
    void BuildScene();
    void ResetScene();
    void TimerEvent();
    void DeriveInto(TNumEdit* field, long double value);

    TApplication& application_;
    Scene scene_;
    TraceTimeline timeline_;
    RunModel* model_ = nullptr;
    LessonAids* aids_ = nullptr;
    QString viewDescription_;
    QString decimalSeparator_;
    // The tooltip up is the readout: only that one is hidden when the pointer goes.
    bool readoutShown_ = false;
    RunState run_;
};
