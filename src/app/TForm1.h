#pragma once

#include "LessonAids.h"
#include "MotionStep.h"
#include "Scene.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class TApplication;
class TNumEdit;
class TPlotChart;
class TRadioGroup;
class TSpeedButton;
class TTimer;

// The main window: the chart on the left, the observer, the view options and
// the five parameters on the right, Start and Wyczyść at the top. It holds the
// simulation's state, and every user action is one of its handlers, run one at
// a time by the event loop.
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

    struct State {
        double X0, Y0, Vx, Vy, Omega, Time;
    };
    State Snapshot() const { return {X0, Y0, Vx, Vy, Omega, Time}; }
    const Scene& SceneItems() const { return scene_; }
    QString DecimalSeparator() const { return decimalSeparator_; }
    Observer CurrentObserver() const;
    // What the form offers a lesson beyond its designed controls.
    ChartMenu* ChartEntries() const { return aids_->Menu(); }
    LessonMaterial* Lesson() const { return aids_->Lesson(); }
    ShowWindow* OpenShowWindow() { return aids_->OpenShowWindow(); }
    ShowWindow* OpenedShowWindow() const { return aids_->OpenedShowWindow(); }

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
    void ReadParameters();
    void BuildScene();
    void ResetScene();
    void TimerEvent();
    void DeriveInto(TNumEdit* field, long double value);

    TApplication& application_;
    Scene scene_;
    LessonAids* aids_ = nullptr;
    QString viewDescription_;
    QString decimalSeparator_;
    // The tooltip up is the readout: only that one is hidden when the pointer goes.
    bool readoutShown_ = false;

    double X0 = 0.0;
    double Y0 = 0.0;
    double Vx = 0.0;
    double Vy = 0.0;
    double Omega = 0.0;
    double Time = 0.0;
};
