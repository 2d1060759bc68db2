#include "LessonMaterial.h"

#include "DerivedValueText.h"
#include "PathTable.h"
#include "Presets.h"
#include "RunModel.h"
#include "TApplication.h"
#include "TNumEdit.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRadioButton>

LessonMaterial::LessonMaterial(RunModel& model, const SetupControls& controls,
                               TApplication& application, QObject* parent)
    : QObject(parent), model_(model), controls_(controls), application_(application) {}

QString LessonMaterial::DecimalSeparator() const {
    return controls_.window->locale().decimalPoint();
}

void LessonMaterial::CopyData() {
    // The run as it was reset, not the fields as they may have been typed since.
    const RunState& run = model_.State();
    QGuiApplication::clipboard()->setText(
        PathTable::Text(run.motion, run.StepsTaken(), run.stepSeconds, DecimalSeparator()));
}

MotionSetup LessonMaterial::Present() const {
    const auto& f = controls_.fields;
    MotionSetup setup;
    setup.motion = {f[0]->NumericValue(), f[1]->NumericValue(), f[2]->NumericValue(),
                    f[3]->NumericValue(), f[4]->NumericValue()};
    setup.observer = ObserverAt(controls_.observer->ItemIndex());
    setup.centred = controls_.centred->isChecked();
    setup.movingPoint = controls_.movingPoint->isChecked();
    setup.target = model_.Game().Target();
    return setup;
}

void LessonMaterial::CopySetup() {
    QGuiApplication::clipboard()->setText(SetupText::Format(Present()));
}

void LessonMaterial::PasteSetup() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString text = data != nullptr && data->hasText() ? data->text() : QString();
    const SetupReading reading = SetupText::Parse(text, Present(), SetupText::Reading::ForFields);
    if (!reading.Ok()) {
        application_.ShowMessage(reading.error);
        return;
    }
    Apply(reading.setup);
}

void LessonMaterial::WriteFields(const std::array<QString, 5>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        controls_.fields[i]->SetText(texts[i]);
}

void LessonMaterial::Apply(const MotionSetup& setup) {
    const MotionParameters& m = setup.motion;
    // Yo alone reads an exponent.
    WriteFields({SetupText::FieldText(m.x0, true), SetupText::FieldText(m.y0, false),
                 SetupText::FieldText(m.vx, true), SetupText::FieldText(m.vy, true),
                 SetupText::FieldText(m.omega, true)});
    ClickClear();
    // Stopped now, so the check boxes take clicks; each change resets the
    // scene again, as it would for a user.
    const int observer = ItemIndexOf(setup.observer);
    if (controls_.observer->ItemIndex() != observer)
        controls_.observer->Button(observer)->click();
    if (controls_.centred->isChecked() != setup.centred)
        controls_.centred->click();
    if (controls_.movingPoint->isChecked() != setup.movingPoint)
        controls_.movingPoint->click();
    // Aimed last: the resets above are not attempts at it.
    model_.SetTarget(setup.target);
}

void LessonMaterial::ApplyPreset(int index) {
    const auto presets = Presets::All();
    if (index < 0 || index >= static_cast<int>(presets.size()))
        return;
    const Preset& preset = presets[static_cast<std::size_t>(index)];
    const MotionParameters& m = preset.motion;
    const QString separator = DecimalSeparator();
    WriteFields({DerivedFieldText(m.x0, separator), DerivedFieldText(m.y0, separator),
                 DerivedFieldText(m.vx, separator), DerivedFieldText(m.vy, separator),
                 DerivedFieldText(m.omega, separator)});
    ClickClear();
    // An example is a whole case: the point with its trace, and a view in
    // which the whole curve fits. The observer stays the class's choice.
    if (!controls_.centred->isChecked())
        controls_.centred->click();
    if (!controls_.movingPoint->isChecked())
        controls_.movingPoint->click();
    // A case without a game ends one: its start point is nobody's throw.
    // The hit radius stays the class's choice for the next game.
    CatchTarget noGame;
    noGame.radius = model_.Game().Target().radius;
    model_.SetTarget(preset.target.value_or(noGame));
}

void LessonMaterial::ClickClear() {
    controls_.clear->click();
}
