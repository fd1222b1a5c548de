// The exposure list dock and its rows (offscreen): the rows of the real focus-ring series
// and of fake series at the 1000-image limit, switching images on and off, the weight
// colours by hand and automatically, selecting by thumbnail clicks, reordering, weight
// presets (rule, project key) and a screenshot of the dock.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/shared/exposurefixture.h"
#include "tests/shared/photoload.h"
#include "engine/RZ_calc.h"
#include "tests/gui/nulldockhost.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrexposuregroupbox.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrexposurelabel.h"
#include "gui/kit/hdrslider.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "tests/gui/guitestsupport.h"
#include "test_registry.h"

namespace {

// The main window as the dock and its rows see it: does what the main window's slots do
// to the series and the dock, and counts the calls.
struct FakeHost : NullDockHost {
    HDRExposureDockWidget* dock = nullptr;
    bool weightMapEditing = false;
    int fused = 0;
    QList<bool> weightColorCalls;
    int removeUnused = 0;
    QList<CExposure*> synthetic, deleted, shown;
    QList<QPair<CExposure*, float>> weights;
    QList<float> storedBefore;  // the exposure's stored weight when globalWeightChanged came

    void UpdateHDRForced(bool refresh) override
    {
        ++fused;
        if (refresh)
            dock->UpdateDisplay(g_pExposureSeries, false);
    }
    void weightColorSelected(bool startPainting) override { weightColorCalls << startPainting; }
    bool IsWeightMapEditingActive() const override { return weightMapEditing; }
    void RemoveUnusedImagesFromExposureSeries() override { ++removeUnused; }
    void ClearAllSelectedExposureDockStates() override { dock->ClearAllSelectedStates(g_pExposureSeries); }
    void activateExposure(CExposure* e, bool on) override
    {
        e->m_bActive = on;
        dock->UpdateDisplay(g_pExposureSeries, false);
    }
    void syntheticExposure(CExposure* e) override { synthetic << e; }
    void deleteExposure(CExposure* e) override { deleted << e; }
    void displayExposureColour(CExposure* e) override
    {
        shown << e;
        dock->UpdateDisplay(g_pExposureSeries, false);
    }
    void displayExposureWeightmap(CExposure* e) override { displayExposureColour(e); }
    void globalWeightChanged(CExposure* e, float w) override
    {
        storedBefore << e->m_fGlobalWeight;
        if (e->m_fGlobalWeight != -1.0f)
            dock->ResetPresetToIndex(0);
        e->m_fGlobalWeight = w;
        weights << qMakePair(e, w);
    }
    void synExposureValueChanged(CExposure*, float) override {}
};

// A series owned by the test that is the main series (g_pExposureSeries) while it lives.
struct Series {
    std::unique_ptr<CExposureSeries> series = std::make_unique<CExposureSeries>(true);
    CExposureSeries* operator->() const { return series.get(); }
    CExposureSeries* get() const { return series.get(); }
    CExposure* at(int i) const { return series->m_vecExposures[i]; }
};

// Appends n picture-less exposures named "img<i>.jpg", the master at `master`, with the
// active flags given (all active when empty).
void AddPlain(Series& s, int n, int master, const QList<bool>& active = {})
{
    for (int i = 0; i < n; ++i) {
        auto* e = new CExposure();
        e->m_strFileName = QStringLiteral("img%1.jpg").arg(i);
        e->m_bMaster = i == master;
        e->m_bActive = active.isEmpty() || active[i];
        s->AddExposure(e);
        if (e->m_bMaster)
            s->m_pMaster = e;
    }
}

// The focus-ring photographs at 320 pixels wide with their weight maps, the master at 2.
bool AddFocusRing(Series& s, const char* folder = "/focus-ring/", int count = 6)
{
    for (int i = 0; i < count; ++i) {
        std::vector<unsigned short> picture;
        int w = 0, h = 0;
        const std::string base = std::string(NEVKO_TESTDATA_DIR) + folder;
        QDir dir(QString::fromStdString(base));
        const QStringList files = dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        if (i >= files.size())
            return false;
        if (!photoload::LoadJpegRGB16(base + files[i].toStdString(), &picture, &w, &h,
                                      [](int fw, int fh, int* sw, int* sh) {
                                          *sw = 320;
                                          *sh = fh * 320 / fw;
                                          return true;
                                      }))
            return false;
        CExposure* e = exposurefixture::MakeExposure(picture, w, h, files[i]);
        if (!e)
            return false;
        // A weight map that grows from left to right, so the weight-map picture shows something.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                e->m_pWeightMap[(size_t)y * w + x] = (unsigned short)(x * 65535 / w);
                e->m_pPreviewWeightMap[(size_t)y * w + x] = (unsigned short)(x * 65535 / w);
            }
        e->m_bMaster = i == count / 2 - 1;
        s->AddExposure(e);
        if (e->m_bMaster)
            s->m_pMaster = e;
    }
    return true;
}

enum Look { kExposureRow, kAddRow, kHidden };

Look LookOf(HDRExposureGroupBox* row)
{
    if (row->isHidden())
        return kHidden;
    return row->Spacer()->isVisibleTo(row) ? kAddRow : kExposureRow;
}

QString ColorSheet(HDRExposureGroupBox* row)
{
    return row->ColorLabel()->styleSheet();
}

}  // namespace

class HDRExposureDockWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRExposureDockWidget> m_pDock;
    FakeHost m_Host;

    HDRExposureGroupBox* Row(int i) { return m_pDock->GetGroupboxPointerByIndex(i); }

private slots:
    void init()
    {
        m_pDock = std::make_unique<HDRExposureDockWidget>(QStringLiteral("Belichtungsreihe"));
        m_Host = FakeHost();
        m_Host.dock = m_pDock.get();
        m_pDock->SetHost(&m_Host);
    }
    void cleanup() { m_pDock.reset(); }

    // The real six photographs: rows 0 to 5 with the file names ("* " before the master),
    // row 6 the add row, the rest hidden; content height, up/down enabling and title.
    void realSeriesRows()
    {
        Series s;
        if (!AddFocusRing(s))
            QSKIP("The focus-ring photographs are not available");
        m_pDock->UpdateDisplay(s.get(), false);

        for (int i = 0; i < 6; ++i) {
            QCOMPARE(LookOf(Row(i)), kExposureRow);
            QCOMPARE(Row(i)->title(), (i == 2 ? QStringLiteral("* ") : QString()) + QStringLiteral("step%1.jpg").arg(i));
            QVERIFY(Row(i)->isChecked());
            QVERIFY(!Row(i)->ThumbnailLabel()->pixmap().isNull());
            QVERIFY(!Row(i)->WeightmapLabel()->pixmap().isNull());
            QCOMPARE(Row(i)->UpButton()->isEnabled(), i > 0);
            QCOMPARE(Row(i)->DownButton()->isEnabled(), i < 5);
            // Unselected: no master label, no delete button, no exposure-value slider.
            QVERIFY(!Row(i)->MasterLabel()->isVisibleTo(Row(i)));
            QVERIFY(!Row(i)->DeleteButton()->isVisibleTo(Row(i)));
            QVERIFY(!Row(i)->ExposureValueSlider()->isVisibleTo(Row(i)));
            QVERIFY(Row(i)->WeightSlider()->isVisibleTo(Row(i)));
        }
        QCOMPARE(LookOf(Row(6)), kAddRow);
        QCOMPARE(Row(6)->SyntheticCheckBox()->text(), QStringLiteral("Bildebene hinzufügen"));
        QVERIFY(!Row(6)->WeightSlider()->isVisibleTo(Row(6)));
        QCOMPARE(LookOf(Row(7)), kHidden);
        QCOMPARE(LookOf(Row(999)), kHidden);
        QCOMPARE(m_pDock->ShownRowCount(), 7);
        QCOMPARE(m_pDock->ContentWidget()->height(), (Row(0)->height() + 20) * 7);
        QVERIFY(Row(0)->height() > 60);
        QCOMPARE(m_pDock->windowTitle(), QStringLiteral("Bildsequenz mit 6 Bild(ern)"));

        // The thumbnails-only refresh renews pictures and leaves the looks alone.
        Row(0)->ThumbnailLabel()->clear();
        m_pDock->UpdateDisplay(s.get(), true);
        QVERIFY(!Row(0)->ThumbnailLabel()->pixmap().isNull());
        QCOMPARE(LookOf(Row(6)), kAddRow);

        // The add row reports a new synthetic layer with no exposure.
        Row(6)->SyntheticCheckBox()->click();
        QCOMPARE(m_Host.synthetic, QList<CExposure*>{nullptr});

        // An empty series: every row hidden, plain title.
        Series empty;
        m_pDock->UpdateDisplay(empty.get(), false);
        QCOMPARE(LookOf(Row(0)), kHidden);
        QCOMPARE(m_pDock->windowTitle(), QStringLiteral("Bildsequenz"));
    }

    // The add row follows the last image while a further image fits.
    void addRowAtTheLimit_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("shown");
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("998") << 998 << 999;
        QTest::newRow("999") << 999 << 999;
        QTest::newRow("1000") << 1000 << 1000;
    }
    void addRowAtTheLimit()
    {
        QFETCH(int, images);
        QFETCH(int, shown);
        Series s;
        AddPlain(s, images, 0);
        m_pDock->UpdateDisplay(s.get(), false);
        QCOMPARE(m_pDock->ShownRowCount(), shown);
        QCOMPARE(LookOf(Row(images - 1)), kExposureRow);
        if (images < 1000)
            QCOMPARE(LookOf(Row(images)), images <= 998 ? kAddRow : kHidden);
        int addRows = 0;
        for (int i = 0; i < HDRExposureDockWidget::kRows; ++i)
            addRows += LookOf(Row(i)) == kAddRow;
        QCOMPARE(addRows, images <= 998 ? 1 : 0);
        QVERIFY(!Row(images - 1)->DownButton()->isEnabled());
        QCOMPARE(m_pDock->windowTitle(), QStringLiteral("Bildsequenz mit %1 Bild(ern)").arg(images));

        // A smaller series afterwards turns the old add row back into a plain hidden row.
        Series small;
        AddPlain(small, 2, 0);
        m_pDock->UpdateDisplay(small.get(), false);
        QCOMPARE(LookOf(Row(2)), kAddRow);
        QCOMPARE(LookOf(Row(3)), kHidden);
        QCOMPARE(LookOf(Row(images - 1 > 3 ? images - 1 : 3)), kHidden);
        // The clicked add row's box is ticked; once the new image is there, the next row
        // is the add row with its box clear again.
        Row(2)->SyntheticCheckBox()->click();
        QVERIFY(Row(2)->SyntheticCheckBox()->isChecked());
        AddPlain(small, 1, -1);
        m_pDock->UpdateDisplay(small.get(), false);
        QCOMPARE(LookOf(Row(2)), kExposureRow);
        QCOMPARE(LookOf(Row(3)), kAddRow);
        QVERIFY(!Row(3)->SyntheticCheckBox()->isChecked());
    }

    // Every index 0..999 has its row (made on first use, hidden, in index order between the
    // buttons and the bottom space); other indexes have none.
    void indexLookups()
    {
        QCOMPARE(m_pDock->GetGroupboxPointerByIndex(-1), nullptr);
        QCOMPARE(m_pDock->GetGroupboxPointerByIndex(1000), nullptr);
        Series s;
        AddPlain(s, 3, 0);
        m_pDock->UpdateDisplay(s.get(), false);
        QVERIFY(m_pDock->GetGroupboxPointerByIndex(999));
        QCOMPARE(LookOf(Row(999)), kHidden);
        QCOMPARE(LookOf(Row(4)), kHidden);
        QCOMPARE(LookOf(Row(3)), kAddRow);
        QVBoxLayout* layout = m_pDock->ContentLayout();
        const int invert = layout->indexOf(m_pDock->InvertOrderButton());
        QVERIFY(invert < layout->indexOf(Row(0)));
        for (int i : {0, 3, 4, 998})
            QCOMPARE(layout->indexOf(Row(i + 1)), layout->indexOf(Row(i)) + 1);
        QCOMPARE(layout->indexOf(Row(999)), layout->count() - 2);  // the bottom space last
        QCOMPARE(Row(999)->width(), Row(0)->width());
        // A larger series afterwards reuses the rows that exist.
        HDRExposureGroupBox* row500 = Row(500);
        Series big;
        AddPlain(big, 600, 0);
        m_pDock->UpdateDisplay(big.get(), false);
        QCOMPARE(Row(500), row500);
        QCOMPARE(LookOf(row500), kExposureRow);
        QCOMPARE(LookOf(Row(600)), kAddRow);
        QCOMPARE(m_pDock->GetGroupboxIndexByPointer(Row(417)), 417);
        HDRExposureGroupBox stranger(nullptr);
        QCOMPARE(m_pDock->GetGroupboxIndexByPointer(&stranger), -1);
    }

    // Switching off works while another image stays active; the last one is switched on
    // again at once and the main window hears nothing.
    void lastActiveImageStaysOn()
    {
        Series s;
        AddPlain(s, 3, 0, {true, true, false});
        m_pDock->UpdateDisplay(s.get(), false);
        QSignalSpy spy0(Row(0), &HDRExposureGroupBox::activateExposure);
        QSignalSpy spy1(Row(1), &HDRExposureGroupBox::activateExposure);

        Row(0)->setChecked(false);
        Row(0)->activateClicked(false);
        QCOMPARE(spy0.count(), 1);
        QVERIFY(!s.at(0)->m_bActive);
        QVERIFY(!Row(0)->isChecked());
        QVERIFY(!Row(0)->DeleteButton()->isEnabled());

        Row(1)->setChecked(false);
        Row(1)->activateClicked(false);
        QCOMPARE(spy1.count(), 0);
        QVERIFY(Row(1)->isChecked());
        QVERIFY(s.at(1)->m_bActive);
    }

    // Four colour clicks: red, green, blue, then blue moves to the fourth row; a click on
    // a coloured row takes its colour. Each click tells the main window.
    void weightColoursByHand()
    {
        Series s;
        AddPlain(s, 5, 0);
        m_pDock->UpdateDisplay(s.get(), false);
        m_pDock->show();
        QSignalSpy spy(m_pDock.get(), &HDRExposureDockWidget::weightColorSelected);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(Row(i)->ColorLabel(), Qt::LeftButton);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(Row(0)->GetWeightColor(), EWeightColor::eRed);
        QCOMPARE(Row(1)->GetWeightColor(), EWeightColor::eGreen);
        QCOMPARE(Row(2)->GetWeightColor(), EWeightColor::eNone);
        QCOMPARE(Row(3)->GetWeightColor(), EWeightColor::eBlue);
        QCOMPARE(m_pDock->GetExposureByWeightColor(EWeightColor::eBlue), s.at(3));
        QVERIFY(ColorSheet(Row(1)).contains(QStringLiteral("rgb(0, 255, 0)")));
        QVERIFY(ColorSheet(Row(1)).contains(QStringLiteral("border-width: 1px")));
        QVERIFY(!ColorSheet(Row(2)).contains(QStringLiteral("rgb(")));

        QTest::mouseClick(Row(1)->ColorLabel(), Qt::LeftButton);
        QCOMPARE(Row(1)->GetWeightColor(), EWeightColor::eNone);
        QVERIFY(!ColorSheet(Row(1)).contains(QStringLiteral("rgb(")));
        QCOMPARE(m_pDock->GetExposureByWeightColor(EWeightColor::eGreen), nullptr);
        // The free green goes to the next row that asks.
        QTest::mouseClick(Row(4)->ColorLabel(), Qt::LeftButton);
        QCOMPARE(Row(4)->GetWeightColor(), EWeightColor::eGreen);

        m_pDock->ClearAllWeightColors();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Row(i)->GetWeightColor(), EWeightColor::eNone);
    }

    void weightColoursAutomatic_data()
    {
        QTest::addColumn<int>("master");
        QTest::addColumn<QList<bool>>("active");
        QTest::addColumn<QList<int>>("colours");  // per row: -1 none, 0 red, 1 green, 2 blue
        const QList<bool> all = {true, true, true, true, true};
        QTest::newRow("master at 2") << 2 << all << QList<int>{-1, 0, 1, 2, -1};
        QTest::newRow("master inactive") << 2 << QList<bool>{true, true, false, true, true}
                                         << QList<int>{-1, 0, -1, 1, 2};
        QTest::newRow("gaps") << 2 << QList<bool>{true, false, true, false, true} << QList<int>{0, -1, 1, -1, 2};
        QTest::newRow("nothing active after master") << 2 << QList<bool>{true, true, false, false, false}
                                                     << QList<int>{-1, -1, -1, -1, -1};
        QTest::newRow("no master") << -1 << QList<bool>{true, true, true, false, false}
                                   << QList<int>{-1, -1, 0, -1, -1};
    }
    void weightColoursAutomatic()
    {
        QFETCH(int, master);
        QFETCH(QList<bool>, active);
        QFETCH(QList<int>, colours);
        Series s;
        AddPlain(s, 5, master, active);
        m_pDock->UpdateDisplay(s.get(), false);
        Row(0)->SetWeightColor(EWeightColor::eBlue);  // an old colour is cleared first
        m_pDock->AutoSelectWeightColors();
        for (int i = 0; i < 5; ++i)
            QCOMPARE((int)Row(i)->GetWeightColor(), colours[i]);
    }

    // A thumbnail click highlights it alone and selects its row; a second click on it
    // deselects; a click on another thumbnail moves highlight and selection.
    void thumbnailClicksSelect()
    {
        Series s;
        if (!AddFocusRing(s))
            QSKIP("The focus-ring photographs are not available");
        m_pDock->UpdateDisplay(s.get(), false);
        m_pDock->show();

        QTest::mouseClick(Row(3)->ThumbnailLabel(), Qt::LeftButton);
        QCOMPARE(m_Host.shown, QList<CExposure*>{s.at(3)});
        QVERIFY(Row(3)->IsSelected());
        QVERIFY(Row(3)->ThumbnailLabel()->IsChecked());
        QVERIFY(Row(3)->DeleteButton()->isVisibleTo(Row(3)));
        QVERIFY(Row(3)->ExposureValueSlider()->isVisibleTo(Row(3)));
        QVERIFY(!Row(3)->MasterLabel()->isVisibleTo(Row(3)));

        QTest::mouseClick(Row(3)->ThumbnailLabel(), Qt::LeftButton);
        QVERIFY(!Row(3)->IsSelected());
        QVERIFY(!Row(3)->ThumbnailLabel()->IsChecked());
        QVERIFY(!Row(3)->DeleteButton()->isVisibleTo(Row(3)));

        // The master: its label instead of the delete button.
        QTest::mouseClick(Row(2)->ThumbnailLabel(), Qt::LeftButton);
        QVERIFY(Row(2)->MasterLabel()->isVisibleTo(Row(2)));
        QVERIFY(!Row(2)->DeleteButton()->isVisibleTo(Row(2)));
        QTest::mouseClick(Row(4)->WeightmapLabel(), Qt::LeftButton);
        QVERIFY(!Row(2)->IsSelected());
        QVERIFY(!Row(2)->ThumbnailLabel()->IsChecked());
        QVERIFY(Row(4)->IsSelected());
        QVERIFY(Row(4)->WeightmapLabel()->IsChecked());
        QVERIFY(!Row(4)->ThumbnailLabel()->IsChecked());
        QCOMPARE(m_Host.shown.size(), 4);

        // Delete asks the main window after clearing the selection.
        Row(4)->DeleteButton()->click();
        QCOMPARE(m_Host.deleted, QList<CExposure*>{s.at(4)});
        QVERIFY(!Row(4)->IsSelected());
    }

    // Inverting five images exchanges 0<->4 and 1<->3 and fuses once; one image is only
    // fused again. The weight painting is renewed only while it is switched on.
    void invertOrder()
    {
        Series s;
        AddPlain(s, 5, 2);
        QList<CExposure*> before(s->m_vecExposures.begin(), s->m_vecExposures.end());
        m_pDock->UpdateDisplay(s.get(), false);
        m_pDock->InvertOrderButton()->click();
        QCOMPARE(m_Host.fused, 1);
        QCOMPARE(m_Host.weightColorCalls.size(), 0);
        const QList<CExposure*> expected = {before[4], before[3], before[2], before[1], before[0]};
        QCOMPARE(QList<CExposure*>(s->m_vecExposures.begin(), s->m_vecExposures.end()), expected);
        QCOMPARE(Row(0)->title(), QStringLiteral("img4.jpg"));

        Series one;
        AddPlain(one, 1, 0);
        m_Host.weightMapEditing = true;
        m_pDock->invertOrder();
        QCOMPARE(m_Host.fused, 2);
        QCOMPARE(m_Host.weightColorCalls, QList<bool>{false});
    }

    // Up and down exchange neighbours and fuse; the ends do nothing.
    void upAndDown()
    {
        Series s;
        AddPlain(s, 3, 1);
        CExposure* first = s.at(0);
        CExposure* second = s.at(1);
        m_pDock->UpdateDisplay(s.get(), false);
        Row(1)->UpButton()->click();
        QCOMPARE(s.at(0), second);
        QCOMPARE(s.at(1), first);
        QCOMPARE(m_Host.fused, 1);
        QCOMPARE(Row(0)->title(), QStringLiteral("* img1.jpg"));

        Row(0)->upButtonClicked();
        Row(2)->downButtonClicked();
        QCOMPARE(m_Host.fused, 1);
        m_Host.weightMapEditing = true;
        Row(1)->downButtonClicked();
        QCOMPARE(s.at(2), first);
        QCOMPARE(m_Host.weightColorCalls, QList<bool>{false});

        m_pDock->RemoveUnusedButton()->click();
        QCOMPARE(m_Host.removeUnused, 1);
        QCOMPARE(m_Host.weightColorCalls, (QList<bool>{false, false}));
    }

    // The weight slider reports its value; the exposure-value slider only from itself.
    void slidersReport()
    {
        Series s;
        AddPlain(s, 2, 0);
        s.at(1)->m_fGlobalWeight = 0.3f;
        m_pDock->UpdateDisplay(s.get(), false);
        QCOMPARE(Row(1)->WeightSlider()->GetValueInt(), 30);
        QSignalSpy ev(Row(1), &HDRExposureGroupBox::synExposureValueChanged);
        Row(1)->WeightSlider()->SetValueF(0.8f);
        emit Row(1)->WeightSlider()->valueUpdated();
        QCOMPARE(m_Host.weights.size(), 1);
        QCOMPARE(m_Host.weights[0].first, s.at(1));
        QCOMPARE(m_Host.weights[0].second, 0.8f);
        QCOMPARE(m_pDock->PresetComboBox()->currentIndex(), 0);  // a weight by hand: custom
        Row(1)->sliderSynExposureValueChanged();                 // not from the slider
        QCOMPARE(ev.count(), 0);
        emit Row(1)->ExposureValueSlider()->valueUpdated();
        QCOMPARE(ev.count(), 1);
    }

    // Choosing a rule sets every weight, moves the first weight slider and keeps the
    // preset although the first weight reaches the main window as a change.
    void presetRuleMovesTheFirstSlider()
    {
        Series s;
        AddPlain(s, 5, 2);
        for (CExposure* e : s->m_vecExposures)
            e->m_fGlobalWeight = 0.1f;
        m_pDock->UpdateDisplay(s.get(), false);
        QCOMPARE(Row(0)->WeightSlider()->GetValueInt(), 10);
        m_pDock->PresetComboBox()->setCurrentIndex(5);  // master dominant
        const int far = (int)(101 * (1.0 - std::pow(0.4, 0.75)));
        QCOMPARE(Row(0)->WeightSlider()->GetValueInt(), far);
        QCOMPARE(Row(2)->WeightSlider()->GetValueInt(), 100);
        QCOMPARE(m_Host.storedBefore, QList<float>{-1.0f});
        QCOMPARE(m_Host.weights.size(), 1);
        QCOMPARE(m_Host.weights[0].first, s.at(0));
        QCOMPARE(m_pDock->PresetComboBox()->currentIndex(), 5);
        QVERIFY(std::fabs(s.at(0)->m_fGlobalWeight - (float)far / 100.0f) < 1e-6f);
        QVERIFY(std::fabs(s.at(1)->m_fGlobalWeight - (1.0f - std::pow(0.2f, 0.75f))) < 1e-6f);
    }

    // "ExposureDock/Preset" round-trips; a stored file from the current code loads; a
    // missing or bad key selects 0; loading runs no rule.
    void presetInProjects_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("expected");
        QTest::newRow("7") << QStringLiteral("[ExposureDock]\nPreset=7\n") << 7;
        QTest::newRow("missing") << QStringLiteral("[ExposureSeries]\nSize=3\n") << 0;
        QTest::newRow("text") << QStringLiteral("[ExposureDock]\nPreset=viele\n") << 0;
        QTest::newRow("out of range") << QStringLiteral("[ExposureDock]\nPreset=42\n") << 0;
    }
    void presetInProjects()
    {
        QFETCH(QString, ini);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Series s;
        AddPlain(s, 3, 1);
        for (CExposure* e : s->m_vecExposures)
            e->m_fGlobalWeight = 0.4f;
        const QString path = dir.filePath(QStringLiteral("project.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini.toUtf8());
        file.close();
        {
            QSettings settings(path, QSettings::IniFormat);
            m_pDock->LoadProject(settings, dir.path());
        }
        QCOMPARE(m_pDock->PresetComboBox()->currentIndex(), expected);
        for (CExposure* e : s->m_vecExposures)
            QCOMPARE(e->m_fGlobalWeight, 0.4f);
        QVERIFY(m_Host.weights.isEmpty());

        // Saved back it reads the same.
        const QString saved = dir.filePath(QStringLiteral("saved.ini"));
        {
            QSettings settings(saved, QSettings::IniFormat);
            m_pDock->SaveProject(settings, dir.path());
        }
        QCOMPARE(guitest::ReadIni(saved).value(QStringLiteral("ExposureDock/Preset")).toInt(), expected);
    }

    void constructionDefaults()
    {
        QCOMPARE(m_pDock->PresetComboBox()->count(), 9);
        QCOMPARE(m_pDock->PresetComboBox()->currentIndex(), 1);
        QCOMPARE(m_pDock->PresetComboBox()->itemText(7), QStringLiteral("HDR WeightPreset Midtone dominant"));
        QVERIFY(m_pDock->PresetComboBox()->parentWidget()->isHidden());
        QVERIFY(m_pDock->IsRegistered());
        QString help;
        m_pDock->GetInfoText(help);
        QCOMPARE(help, QStringLiteral("HDRExposureDockWidget nevko"));
        QCOMPARE(m_pDock->RemoveUnusedButton()->text(), QStringLiteral("  Unbenutzte Bilder entfernen"));
        QCOMPARE(m_pDock->RemoveUnusedButton()->icon().isNull(), false);
        QCOMPARE(m_pDock->InvertOrderButton()->icon().isNull(), false);
        for (HDRExposureGroupBox* row = Row(0); row; row = nullptr) {
            QVERIFY(!row->UpButton()->icon().isNull());
            QVERIFY(!row->DownButton()->icon().isNull());
            QVERIFY(!row->DeleteButton()->icon().isNull());
            QCOMPARE(LookOf(row), kHidden);
            QCOMPARE(row->GetWeightColor(), EWeightColor::eNone);
        }
        // Without a host nothing reaches a main window and nothing breaks.
        m_pDock->SetHost(nullptr);
        Series s;
        AddPlain(s, 2, 0);
        m_pDock->UpdateDisplay(s.get(), false);
        m_pDock->invertOrder();
        QCOMPARE(Row(0)->title(), QStringLiteral("img1.jpg"));
        m_pDock->PresetComboBox()->setCurrentIndex(1);
        QCOMPARE(s.at(0)->m_fGlobalWeight, 1.0f);
        m_pDock->removeUnused();
    }

    // The dock with the real series, the thumbnail of row 1 opened: saved as
    // exposure_dock_focus.png in NEVKO_SCREENSHOT_DIR, else in "screenshots".
    void screenshot()
    {
        Series s;
        if (!AddFocusRing(s))
            QSKIP("The focus-ring photographs are not available");
        m_pDock->setFloating(true);
        m_pDock->resize(HDRDockWidget::kDockWidth, 900);
        m_pDock->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pDock.get()));
        m_pDock->UpdateDisplay(s.get(), false);
        QTest::mouseClick(Row(1)->ThumbnailLabel(), Qt::LeftButton);
        Row(3)->SetWeightColor(EWeightColor::eRed);
        // The refresh set the estimate (h + 20) x 7 at once; the layout pass that follows
        // gives the content its layout's height, so no row is squeezed: every shown row
        // has at least the height it asks for and the selected row's extra slider does not
        // overlap the pictures.
        QTRY_COMPARE(m_pDock->ContentWidget()->height(), m_pDock->ContentLayout()->sizeHint().height());
        QVERIFY(Row(1)->ExposureValueSlider()->isVisible());
        for (int i = 0; i < 7; ++i)
            QVERIFY2(Row(i)->height() >= Row(i)->sizeHint().height(), qPrintable(QString::number(i)));
        QVERIFY(m_pDock->ContentWidget()->height() > (Row(0)->height() + 20) * 7);

        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::currentPath() + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(out));
        QVERIFY(m_pDock->grab().save(out + QStringLiteral("/exposure_dock_focus.png")));
    }
};

NEVKO_REGISTER_QTEST(HDRExposureDockWidgetTest)
#include "hdrexposuredockwidget_test.moc"
