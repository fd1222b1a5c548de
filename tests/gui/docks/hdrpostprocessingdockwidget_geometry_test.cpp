// The geometry buttons of the operator pages: copy in one entry and paste into another
// through the dock's clipboard, gradient presets, delete after the question, and the
// geometry painter reached through the dock's host.
#include <QPushButton>
#include <QtTest>

#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdrpositionpicker.h"
#include "model/postprocessing.h"
#include "test_registry.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Fake dock host: it records the titles of the questions asked, gives `answer` to each one,
// returns `preset` as the chosen gradient and counts the painter's runs in `painted`.
struct SGeometryHost : IPostProcessingDockHost {
    bool questions = true;
    bool answer = true;
    QStringList asked;
    // The value -1 stands for the chooser closed without a choice, as
    // gradientPresetOnAnEmptyPicker uses it.
    int preset = -1;
    bool preview = true;
    int painted = 0;
    bool SecurityQuestions() const override { return questions; }
    bool Ask(QWidget*, const QString& title, const QString&) override
    {
        asked << title;
        return answer;
    }
    int ChooseGradientPreset() override { return preset; }
    bool PreviewMode() const override { return preview; }
    void TogglePreviewMode() override { preview = !preview; }
    bool EditGeometry(HDRPositionPicker* picker, const QString&) override
    {
        // The painter draws one negative shape and reports it.
        ++painted;
        // The last argument selects set 1, which editThroughThePainter reads back from the chain
        // entry as {2, 0.3, 0.3, 0.1, 0.5, 1, 0.25, 0.25}.
        picker->SetGeometry(2, 0.3f, 0.3f, 0.1f, 0.5f, 1, 0.25f, 0.25f, 1);
        picker->ForceValueUpdate();
        return true;
    }
};

struct SGeometry {
    SGeometryHost host;
    // The host pointer makes the dock send its questions, gradient choice, preview switch and
    // painter through SGeometryHost.
    Dock dock{QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host};
    CPostProcessing preset;
    SGeometry()
    {
        // The preset is set before the two entries are added, so that they land in its chain as
        // row 0 (vignette) and row 1 (sharpen).
        dock.SetCurrentPostProcessing(&preset);
        add("RZ_calcPixelVignette");
        add("RZ_calcPixelSharpen");
    }
    void add(const char* kernel)
    {
        dock.addNewOperator(dock.FindOperatorListItem(OperatorEffectId(QLatin1String(kernel))));
    }
    const Dock::SParameterSet& page(int row)
    {
        return dock.ParameterSet(dock.FindOperatorListItemIdxByRow(unsigned(row)));
    }
    HDRPositionPicker* picker(int row) { return page(row).geometries[0]; }
    // The entry's stored geometry set.
    QVector<float> stored(int row, int set) const
    {
        // The geometry sets live in the entry's last parameter, eight floats per set: set 3 is
        // pfValues[24..31].
        const SOperator& e = preset.Chain()[row];
        const SParameter& g = e.parameters.last();
        return QVector<float>(g.pfValues + 8 * set, g.pfValues + 8 * set + 8);
    }
    QVector<float> shown(int row, int set)
    {
        QVector<float> v(8);
        // Reads the picker rather than the entry, so a test can check both sides after a change.
        picker(row)->GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], unsigned(set));
        return v;
    }
    void select(int row) { dock.selectOperator(row); }
    // Draws kShape as geometry set `set` of the row's picker and reports it.
    void draw(int row, unsigned set);
    // Checks the paste buttons of every page, not only the selected one, because a copy enables
    // them all.
    bool anyPasteEnabled()
    {
        for (int p = 0; p < dock.PageCount(); ++p)
            for (QPushButton* b : dock.ParameterSet(p).geometryPaste)
                if (b->isEnabled())
                    return true;
        return false;
    }
};

const QVector<float> kShape = {1, 0.5f, 0.4f, 0.2f, 0.6f, 0.9f, 0.3f, 0.7f};

void SGeometry::draw(int row, unsigned set)
{
    picker(row)->SetGeometry(kShape[0], kShape[1], kShape[2], kShape[3], kShape[4], kShape[5],
                             kShape[6], kShape[7], set);
    // The signal makes the dock write the picker's values into the entry; without it stored()
    // would still read zeros.
    emit picker(row)->valueUpdated();
}

}  // namespace

class PPGeometryButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void copyInOneEntryPasteIntoAnother()
    {
        SGeometry g;
        g.select(0);
        g.draw(0, 3);
        QCOMPARE(g.stored(0, 3), kShape);
        // Nothing has been copied yet, so no page offers paste.
        QVERIFY(!g.anyPasteEnabled());
        g.page(0).geometryCopy[0]->click();
        for (int p = 0; p < g.dock.PageCount(); ++p)
            QVERIFY(g.dock.ParameterSet(p).geometryPaste[0]->isEnabled());
        // The clipboard uses the same eight-float layout, so set 3 sits at offsets 24 to 31.
        QCOMPARE(QVector<float>(g.dock.GeometryClipboard() + 24, g.dock.GeometryClipboard() + 32), kShape);

        g.select(1);
        // With "no" the paste still asks once but leaves row 1's set 3 at zeros.
        g.host.answer = false;
        g.page(1).geometryPaste[0]->click();
        QCOMPARE(g.host.asked, QStringList({"Geometrien einfügen"}));
        QCOMPARE(g.stored(1, 3), QVector<float>(8, 0.0f));
        g.host.answer = true;
        g.page(1).geometryPaste[0]->click();
        QCOMPARE(g.stored(1, 3), kShape);
        // The list icon of an entry that now holds a geometry gets the "+selective" name; deleting
        // the sets brings back "Layer_00_normal".
        QCOMPARE(g.dock.ChainList()->item(1)->data(Qt::DecorationRole).value<QIcon>().name(),
                 QStringLiteral("Layer_00_normal+selective"));
    }

    void gradientPresetOnAnEmptyPicker()
    {
        SGeometry g;
        g.select(0);
        // Preset 36 is applied to a picker whose sets are all zero, so nothing is copied to the
        // clipboard and paste stays disabled.
        g.host.preset = 36;
        g.page(0).geometryGradient[0]->click();
        QCOMPARE(g.shown(0, 0), QVector<float>({2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}));
        QCOMPARE(g.stored(0, 0), QVector<float>({2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}));
        QCOMPARE(g.stored(0, 1), QVector<float>(8, 0.0f));
        QVERIFY(!g.anyPasteEnabled());
        for (int i = 0; i < 256; ++i)
            QCOMPARE(g.dock.GeometryClipboard()[i], 0.0f);

        // Over existing sets the sets go to the clipboard first.
        g.host.preset = 0;
        // Set 0 now holds preset 36, so the click first copies it to the clipboard: clipboard[0]
        // becomes 2, the first value of that set.
        g.page(0).geometryGradient[0]->click();
        QVERIFY(g.anyPasteEnabled());
        QCOMPARE(g.dock.GeometryClipboard()[0], 2.0f);
        QCOMPARE(g.stored(0, 0), QVector<float>({1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0}));

        // Closed without a choice: no set changes.
        g.host.preset = -1;
        g.page(0).geometryGradient[0]->click();
        QCOMPARE(g.stored(0, 0), QVector<float>({1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0}));
    }

    void presetTableSpotChecks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QVector<float>>("set");
        QTest::newRow("7") << 7 << QVector<float>({1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 1});
        QTest::newRow("22") << 22 << QVector<float>({1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 0});
        QTest::newRow("44") << 44 << QVector<float>({2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f});
        QTest::newRow("55") << 55 << QVector<float>({2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f});
    }
    void presetTableSpotChecks()
    {
        QFETCH(int, index);
        QFETCH(QVector<float>, set);
        // Each row of s_GradientPresets is one set of eight floats, in the same order as the
        // stored sets.
        QCOMPARE(QVector<float>(Dock::s_GradientPresets[index], Dock::s_GradientPresets[index] + 8), set);
    }

    void deleteOnlyAfterYes()
    {
        SGeometry g;
        g.select(0);
        g.draw(0, 0);
        g.host.answer = false;
        g.page(0).geometryDelete[0]->click();
        QCOMPARE(g.host.asked, QStringList({QString::fromUtf8("Alle Geometrien löschen")}));
        QCOMPARE(g.stored(0, 0), kShape);
        g.host.answer = true;
        g.page(0).geometryDelete[0]->click();
        QCOMPARE(g.stored(0, 0), QVector<float>(8, 0.0f));
        QCOMPARE(g.dock.ChainList()->item(0)->data(Qt::DecorationRole).value<QIcon>().name(),
                 QStringLiteral("Layer_00_normal"));
    }

    void editThroughThePainter()
    {
        SGeometry g;
        g.select(1);
        // The preview starts off; the dock switches it on for the painter and back off afterwards.
        g.host.preview = false;
        g.page(1).geometryEdit[0]->click();
        QCOMPARE(g.host.painted, 1);
        QVERIFY(!g.host.preview);  // switched on for the painter, back off afterwards
        QCOMPARE(g.stored(1, 1), QVector<float>({2, 0.3f, 0.3f, 0.1f, 0.5f, 1, 0.25f, 0.25f}));
        // A button of another page is not this row's: nothing happens.
        g.page(0).geometryEdit[0]->click();
        QCOMPARE(g.host.painted, 1);
    }
};

NEVKO_REGISTER_QTEST(PPGeometryButtonsTest)

#include "hdrpostprocessingdockwidget_geometry_test.moc"
