#pragma once

#include <QAbstractButton>

// A flat button that never takes the focus. With a GroupIndex other than 0 it
// latches: a click released over it toggles Down before `clicked` is emitted,
// and going down releases the other down button of its group (same parent,
// same GroupIndex) without emitting anything for it. With GroupIndex 0 it is a
// plain push button.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

    bool Down() const { return isChecked(); }
    // Changes state and look only; no click handler runs.
    void SetDown(bool down);

    QSize sizeHint() const override;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ReleaseOthersInGroup();

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};
