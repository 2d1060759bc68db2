#pragma once

#include "RunModel.h"
#include "TForm1.h"
#include "TNumEdit.h"
#include "TSpeedButton.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// A value as a teacher types it into a parameter field: the fields take a
// point and no exponent, so "1e300" is typed as a one, three hundred zeros
// and ".0".
inline QString TypedValue(const char* value) {
    QString text = QString::fromLatin1(value);
    if (const qsizetype e = text.indexOf(u'e'); e >= 0)
        text = text.left(e) + QString(text.mid(e + 1).toInt(), u'0');
    return text.contains(u'.') ? text : text + QStringLiteral(".0");
}

// The five fields typed in and read by Wyczyść; the run then has them.
inline void EnterMotion(TForm1& form, const char* x0, const char* y0, const char* vx,
                        const char* vy, const char* omega) {
    form.NumEdit1->SetText(TypedValue(x0));
    form.NumEdit2->SetText(TypedValue(y0));
    form.NumEdit3->SetText(TypedValue(vx));
    form.NumEdit4->SetText(TypedValue(vy));
    form.NumEdit5->SetText(TypedValue(omega));
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    const MotionParameters& motion = form.Model()->State().motion;
    ASSERT_EQ(motion.x0, TypedValue(x0).toDouble());
    ASSERT_EQ(motion.y0, TypedValue(y0).toDouble());
    ASSERT_EQ(motion.vx, TypedValue(vx).toDouble());
    ASSERT_EQ(motion.vy, TypedValue(vy).toDouble());
    ASSERT_EQ(motion.omega, TypedValue(omega).toDouble());
}
