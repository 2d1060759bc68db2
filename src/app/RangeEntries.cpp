/*
 * Ties a submenu of view ranges to the run model both ways: a chosen entry sets the model's range,
 * and the model's signal checks the matching entry, which reports nothing back, so the two never
 * loop.
 */
#include "RangeEntries.h"

#include "RadioSubmenu.h"
#include "RunModel.h"

#include <QAction>
#include <QMenu>

RadioSubmenu* AddRangeEntries(QMenu& menu, RunModel& model, const QWidget& chart) {
    const RadioSubmenu::Entry entries[] = {
        {QStringLiteral("Jak zaprojektowano"), ViewRange::Designed},
        {QStringLiteral("±20"), ViewRange::Twenty},
        {QStringLiteral("±50"), ViewRange::Fifty},
        {QStringLiteral("±100"), ViewRange::Hundred},
        {QStringLiteral("Dopasuj do toru"), ViewRange::Fit},
    };
    auto* ranges = new RadioSubmenu(menu, QStringLiteral("Zakres wykresu"), chart, entries);
    ranges->Menu()->menuAction()->setToolTip(
        QStringLiteral("Jak daleko od początku układu sięgają oba wykresy. Poza zakresem "
                       "„Jak zaprojektowano” początek układu jest w środku; „Dopasuj do toru” "
                       "bierze najmniejszy z zakresów ±10, 20, 50, 100, 200… mieszczący cały "
                       "tor i powiększa go, gdy punkt odchodzi dalej."));
    // The model is the connection's context because the lambda holds it by reference: the
    // connection ends when the model goes.
    QObject::connect(ranges, &RadioSubmenu::Chosen, &model, [&model](const QVariant& range) {
        model.SetRange(static_cast<ViewRange::Choice>(range.toInt()));
    });
    // Chosen in another window's menu: shown here.
    QObject::connect(&model, &RunModel::RangeChanged, ranges,
                     [ranges, &model] { ranges->Show(model.Range()); });
    // The signal tells only of later changes; without this a new menu would open with no entry
    // checked.
    ranges->Show(model.Range());
    return ranges;
}
