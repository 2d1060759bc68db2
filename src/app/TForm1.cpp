#include "TForm1.h"

#include "AnimationSaver.h"
#include "ChartMenuKey.h"
#include "DerivedValueText.h"
#include "FloatChecks.h"
#include "FormControls.h"
#include "LessonAids.h"
#include "NumberText.h"
#include "ParameterField.h"
#include "RunModel.h"
#include "RunView.h"
#include "SetupControls.h"
#include "ShowRunRequest.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TimeControl.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>

namespace {

// The client area the window is designed for, and where the chart sits in it.
constexpr QSize DesignedClient(775, 513);
// QRect::bottom() is top + height - 1, here 40 + 474 - 1 = 513, so the chart reaches one pixel
// past a client area 513 high. resizeEvent works from these two constants and keeps that overlap.
constexpr QRect DesignedChart(0, 40, 460, 474);

// The size is in pixels because the controls are placed by pixel. The style hint steers Qt to
// another sans serif where the named family is not installed.
QFont WindowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The designed widths fit the original window font; where the fallback font
// is wider, a caption grows to the right rather than being cut.
void FitCaption(QWidget* control, QRect geometry) {
    // Only the width may grow; position and height stay as designed. A 13 pixel label whose text
    // needs 16 becomes 16 wide, while one that needs 10 stays at 13.
    geometry.setWidth(std::max(geometry.width(), control->sizeHint().width()));
    control->setGeometry(geometry);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    FitCaption(label, geometry);
    return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& title, QRect geometry) {
    auto* box = new QGroupBox(title, parent);
    box->setGeometry(geometry);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, QRect geometry) {
    auto* box = new QCheckBox(text, parent);
    FitCaption(box, geometry);
    return box;
}

// Group 0 stands for a plain button on its own. A button in another group may also come up again
// with no other taking its place, which Start needs, since its up state means stop.
TSpeedButton* MakeSpeedButton(QWidget* parent, const QString& text, QRect geometry, int group) {
    auto* button = new TSpeedButton(parent);
    button->setText(text);
    button->setGeometry(geometry);
    button->SetGroupIndex(group);
    button->SetAllowAllUp(group != 0);
    return button;
}

} // namespace

TForm1::TForm1(TApplication& application, QWidget* parent)
    : QWidget(parent), application_(application) {
    // Everything below dereferences or stores the control pointers, so the controls must exist
    // first.
    CreateControls();
    model_ = new RunModel(this);
    view_ = std::make_unique<RunView>(*PlotChart1, *model_);
    time_ = new TimeControl(*model_, *view_, application_, this);
    // The order counts: the fields run Xo, Yo, Vx, Vy, ω, and CheckBox2 (centred) stands before
    // CheckBox1 (moving point). Both boxes have the same type, so the compiler would not notice a
    // swap.
    const SetupControls setupControls{{NumEdit1, NumEdit2, NumEdit3, NumEdit4, NumEdit5},
                                      RadioGroup1,
                                      CheckBox2,
                                      CheckBox1,
                                      SpeedButton4,
                                      this};
    // The aids take references to the model, the time control and the chart, so they are made
    // after all three.
    aids_ = new LessonAids(*model_, *time_, *PlotChart1, setupControls, application_, *this);
    WireHandlers();
    FollowModel();
    AddKeyboardShortcuts();
    decimalSeparator_ = locale().decimalPoint();
    // Comes last, so that the first published reset finds the model's followers connected and the
    // decimal separator set.
    application_.Run([this] { FormCreate(this); });
}

// Defined here because the header only declares RunView, and unique_ptr needs the complete type to
// delete it. The view goes with the members, before QWidget deletes its children, so the chart it
// refers to still exists at that moment.
TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    setWindowTitle(QStringLiteral("Vantelo"));
    setWindowIcon(QIcon(QStringLiteral(":/vantelo.svg")));
    setFont(WindowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    // From the main screen's corner, which need not be the desktop's: a
    // projector set to the laptop's left takes the desktop's top left.
    const QScreen* main = QGuiApplication::primaryScreen();
    move((main != nullptr ? main->geometry().topLeft() : QPoint()) + QPoint(7, 5));
    resize(DesignedClient);

    SpeedButton3 = MakeSpeedButton(this, QStringLiteral("Start"), {8, 8, 50, 21}, 1);
    SpeedButton4 = MakeSpeedButton(this, QStringLiteral("Wyczyść"), {72, 8, 50, 21}, 1);

    PlotChart1 = new TPlotChart(this);
    PlotChart1->setGeometry(DesignedChart);
    PlotChart1->SetWindColor(face.color(QPalette::Button).rgba());

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setTitle(QStringLiteral(" Obserwator "));
    RadioGroup1->setGeometry(644, 32, 129, 89);
    RadioGroup1->SetItems({QStringLiteral("w układzie Oxy"), QStringLiteral("w układzie O'x'y'")});
    RadioGroup1->SetItemIndex(0);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(644, 128, 129, 385);

    CheckBox1 = MakeCheckBox(Panel1, QStringLiteral("ruchomy punkt"), {8, 88, 97, 17});
    GroupBox1 = MakeGroupBox(Panel1, QStringLiteral(" Punkt początkowy "), {4, 120, 121, 105});
    Label1 = MakeLabel(GroupBox1, QStringLiteral("Xo"), {8, 27, 13, 13});
    Label2 = MakeLabel(GroupBox1, QStringLiteral("Yo"), {8, 59, 13, 13});
    NumEdit1 =
        MakeParameterField(GroupBox1, {32, 24, 50, 21}, itFixPoint, 2, QStringLiteral("5.00"));
    NumEdit2 =
        MakeParameterField(GroupBox1, {32, 56, 50, 21}, itDynamic, 2, QStringLiteral("0.00"));

    GroupBox2 = MakeGroupBox(Panel1, QStringLiteral(" Prędkość "), {4, 232, 121, 129});
    SpeedButton1 = MakeSpeedButton(GroupBox2, QString(), {88, 56, 10, 10}, 0);
    SpeedButton2 = MakeSpeedButton(GroupBox2, QString(), {88, 96, 10, 10}, 0);
    Label3 = MakeLabel(GroupBox2, QStringLiteral("Vx"), {8, 27, 12, 13});
    Label4 = MakeLabel(GroupBox2, QStringLiteral("Vy"), {8, 59, 12, 13});
    Label5 = MakeLabel(GroupBox2, QStringLiteral("ω"), {8, 96, 9, 16});
    QFont omegaFont = font();
    omegaFont.setPixelSize(13);
    Label5->setFont(omegaFont);
    FitCaption(Label5, {8, 96, 9, 16});
    NumEdit3 =
        MakeParameterField(GroupBox2, {32, 24, 50, 21}, itFixPoint, 2, QStringLiteral("0.00"));
    NumEdit4 =
        MakeParameterField(GroupBox2, {32, 56, 50, 21}, itFixPoint, 2, QStringLiteral("2.00"));
    NumEdit5 =
        MakeParameterField(GroupBox2, {32, 96, 50, 21}, itFixPoint, 3, QStringLiteral("0.40"));

    CheckBox2 = MakeCheckBox(Panel1, QStringLiteral("(0,0) w środku"), {8, 32, 97, 17});

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(100);

    // The small buttons have no caption; say what they do.
    SpeedButton1->setToolTip(QStringLiteral("Vy = ω·Xo"));
    SpeedButton1->setAccessibleName(QStringLiteral("Vy = ω·Xo"));
    SpeedButton2->setToolTip(QStringLiteral("ω = Vy / Xo"));
    SpeedButton2->setAccessibleName(QStringLiteral("ω = Vy / Xo"));

    NameForScreenReaders();
    QWidget::setTabOrder(RadioGroup1->Button(0), RadioGroup1->Button(1));
    QWidget::setTabOrder(RadioGroup1->Button(1), CheckBox1);
    QWidget::setTabOrder(CheckBox1, NumEdit1);
    QWidget::setTabOrder(NumEdit1, NumEdit2);
    QWidget::setTabOrder(NumEdit2, NumEdit3);
    QWidget::setTabOrder(NumEdit3, NumEdit4);
    QWidget::setTabOrder(NumEdit4, NumEdit5);
    QWidget::setTabOrder(NumEdit5, CheckBox2);
}

void TForm1::NameForScreenReaders() {
    // Fields take their names from their labels; boxes from their captions,
    // without the spaces that pad the frame.
    const std::pair<QLabel*, TNumEdit*> labelled[] = {{Label1, NumEdit1},
                                                      {Label2, NumEdit2},
                                                      {Label3, NumEdit3},
                                                      {Label4, NumEdit4},
                                                      {Label5, NumEdit5}};
    for (auto [label, field] : labelled) {
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }
    // The cast gives the list a single element type, without which the loop would not compile.
    // Trimming makes " Obserwator " read as "Obserwator".
    for (QGroupBox* box : {static_cast<QGroupBox*>(RadioGroup1), GroupBox1, GroupBox2})
        box->setAccessibleName(box->title().trimmed());
    Panel1->setAccessibleName(QStringLiteral("Widok i parametry"));
    PlotChart1->setAccessibleName(QStringLiteral("Wykres"));
}

void TForm1::WireHandlers() {
    // A handler may reset the time or change the view under a resting
    // pointer; the chart's description follows with the reset itself.
    const auto wire = [this](auto* control, auto signal, void (TForm1::*handler)(QObject*)) {
        // The control is captured by value and handed on as the handler's Sender. The readout is
        // refreshed after the handler, so it shows the state the handler left.
        connect(control, signal, this, [this, control, handler] {
            application_.Run([&] { (this->*handler)(control); });
            ShowReadout();
        });
    };
    wire(SpeedButton1, &TSpeedButton::clicked, &TForm1::SpeedButton1Click);
    wire(SpeedButton2, &TSpeedButton::clicked, &TForm1::SpeedButton2Click);
    wire(SpeedButton3, &TSpeedButton::clicked, &TForm1::SpeedButton3Click);
    wire(SpeedButton4, &TSpeedButton::clicked, &TForm1::SpeedButton4Click);
    wire(RadioGroup1, &TRadioGroup::OnClick, &TForm1::RadioGroup1Click);
    // QCheckBox emits clicked for a click, click() included, but not for setChecked. Code that
    // sets a box itself has to see to the reset as well.
    wire(CheckBox1, &QCheckBox::clicked, &TForm1::CheckBox1Click);
    wire(CheckBox2, &QCheckBox::clicked, &TForm1::CheckBox2Click);
    // No readout call is needed here: a step announces itself through RunModel::Stepped, which
    // FollowModel ties to the readout.
    connect(Timer1, &TTimer::OnTimer, this, [this] { application_.Run([this] { TimerEvent(); }); });
    connect(PlotChart1, &TPlotChart::PointerMoved, this, &TForm1::ShowReadout);
    // Every window's F5 and F6, and the show window's Space, are this
    // window's buttons.
    connect(time_, &TimeControl::StartStopRequested, SpeedButton3, &TSpeedButton::click);
    connect(time_, &TimeControl::ClearRequested, SpeedButton4, &TSpeedButton::click);
}

void TForm1::FollowModel() {
    // The arrows and the chart's description go with the run, the readout's
    // time too; whoever reset or moved the run redraws the chart.
    const auto showInstant = [this] {
        view_->ShowArrows();
        ShowReadout();
    };
    connect(model_, &RunModel::WasReset, this, showInstant);
    connect(model_, &RunModel::Stepped, this, showInstant);
    // A new choice of vectors or marks, a cover, a prediction, kept runs,
    // the ink, the range or the target shows at once; the run goes on as it is.
    const auto follow = [this](auto changed, void (RunView::*show)()) {
        connect(model_, changed, this, [this, show] {
            ((*view_).*show)();
            PlotChart1->Redraw();
        });
    };
    follow(&RunModel::VectorsChanged, &RunView::ShowArrows);
    follow(&RunModel::MarksChanged, &RunView::ShowArrows);
    follow(&RunModel::CoverChanged, &RunView::ShowCover);
    follow(&RunModel::PredictionChanged, &RunView::ShowCover);
    follow(&RunModel::KeptChanged, &RunView::ShowKept);
    follow(&RunModel::InkChanged, &RunView::ShowInk);
    follow(&RunModel::RangeChanged, &RunView::ShowRange);
    follow(&RunModel::TargetChanged, &RunView::ShowTarget);
    follow(&RunModel::PickingChanged, &RunView::ShowTarget);
    // The time's decimals follow the tempo.
    connect(model_, &RunModel::TempoChanged, this, [this] {
        view_->Describe();
        ShowReadout();
    });
}

void TForm1::KeepFocusOffFields() {
    // Qt passes the focus on when the focused widget is disabled, and NumEdit1 follows CheckBox1
    // in the tab order. The chosen radio button takes the focus instead, so this must run before
    // the boxes are disabled.
    QWidget* focused = focusWidget();
    if (focused == CheckBox1 || focused == CheckBox2)
        RadioGroup1->Button(RadioGroup1->ItemIndex())->setFocus(Qt::OtherFocusReason);
}

void TForm1::AddKeyboardShortcuts() {
    // The speed buttons never take the focus: F5 and F6 click them, and F7
    // and F8 step, from anywhere in the window.
    addActions(time_->Actions());
    SpeedButton3->setToolTip(QStringLiteral("Start/Stop (F5)"));
    SpeedButton4->setToolTip(QStringLiteral("Wyczyść (F6)"));
    // A numeric field with the focus takes Ctrl+C for its own text first.
    new QShortcut(QKeySequence::Copy, this, [this] { PlotChart1->CopyToClipboard(); });
    // And the Menu key, or Shift+F10, for its own menu.
    new ChartMenuKey(*this, {PlotChart1});
}

void TForm1::ShowReadout() {
    const auto pointer = PlotChart1->Pointer();
    if (pointer && isActiveWindow()) {
        QToolTip::showText(PlotChart1->mapToGlobal(pointer->pixel),
                           ReadoutText(pointer->x, pointer->y, model_->State().time,
                                       CurrentObserver(), model_->TimeGrain()),
                           PlotChart1);
        readoutShown_ = true;
    } else if (readoutShown_) {
        QToolTip::hideText();
        readoutShown_ = false;
    }
}

void TForm1::TimerEvent() {
    // A step that fails would fail again on every later tick, one error box
    // over the last ten times a second; stop the run before the box shows.
    try {
        Timer1Timer(Timer1);
    } catch (...) {
        Timer1->SetEnabled(false);
        model_->PublishRunning(false);
        // Passed on to application_.Run, which WireHandlers puts around this call.
        throw;
    }
}

// Build puts the scene on the chart and is called only here; later resets use Reset. It must
// precede PublishReset, whose followers draw arrows on that scene.
void TForm1::FormCreate(QObject*) {
    GroupBox1->setVisible(CheckBox1->isChecked());
    GroupBox2->setVisible(CheckBox1->isChecked());
    const RunState run = ReadRun();
    view_->Build(run);
    model_->PublishReset(run);
    PlotChart1->Redraw();
}

RunState TForm1::ReadRun() const {
    // Members not set below, the time among them, keep RunState's own defaults. The five values
    // are positional: Xo, Yo, Vx, Vy, ω. They are read even while the boxes that hold them are
    // hidden.
    RunState run;
    run.motion = {NumEdit1->NumericValue(), NumEdit2->NumericValue(), NumEdit3->NumericValue(),
                  NumEdit4->NumericValue(), NumEdit5->NumericValue()};
    run.observer = CurrentObserver();
    run.centred = CheckBox2->isChecked();
    run.pointShown = CheckBox1->isChecked();
    // Dividing by 1000.0 keeps the fraction: 100 ms gives 0.1, where whole-number division would
    // give 0.
    run.stepSeconds = Timer1->Interval() / 1000.0;
    return run;
}

const RunState& TForm1::Snapshot() const {
    return model_->State();
}

const Scene& TForm1::SceneItems() const {
    return view_->Items();
}

Observer TForm1::CurrentObserver() const {
    // What the form shows now; Snapshot has the observer read at the last reset.
    return ObserverAt(RadioGroup1->ItemIndex());
}

ChartMenu* TForm1::ChartEntries() const {
    return aids_->Menu();
}

LessonMaterial* TForm1::Lesson() const {
    return aids_->Lesson();
}

ShowWindow* TForm1::OpenShowWindow() {
    return aids_->OpenShowWindow();
}

GraphsWindow* TForm1::OpenGraphsWindow() {
    return aids_->OpenGraphsWindow();
}

GraphsWindow* TForm1::OpenedGraphsWindow() const {
    return aids_->OpenedGraphsWindow();
}

ShowWindow* TForm1::OpenedShowWindow() const {
    return aids_->OpenedShowWindow();
}

void TForm1::Timer1Timer(QObject*) {
    // The step reaches the arrows through the model's signal during Tick, so one redraw afterwards
    // shows the whole new instant.
    time_->Tick();
    PlotChart1->Redraw();
}

void TForm1::SpeedButton3Click(QObject*) {
    KeepFocusOffFields();
    ShowRunRequest(*SpeedButton3, *CheckBox2, *CheckBox1);
    // The button's own state decides: down runs the timer, up stops it. The model is then told
    // what the timer really does.
    Timer1->SetEnabled(SpeedButton3->Down());
    model_->PublishRunning(Timer1->Enabled());
}

// The common reset, also called by the observer, the check boxes and DeriveInto. The timer stops
// before the fields are read, so no tick can move a run that is being replaced, and a failed read
// leaves the run stopped.
void TForm1::SpeedButton4Click(QObject*) {
    Timer1->SetEnabled(false);
    model_->PublishRunning(false);
    SpeedButton4->SetDown(false);
    ShowRunRequest(*SpeedButton3, *CheckBox2, *CheckBox1);
    const RunState run = ReadRun();
    // View and model get the same RunState, the view first, because the followers of the published
    // reset draw on it.
    view_->Reset(run);
    model_->PublishReset(run);
    PlotChart1->Redraw();
}

void TForm1::RadioGroup1Click(QObject*) {
    // The view takes the new observer and centring before the reset draws the run in it.
    view_->SetView(CurrentObserver(), CheckBox2->isChecked());
    SpeedButton4Click(nullptr);
    PlotChart1->Redraw();
}

void TForm1::CheckBox2Click(QObject*) {
    view_->SetView(CurrentObserver(), CheckBox2->isChecked());
    SpeedButton4Click(nullptr);
    PlotChart1->Redraw();
}

void TForm1::CheckBox1Click(QObject*) {
    GroupBox1->setVisible(CheckBox1->isChecked());
    GroupBox2->setVisible(CheckBox1->isChecked());
    view_->SetPointShown(CheckBox1->isChecked());
    SpeedButton4Click(nullptr);
    PlotChart1->Redraw();
}

void TForm1::SpeedButton1Click(QObject*) {
    const long double v =
        static_cast<long double>(NumEdit1->NumericValue()) * NumEdit5->NumericValue();
    DeriveInto(NumEdit4, v, QStringLiteral("Vy"));
}

void TForm1::SpeedButton2Click(QObject*) {
    const long double w = FloatChecks::Divide(NumEdit4->NumericValue(), NumEdit1->NumericValue());
    DeriveInto(NumEdit5, w, QStringLiteral("ω"));
}

void TForm1::DeriveInto(TNumEdit* field, long double value, const QString& name) {
    const QString text = DerivedFieldText(value, decimalSeparator_);
    // Beyond its range the field would keep its value without a word, and
    // the reset would run on as if the value had been taken.
    bool read = false;
    const double reads = text.toDouble(&read);
    if (!read || !(reads >= field->RangeLow() && reads <= field->RangeHigh()))
        throw Exception(QStringLiteral("Wyliczona wartość %1 nie mieści się w polu (najwyżej "
                                       "±1.7e308); pole zostaje bez zmian")
                            .arg(name));
    field->SetText(text);
    SpeedButton4Click(nullptr);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The chart is anchored left and bottom: it keeps its size and left edge
    // and its distance to the bottom edge.
    if (PlotChart1 == nullptr)
        return;
    // The gap is 513 - 513 - 1 = -1. At the designed height the chart's top is 513 + 1 - 474 = 40,
    // and in a window 613 high it is 140.
    const int bottomGap = DesignedClient.height() - DesignedChart.bottom() - 1;
    PlotChart1->move(DesignedChart.left(), height() - bottomGap - DesignedChart.height());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program, an error box open over it
    // included, and an animation being saved is given up, leaving no file.
    application_.CloseErrorBoxes();
    aids_->Animation()->Cancel();
    aids_->CloseShowWindow();
    QWidget::closeEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // DeriveInto writes with this separator, so later derived values follow the new locale; text
    // already in the fields is not rewritten here.
    if (event->type() == QEvent::LocaleChange)
        decimalSeparator_ = locale().decimalPoint();
}
