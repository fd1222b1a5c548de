// The layer blend combo of the operator pages: 59 rows with separators between the groups,
// each mode found by its blend id (never by its row), appended after existing entries.
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "test_registry.h"

namespace {

// Blend id per row; -1 a separator.
const int kRowIds[59] = {0,  1,  2,  4,  -1, 45, 46, 47, -1, 3,  5,  6,  26, 27, 30,
                         -1, 7,  8,  10, 31, -1, 9,  12, 13, 18, 19, 20, -1, 14, 15,
                         16, 17, -1, 22, 23, 28, 29, 21, -1, 11, 24, 25, -1, 43, 32,
                         33, 34, 44, -1, 35, 36, -1, 37, 38, 39, -1, 40, 41, 42};

bool isSeparator(const QComboBox& combo, int row)
{
    return combo.itemData(row, Qt::AccessibleDescriptionRole).toString() ==
           QLatin1String("separator");
}

}  // namespace

class PPBlendModesTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsIdsAndSeparators()
    {
        GUI::CComboBox combo(nullptr, false);
        QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
        HDRPostProcessingDockWidget::FillLayerEffectComboBox(&combo);
        QCOMPARE(combo.count(), 59);
        QSet<int> ids;
        for (int row = 0; row < 59; ++row) {
            if (kRowIds[row] < 0) {
                QVERIFY2(isSeparator(combo, row), qPrintable(QString::number(row)));
                QCOMPARE(combo.itemData(row).toInt(), 0);
                continue;
            }
            QVERIFY(!isSeparator(combo, row));
            QCOMPARE(combo.itemData(row).toInt(), kRowIds[row]);
            QVERIFY(combo.itemIcon(row).isNull());
            QVERIFY(combo.itemText(row).startsWith(QLatin1String("Blendmode ")));
            ids.insert(kRowIds[row]);
        }
        QCOMPARE(ids.size(), 48);
        QCOMPARE(*std::min_element(ids.begin(), ids.end()), 0);
        QCOMPARE(*std::max_element(ids.begin(), ids.end()), 47);

        // The first entry is current, as with any combo that gets its first entry.
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(combo.currentText(), QString::fromUtf8("Blendmode Normal"));
        QCOMPARE(combo.itemText(10), QString::fromUtf8("Blendmode Länge"));
        QCOMPARE(combo.itemText(58), QString::fromUtf8("Blendmode kein Blaukanal"));
        QCOMPARE(changed.count(), 1);
    }

    void valuesFollowTheIdNotTheRow()
    {
        GUI::CComboBox combo(nullptr, false);
        HDRPostProcessingDockWidget::FillLayerEffectComboBox(&combo);
        combo.setCurrentIndex(5);
        QCOMPARE(combo.currentData().toInt(), 45);
        combo.SetCurrentIndexByData(3, true);
        QCOMPARE(combo.currentIndex(), 9);
        QCOMPARE(combo.currentText(), QString::fromUtf8("Blendmode Multiplizieren"));
        // A search for id 0 meets "Normal" before any separator (which also reads 0).
        QCOMPARE(combo.findData(0), 0);
    }

    void appendsAfterExistingEntriesAndTwice()
    {
        GUI::CComboBox combo(nullptr, false);
        combo.addItem(QStringLiteral("first"), 99);
        combo.setCurrentIndex(0);
        HDRPostProcessingDockWidget::FillLayerEffectComboBox(&combo);
        QCOMPARE(combo.count(), 60);
        QCOMPARE(combo.currentIndex(), 0);  // nothing selected by the fill
        QCOMPARE(combo.itemData(1).toInt(), 0);
        QCOMPARE(combo.itemData(6).toInt(), 45);

        HDRPostProcessingDockWidget::FillLayerEffectComboBox(&combo);
        QCOMPARE(combo.count(), 119);
        QCOMPARE(combo.findData(45), 6);  // the first copy
        QCOMPARE(combo.itemData(59 + 6).toInt(), 45);

        HDRPostProcessingDockWidget::FillLayerEffectComboBox(nullptr);  // left alone
    }
};

NEVKO_REGISTER_QTEST(PPBlendModesTest)

#include "hdrpostprocessingdockwidget_blend_test.moc"
