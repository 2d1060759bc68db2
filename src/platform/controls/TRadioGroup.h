#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <vector>

// A captioned box of radio buttons, one above the other, exactly one checked.
// OnClick comes when the user checks another item, by mouse or arrow keys,
// once ItemIndex already holds it; choosing the checked item again does nothing.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    int ItemIndex() const { return buttons_.checkedId(); }
    // For the design settings; emits nothing.
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;

signals:
    void OnClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();

    QButtonGroup buttons_;
    bool settingUp_ = false;
};
