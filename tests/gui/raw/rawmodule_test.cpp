// The RAW adjustment window as a whole: its size from the screen, the parts in their order
// and the sixteen connections between them, an opening without series, the update flags as
// the panels see them, loading and resetting the record, the lock while the preview thread
// calculates, and what accepting, rejecting and a program close hand to the main window.
#include <QtTest>

#include "gui/kit/GUI_button.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmodulecustom.h"
#include "gui/raw/rawmoduleexposures.h"
#include "gui/raw/rawmoduleimage.h"
#include "gui/raw/rawmoduleprofiles.h"
#include "gui/raw/rawmoduleselector.h"
#include "gui/raw/rawmoduletop.h"
#include "model/exposure.h"
#include "model/rawadjustdesc.h"
#include "model/rawadjustgroups.h"
#include "tests/gui/rawmoduletestseries.h"
#include "tests/shared/modalresponder.h"
#include "tests/shared/photoload.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <cstring>
#include <set>

using rawmoduletest::Series;
using rawmoduletest::Settle;

namespace {

// Answers the window's questions with `yes` and records what it hands to the main window.
class Host : public IRawModuleHost
{
public:
    bool yes = false;
    int questions = 0;
    QVector<QByteArray> applied;  // the bytes of each record passed to UpdateRAWAdjust

    bool Question(QWidget*, const QString&, const QString&) override
    {
        ++questions;
        return yes;
    }
    bool InputText(QWidget*, const QString&, const QString&, const QString&, QString*) override { return false; }
    void Information(QWidget*, const QString&, const QString&) override {}
    void UpdateRAWAdjust(RZ_RAWADJUST_DATA record) override
    {
        applied.append(QByteArray(reinterpret_cast<const char*>(&record), sizeof(record)));
    }
};

CRawModuleSlider* SliderOf(const CRawModule& window, CRawModuleGroupData::EItem item)
{
    for (CRawModuleSlider* s : window.Controls()->Sliders())
        if (s->GetDesc().eItem == item)
            return s;
    return nullptr;
}

// A window with its host on a series, prepared for an opening without its modal loop.
struct Opened {
    Series series;
    Host host;
    CRawModule w;
    explicit Opened(const QVector<bool>& synthetic, int master = 0) : series(synthetic, master)
    {
        w.SetHost(&host);
        w.InitParts();
    }
    // Shown, with every calculation the showing started finished.
    bool ShowSettled()
    {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return false;
        Settle(w);
        return true;
    }
};

}  // namespace

class RawModuleTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Home;
    QByteArray m_OldHome;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Home.isValid());
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toUtf8());  // the profile folders
        // Room for the whole strip of the small series.
        rawmodule::SetScreenSizeSource([] { return QSize(1920, 1080); });
    }
    void cleanupTestCase()
    {
        rawmodule::SetScreenSizeSource(nullptr);
        qputenv("HOME", m_OldHome);
    }

    void sizeFollowsTheScreenAndOnlyTheCloseButtonShows_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1728, 972);
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QSize(1229, 691);
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << QSize(2304, 1296);
    }
    void sizeFollowsTheScreenAndOnlyTheCloseButtonShows()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        rawmodule::SetScreenSizeSource([screen] { return screen; });
        CRawModule w;
        rawmodule::SetScreenSizeSource([] { return QSize(1920, 1080); });
        QCOMPARE(w.minimumSize(), window);
        QCOMPARE(w.maximumSize(), window);
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(w.windowModality(), Qt::WindowModal);
        QCOMPARE(w.windowTitle(), QStringLiteral("Raw Adjust Window"));
    }

    void partsAreMadeInOrderWithEveryControl()
    {
        const int firstId = CRawModuleControlBase::g_iId;
        CRawModule w;
        QCOMPARE(g_pRawModule, &w);
        // Creation order of the window's own children: the value container and the group
        // data exist before the value panel reads them.
        QList<QObject*> parts;
        for (QObject* child : w.children())
            if (child == w.ExposureSeries() || child == w.ProfileControls() || child == w.Image() ||
                child == w.ValueContainer() || child == w.Options() || child == w.TopControls() ||
                child == w.GroupData() || child == w.Selector() || child == w.Controls() ||
                child == w.LowerControls())
                parts << child;
        const QList<QObject*> expected = {w.ExposureSeries(), w.ProfileControls(), w.Image(),
                                          const_cast<CRawModuleValueContainer*>(w.ValueContainer()),
                                          w.Options(), w.TopControls(),
                                          const_cast<CRawModuleGroupData*>(w.GroupData()), w.Selector(),
                                          w.Controls(), w.LowerControls()};
        QCOMPARE(parts, expected);
        const CRawModuleControls* panel = w.Controls();
        QCOMPARE(panel->Groups().size(), 10);
        QCOMPARE(panel->Sliders().size(), 77);
        QCOMPARE(panel->SpinBoxes().size(), 3);
        QCOMPARE(panel->CheckBoxes().size(), 2);
        QCOMPARE(panel->CustomControls().size(), 3);
        std::set<int> ids;
        for (auto* c : panel->Sliders())
            ids.insert(c->GetId());
        for (auto* c : panel->SpinBoxes())
            ids.insert(c->GetId());
        for (auto* c : panel->CheckBoxes())
            ids.insert(c->GetId());
        for (auto* c : panel->CustomControls())
            ids.insert(c->GetId());
        for (auto* c : panel->Spacers())
            ids.insert(c->GetId());
        const size_t count = size_t(panel->Sliders().size() + panel->SpinBoxes().size() +
                                    panel->CheckBoxes().size() + panel->CustomControls().size() +
                                    panel->Spacers().size());
        QCOMPARE(ids.size(), count);
        QCOMPARE(*ids.begin(), firstId);
        QCOMPARE(*ids.rbegin(), firstId + int(count) - 1);
        // The selector offers all groups and every available group: 11 buttons.
        QCOMPARE(w.Selector()->Buttons().size(), 11);
    }

    void sixteenConnectionsJoinTheParts()
    {
        CRawModule w;
        CRawModuleExposureSeries* strip = w.ExposureSeries();
        CRawModuleProfileControls* profiles = w.ProfileControls();
        CRawModuleImage* image = w.Image();
        CRawModuleOptions* options = w.Options();
        CRawModuleTopControls* top = w.TopControls();
        CRawModuleControls* panel = w.Controls();
        CRawModuleSelector* selector = w.Selector();
        // disconnect answers true only for a connection that was made.
        const bool made[] = {
            QObject::disconnect(strip, &CRawModuleExposureSeries::SigUpdate, &w, &CRawModule::OnUpdate),
            QObject::disconnect(profiles, &CRawModuleProfileControls::SigProfileDataSet, &w,
                                &CRawModule::OnProfileDataSet),
            QObject::disconnect(profiles, &CRawModuleProfileControls::SigUpdate, &w, &CRawModule::OnUpdate),
            QObject::disconnect(image, &CRawModuleLabel::SigUpdate, &w, &CRawModule::OnUpdate),
            QObject::disconnect(options, &CRawModuleOptions::SigResetZoom, image, &CRawModuleImage::OnResetZoom),
            QObject::disconnect(options, &CRawModuleOptions::SigUpdate, &w, &CRawModule::OnUpdate),
            QObject::disconnect(top, &CRawModuleTopControls::SigUpdate, &w, &CRawModule::OnUpdate),
            QObject::disconnect(panel, &CRawModuleControls::SigUpdate, &w, &CRawModule::OnUpdate),
            QObject::disconnect(panel, &CRawModuleControls::SigPickColor, image, &CRawModuleImage::OnPickColor),
            QObject::disconnect(panel, &CRawModuleControls::SigPickRotate, image, &CRawModuleImage::OnPickRotate),
            QObject::disconnect(image, &CRawModuleImage::SigPickColor, panel, &CRawModuleControls::OnPickColor),
            QObject::disconnect(image, &CRawModuleImage::SigSetColor, panel, &CRawModuleControls::OnSetColor),
            QObject::disconnect(image, &CRawModuleImage::SigPickRotate, panel, &CRawModuleControls::OnPickRotate),
            QObject::disconnect(image, &CRawModuleImage::SigSetRotate, panel, &CRawModuleControls::OnSetRotate),
            QObject::disconnect(image, &CRawModuleImage::SigMouseColor, top, &CRawModuleTopControls::OnSetMouseColor),
            QObject::disconnect(selector, &CRawModuleSelector::SigGroupSelected, panel,
                                &CRawModuleControls::OnGroupSelected),
        };
        for (size_t i = 0; i < std::size(made); ++i)
            QVERIFY2(made[i], qPrintable(QStringLiteral("connection %1").arg(i + 1)));
    }

    void withoutSeriesOrExposuresShowReturnsAndLeavesTheRecord()
    {
        CRawModule w;
        Host host;
        w.SetHost(&host);
        w.Data().SetValue(SRawModuleData::eFX_SEPIA, 0.7f);
        const SRawModuleData before = w.Data();
        CExposureSeries* previous = g_pExposureSeries;
        g_pExposureSeries = nullptr;
        w.Show();
        {
            Series empty({});
            w.Show();
        }
        g_pExposureSeries = previous;
        QVERIFY(!w.isVisible());
        QVERIFY(w.Data().AreSettingsEqual(before));
        QCOMPARE(w.Data().GetValue(SRawModuleData::eFX_SEPIA), 0.7f);
        QCOMPARE(host.applied.size(), 0);
        QCOMPARE(w.ExposureSeries()->GetNumExposures(), 0);
    }

    // An opening shown without its modal loop: the automatic profile arrives at the show,
    // the preview first, then the thumbnails one at a time; then each update flag as the
    // panels see it.
    void updateFlagsReachThePanelsInTheirOrder()
    {
        Opened o({false, true, false, false}, 2);
        CRawModule& w = o.w;
        QCOMPARE(w.ExposureSeries()->GetNumExposures(), 3);
        QSignalSpy loaded(w.ProfileControls(), &CRawModuleProfileControls::SigProfileDataSet);
        w.show();
        // The large preview calculates first; the thumbnails wait for the one thread. This is
        // read before the event loop runs: a finished preview hands the thread on through a
        // queued signal, so once events run a thumbnail may already hold it.
        QVERIFY(CRawModuleLabel::g_pCalcThread);
        QCOMPARE(CRawModuleLabel::g_pCalcThread->parent(), static_cast<QObject*>(w.Image()));
        QVERIFY(w.IsControlsDisabled());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 3);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(loaded.count(), 1);  // the automatic profile, selected at the show
        // Three columns: the strip; the profile row above the preview; the control column.
        QVERIFY(w.ExposureSeries()->geometry().right() < w.Image()->geometry().left());
        QVERIFY(w.ProfileControls()->geometry().bottom() < w.Image()->geometry().top());
        QVERIFY(w.Image()->geometry().right() < w.Controls()->geometry().left());
        QVERIFY(w.Options()->geometry().bottom() < w.Selector()->geometry().top());
        QVERIFY(w.Controls()->geometry().bottom() < w.LowerControls()->geometry().top());
        // The close button does not close the window while it calculates.
        w.LowerControls()->CloseButton()->click();
        w.reject();
        QVERIFY(w.isVisible());
        Settle(w);
        QCOMPARE(w.Image()->ExposureIndex(), 2);  // the master's series index
        QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 0);
        QCOMPARE(w.ExposureSeries()->Entry(2)->Label()->ExposureIndex(), 3);
        QVERIFY(!w.IsControlsDisabled());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!w.LowerControls()->ApplyButton()->isEnabled());  // the record is at its defaults

        CRawModuleSlider* sepia = SliderOf(w, CRawModuleGroupData::eITEM_FX_SEPIA);
        QVERIFY(sepia);
        const float shown = sepia->GetValueFloat();
        w.Data().SetValue(SRawModuleData::eFX_SEPIA, 0.6f);

        // 0: the buttons follow the record, nothing else changes.
        w.Update(0);
        QVERIFY(w.LowerControls()->ApplyButton()->isEnabled());
        QVERIFY(w.ProfileControls()->SaveButton()->isEnabled());
        QCOMPARE(sepia->GetValueFloat(), shown);
        QVERIFY(!CRawModuleLabel::g_pCalcThread);
        QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 0);

        // 4: the controls take the record; no calculation.
        w.Update(4);
        QVERIFY(std::abs(sepia->GetValueFloat() - 0.6f) < 0.02f);
        QVERIFY(!CRawModuleLabel::g_pCalcThread);
        QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 0);

        // 5: the preview, not the strip.
        w.Update(5);
        QVERIFY(CRawModuleLabel::g_pCalcThread);
        QCOMPARE(CRawModuleLabel::g_pCalcThread->parent(), static_cast<QObject*>(w.Image()));
        QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 0);
        Settle(w);

        // 7: the preview first, then every thumbnail.
        w.Update(7);
        QCOMPARE(CRawModuleLabel::g_pCalcThread->parent(), static_cast<QObject*>(w.Image()));
        QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 3);
        Settle(w);
        QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 0);
        w.hide();
    }

    void profileLoadsAndTheResetAsksFirst()
    {
        Opened o({false});
        CRawModule& w = o.w;
        Host& host = o.host;
        QVERIFY(o.ShowSettled());
        const SRawModuleData defaults = w.Controls()->DefaultData();
        const QString profileName = w.Data().strName;
        QVERIFY(!profileName.isEmpty());

        // Loading after a save: the controls only; the preview is not recalculated.
        w.Data().SetValue(SRawModuleData::eFX_SEPIA, 0.9f);
        w.OnProfileDataSet(false, false);
        QVERIFY(w.Data().AreSettingsEqual(w.ProfileControls()->GetCurrentProfileData()));
        QVERIFY(!CRawModuleLabel::g_pCalcThread);
        QVERIFY(!w.Image()->NeedsCalc());
        for (CRawModuleGroup* group : w.Controls()->Groups())
            QVERIFY(group->isHidden() || !group->IsOpened());  // (the small series hides some)

        // Reset to the defaults: refused changes nothing; confirmed resets the values only.
        w.Data().SetValue(SRawModuleData::eFX_SEPIA, 0.9f);
        w.Data().SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.2f);
        host.yes = false;
        w.OnResetToDefaults();
        QCOMPARE(host.questions, 1);
        QCOMPARE(w.Data().GetValue(SRawModuleData::eFX_SEPIA), 0.9f);
        host.yes = true;
        w.OnResetToDefaults();
        QVERIFY(w.Data().AreSettingsEqual(defaults));
        QCOMPARE(w.Data().strName, profileName);
        QVERIFY(CRawModuleLabel::g_pCalcThread);  // flags 7
        Settle(w);
        w.hide();
    }

    // Escape during a colour pick ends the pick through the value panel's shortcut; the
    // window stays open and its lock goes with the pick.
    void escapeEndsAPickWithoutClosing()
    {
        Opened o({false});
        CRawModule& w = o.w;
        QVERIFY(o.ShowSettled());
        CRawModuleColorPicker* picker = nullptr;
        for (CRawModuleCustomControl* c : w.Controls()->CustomControls())
            if (auto* p = qobject_cast<CRawModuleColorPicker*>(c))
                picker = p;
        QVERIFY(picker);
        picker->PickButton()->click();
        QCOMPARE(w.Image()->m_eMode, int(CRawModuleImage::ePICK_COLOR));
        QVERIFY(w.IsControlsDisabled());
        w.reject();  // refused while the pick runs
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.Image()->m_eMode, int(CRawModuleImage::eIDLE));
        QVERIFY(!w.IsControlsDisabled());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(w.isVisible());
        w.hide();
    }

    // The modal run: apply hands exactly the engine record on, close and a program close
    // hand nothing; no lock outlives the window.
    void acceptPassesTheEngineRecordRejectAndProgramClosePassNothing_data()
    {
        QTest::addColumn<int>("how");  // 0 apply, 1 close button, 2 program close
        QTest::newRow("Anwenden") << 0;
        QTest::newRow("Schließen") << 1;
        QTest::newRow("program close") << 2;
    }
    void acceptPassesTheEngineRecordRejectAndProgramClosePassNothing()
    {
        QFETCH(int, how);
        Series series({false, false}, 1);
        CRawModule w;
        Host host;
        w.SetHost(&host);
        bool acted = false;
        SRawModuleData sent;
        modaltest::ModalResponder<CRawModule> responder(
            [&](CRawModule* dialog) {
                if (acted || dialog->IsControlsDisabled() || CRawModuleLabel::g_pCalcThread ||
                    dialog->ExposureSeries()->GetNumNeedsCalc() > 0)
                    return;
                acted = true;
                dialog->Data().SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.35f);
                dialog->Data().SetValue(SRawModuleData::eFX_SEPIA, 0.5f);
                dialog->Update(7);
                sent = dialog->Data();
                Settle(*dialog);
                if (how == 2)
                    dialog->CloseControlled();
                else
                    (how == 0 ? dialog->LowerControls()->ApplyButton() : dialog->LowerControls()->CloseButton())
                        ->click();
            },
            true);
        w.Show();
        QVERIFY(acted);
        QVERIFY(!w.isVisible());
        // The save question came for the changed profile (answered no).
        QCOMPARE(host.questions, 1);
        if (how == 0) {
            QCOMPARE(host.applied.size(), 1);
            QCOMPARE(host.applied[0].size(), 328);
            QCOMPARE(std::memcmp(host.applied[0].constData(), &sent.Engine(), 328), 0);
        } else {
            QCOMPARE(host.applied.size(), 0);
            // The working record keeps the edits until the next opening.
            QCOMPARE(w.Data().GetValue(SRawModuleData::eFX_SEPIA), 0.5f);
        }
        // Released pictures, no lock, filter or cursor left.
        QCOMPARE(w.ExposureSeries()->GetNumExposures(), 0);
        QVERIFY(!w.IsControlsDisabled());
        QVERIFY(!QApplication::overrideCursor());
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClicks(&edit, QStringLiteral("ok"));
        QCOMPARE(edit.text(), QStringLiteral("ok"));
    }

    // End to end on the room bracket (seven shots at 320 x 240): a temperature slider
    // released at a new place develops the preview again on the worker thread, then the
    // seven thumbnails one at a time; "Anwenden" hands the record on, and the series
    // develops its exposures with it.
    void roomBracketFromSliderToDevelopedSeries()
    {
        const QString room = QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_%1.jpg");
        if (!QFile::exists(room.arg(0)))
            QSKIP("The exposure-room photographs are not available");
        CExposureSeries series(false);
        CExposureSeries* previous = g_pExposureSeries;
        const auto size = [](int, int, int* w, int* h) {
            *w = 320;
            *h = 240;
            return true;
        };
        for (int i = 0; i < 7; ++i)
            QVERIFY(rawmoduletest::AddPictureExposure(series, room.arg(i), i == 3, size));
        g_pExposureSeries = &series;
        const std::vector<unsigned short> original(series.m_vecExposures[0]->m_pBuffer,
                                                   series.m_vecExposures[0]->m_pBuffer + 320 * 240 * 3);
        // A screen tall enough for the whole strip (hidden thumbnails wait).
        rawmodule::SetScreenSizeSource([] { return QSize(2560, 1600); });
        {
            Host host;
            CRawModule w;
            rawmodule::SetScreenSizeSource([] { return QSize(1920, 1080); });
            w.SetHost(&host);
            w.InitParts();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            Settle(w);
            QCOMPARE(w.ExposureSeries()->GetNumExposures(), 7);
            const SRawModuleImageParam shown = w.Image()->CalcPicture();
            QVERIFY(shown.IsValid());
            const std::vector<unsigned short> before(shown.pImage, shown.pImage + 320 * 240 * 3);

            CRawModuleSlider* temperature = SliderOf(w, CRawModuleGroupData::eITEM_WHITEBALANCE_TEMPERATURE);
            QVERIFY(temperature);
            temperature->SetValueFloat(0.25f, true);
            emit temperature->SigControlFinished();
            QVERIFY(CRawModuleLabel::g_pCalcThread);
            QCOMPARE(CRawModuleLabel::g_pCalcThread->parent(), static_cast<QObject*>(w.Image()));
            QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 7);
            // Then the thumbnails on the one thread, each in turn.
            Settle(w);
            QCOMPARE(w.ExposureSeries()->GetNumNeedsCalc(), 0);
            QVERIFY(std::memcmp(before.data(), w.Image()->CalcPicture().pImage, before.size() * 2) != 0);

            // The next opening starts from the camera profile again: the change is made anew.
            bool applied = false;
            modaltest::ModalResponder<CRawModule> apply(
                [&applied](CRawModule* dialog) {
                    if (applied || dialog->IsControlsDisabled() || CRawModuleLabel::g_pCalcThread)
                        return;
                    applied = true;
                    dialog->Data().SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.25f);
                    dialog->Update(4);
                    dialog->LowerControls()->ApplyButton()->click();
                },
                true);
            w.hide();
            w.Show();
            QCOMPARE(host.applied.size(), 1);
            RZ_RAWADJUST_DATA record;
            std::memcpy(&record, host.applied[0].constData(), sizeof(record));
            QCOMPARE(series.CalcRAWAdjust(record), int(CExposureSeries::kRawAdjustDone));
        }
        QVERIFY(std::memcmp(original.data(), series.m_vecExposures[0]->m_pBuffer, original.size() * 2) != 0);
        g_pExposureSeries = previous;
    }
};

NEVKO_REGISTER_QTEST(RawModuleTest)
#include "rawmodule_test.moc"
