#include "LessonMaterial.h"

#include "DerivedValueText.h"
#include "PathTable.h"
#include "Presets.h"
#include "TApplication.h"
#include "TForm1.h"
#include "TNumEdit.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRadioButton>

#include <cmath>

LessonMaterial::LessonMaterial(TForm1& form, TApplication& application)
    : QObject(&form), form_(form), application_(application) {}

void LessonMaterial::CopyData() {
    const TForm1::State state = form_.Snapshot();
    const double interval = form_.Timer1->Interval() / 1000.0;
    // The time counts whole steps; rounding takes off what adding up 0.1
    // leaves over.
    const double steps = std::nearbyint(state.Time / interval);
    const auto rows = std::isfinite(steps) ? static_cast<std::int64_t>(steps) : 0;
    QGuiApplication::clipboard()->setText(
        PathTable::Text({state.X0, state.Y0, state.Vx, state.Vy, state.Omega}, rows, interval,
                        form_.DecimalSeparator()));
}

MotionSetup LessonMaterial::Present() const {
    MotionSetup setup;
    setup.x0 = form_.NumEdit1->NumericValue();
    setup.y0 = form_.NumEdit2->NumericValue();
    setup.vx = form_.NumEdit3->NumericValue();
    setup.vy = form_.NumEdit4->NumericValue();
    setup.omega = form_.NumEdit5->NumericValue();
    setup.observer = form_.RadioGroup1->ItemIndex() == 1 ? Observer::Rotating : Observer::Inertial;
    setup.centred = form_.CheckBox2->isChecked();
    setup.movingPoint = form_.CheckBox1->isChecked();
    return setup;
}

void LessonMaterial::CopySetup() {
    QGuiApplication::clipboard()->setText(SetupText::Format(Present()));
}

void LessonMaterial::PasteSetup() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString text = data != nullptr && data->hasText() ? data->text() : QString();
    const SetupReading reading = SetupText::Parse(text, Present());
    if (!reading.Ok()) {
        application_.ShowMessage(reading.error);
        return;
    }
    Apply(reading.setup);
}

void LessonMaterial::Apply(const MotionSetup& setup) {
    const std::pair<TNumEdit*, QString> fields[] = {
        {form_.NumEdit1, SetupText::FieldText(setup.x0, true)},
        {form_.NumEdit2, SetupText::FieldText(setup.y0, false)},
        {form_.NumEdit3, SetupText::FieldText(setup.vx, true)},
        {form_.NumEdit4, SetupText::FieldText(setup.vy, true)},
        {form_.NumEdit5, SetupText::FieldText(setup.omega, true)},
    };
    for (const auto& [field, text] : fields)
        field->SetText(text);
    ClickClear();
    // Stopped now, so the check boxes take clicks; each change resets the
    // scene again, as it would for a user.
    const int observer = setup.observer == Observer::Rotating ? 1 : 0;
    if (form_.RadioGroup1->ItemIndex() != observer)
        form_.RadioGroup1->Button(observer)->click();
    if (form_.CheckBox2->isChecked() != setup.centred)
        form_.CheckBox2->click();
    if (form_.CheckBox1->isChecked() != setup.movingPoint)
        form_.CheckBox1->click();
}

void LessonMaterial::ApplyPreset(int index) {
    const auto presets = Presets::All();
    if (index < 0 || index >= static_cast<int>(presets.size()))
        return;
    const Preset& preset = presets[static_cast<std::size_t>(index)];
    const QString separator = form_.DecimalSeparator();
    const std::pair<TNumEdit*, double> fields[] = {
        {form_.NumEdit1, preset.x0}, {form_.NumEdit2, preset.y0},    {form_.NumEdit3, preset.vx},
        {form_.NumEdit4, preset.vy}, {form_.NumEdit5, preset.omega},
    };
    for (const auto& [field, value] : fields)
        field->SetText(DerivedFieldText(value, separator));
    ClickClear();
    // An example is a whole case: the point with its trace, and a view in
    // which the whole curve fits. The observer stays the class's choice.
    if (!form_.CheckBox2->isChecked())
        form_.CheckBox2->click();
    if (!form_.CheckBox1->isChecked())
        form_.CheckBox1->click();
}

void LessonMaterial::ClickClear() {
    form_.SpeedButton4->click();
}
