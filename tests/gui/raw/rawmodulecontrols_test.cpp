// The RAW window's value panel: groups and controls built from the catalogue, controls and
// working record kept in step, modified groups opened and resettable, the one-group view,
// and the controls a small series cannot use left hidden with their spacers and groups.
#include <QtTest>

#include "gui/kit/GUI_button.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmodulecustom.h"
#include "gui/raw/rawmoduleselector.h"
#include "kit/helpermath.h"
#include "runtime/themeicon.h"
#include "model/exposureseries.h"
#include "model/rawadjustdesc.h"
#include "tests/shared/modalresponder.h"
#include "test_registry.h"

#include <QShortcut>

#include <memory>

namespace {

using Item = CRawModuleGroupData;

// Installs an empty series of w x h pictures as the current one.
struct SeriesOfSize {
    // The series is a member so it lives as long as this object. Width and height are written
    // directly, and every reader of g_pExposureSeries sees this size.
    CExposureSeries series{false};
    // This default initialiser runs before the constructor body replaces the global, so it
    // captures whichever series was current. Nested instances therefore unwind in reverse order.
    CExposureSeries* previous = g_pExposureSeries;
    SeriesOfSize(unsigned w, unsigned h)
    {
        series.m_uiWidth = w;
        series.m_uiHeight = h;
        g_pExposureSeries = &series;
    }
    // Restores the captured series even when a test slot returns early after a failed check.
    ~SeriesOfSize() { g_pExposureSeries = previous; }
};

}  // namespace

// Qt runs these slots in declaration order against one shared window and panel built in
// initTestCase. Most slots therefore start with Open, which resets the record and reset points
// instead of inheriting a previous slot's state.
class RawModuleControlsTest : public QObject
{
    Q_OBJECT

    CRawModule* m_pWindow = nullptr;
    // The panel is built after the 4000 x 3000 series is installed, so every size-dependent
    // control starts active.
    CRawModuleControls* m_pPanel = nullptr;
    // The shared id counter's value just before the panel is made. The panel's controls and
    // spacers must take consecutive ids from here.
    int m_iFirstId = -1;
    // Destroyed last in cleanupTestCase, which puts the previous global series back.
    std::unique_ptr<SeriesOfSize> m_pSeries;

    // Returns the first slider or check box whose exact type is T and whose descriptor item
    // matches. It returns null when none does. The if constexpr drops the comparison for the other
    // type, so one generic lambda can serve both loops.
    template <typename T>
    T* Control(CRawModuleGroupData::EItem item) const
    {
        T* found = nullptr;
        auto match = [&](auto* c) {
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(c)>, T>)
                if (!found && c->GetDesc().eItem == item)
                    found = c;
        };
        for (auto* c : m_pPanel->Sliders())
            match(c);
        for (auto* c : m_pPanel->CheckBoxes())
            match(c);
        return found;
    }
    // A fresh opening on a 4000 x 3000 series with the record at its defaults, shown.
    void Open(const SRawModuleData* record = nullptr)
    {
        // The record is put in place before Init and SetResetValues read it. The tests below show
        // that SetResetValues takes it as each control's reset point, and that Update(true) pushes
        // it into the controls.
        g_pRawModule->Data() = record ? *record : m_pPanel->DefaultData();
        m_pPanel->Init();
        m_pPanel->SetResetValues();
        m_pPanel->Update(true);
    }

private slots:
    void initTestCase()
    {
        m_pWindow = new CRawModule();
        // Read before the panel exists, so the ids it hands out can be checked as one unbroken run
        // starting here.
        m_iFirstId = CRawModuleControlBase::g_iId;
        // Installed before the panel, because the panel decides at construction and Init which
        // controls the series size allows.
        m_pSeries = std::make_unique<SeriesOfSize>(4000, 3000);
        // The panel has no parent and is shown as its own window. It must be visible, because a
        // hidden panel's Update writes nothing into its controls (checked below).
        m_pPanel = new CRawModuleControls(nullptr);
        m_pPanel->resize(440, 900);
        m_pPanel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pPanel));
    }

    // The panel is deleted before the window. The series goes last so the global never points at a
    // freed object while widgets still exist.
    void cleanupTestCase()
    {
        delete m_pPanel;
        delete m_pWindow;
        m_pSeries.reset();
    }

    void buildsTenGroupsWithTheirControlsAndUniqueIds()
    {
        QCOMPARE(m_pPanel->Groups().size(), 10);
        QCOMPARE(m_pPanel->GroupDefaultButtons().size(), 10);
        QCOMPARE(m_pPanel->GroupSeparators().size(), 10);
        // Separator height depends on the group's position: none before the first group, and
        // different heights for the fifth and the last.
        QCOMPARE(m_pPanel->GroupSeparators()[0]->height(), 0);
        QCOMPARE(m_pPanel->GroupSeparators()[4]->height(), 6);
        QCOMPARE(m_pPanel->GroupSeparators()[9]->height(), 16);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(m_pPanel->Groups()[i]->m_iGroupId, i);
        // 77 sliders, 3 spin boxes, 2 check boxes and 3 custom controls. Later slots index the
        // spin boxes and custom controls by these positions.
        QCOMPARE(m_pPanel->Sliders().size(), 77);
        QCOMPARE(m_pPanel->SpinBoxes().size(), 3);
        QCOMPARE(m_pPanel->CheckBoxes().size(), 2);
        QCOMPARE(m_pPanel->CustomControls().size(), 3);
        QVERIFY(!m_pPanel->Spacers().isEmpty());
        // Ids: one counter over controls and spacers, consecutive from the first one made.
        QSet<int> ids;
        auto add = [&ids](const CRawModuleControlBase* c) { ids.insert(c->GetId()); };
        for (auto* c : m_pPanel->Sliders())
            add(c);
        for (auto* c : m_pPanel->SpinBoxes())
            add(c);
        for (auto* c : m_pPanel->CheckBoxes())
            add(c);
        for (auto* c : m_pPanel->CustomControls())
            add(c);
        for (auto* c : m_pPanel->Spacers())
            add(c);
        const int count = m_pPanel->Sliders().size() + m_pPanel->SpinBoxes().size() +
                          m_pPanel->CheckBoxes().size() + m_pPanel->CustomControls().size() +
                          m_pPanel->Spacers().size();
        // If the set size equals the count and min and max lie count - 1 apart, the ids are
        // exactly firstId to firstId + count - 1, with no gap and no duplicate.
        QCOMPARE(ids.size(), count);
        QCOMPARE(*std::min_element(ids.begin(), ids.end()), m_iFirstId);
        QCOMPARE(*std::max_element(ids.begin(), ids.end()), m_iFirstId + count - 1);
        // Lookups by id and by item, and the neutral answers.
        auto* zoom = Control<CRawModuleSlider>(Item::eITEM_DISTORTION_ZOOM);
        QVERIFY(zoom);
        QCOMPARE(zoom->GetGroupIdx(), 7);
        QCOMPARE(m_pPanel->FindControlPrivate(zoom->GetId()), static_cast<CRawModuleControlBase*>(zoom));
        // The id one past the last one handed out finds nothing.
        QCOMPARE(m_pPanel->FindControlPrivate(m_iFirstId + count), nullptr);
        // 42 is no group or control id. The lookups answer -1 and "not modified" instead of
        // failing.
        QCOMPARE(m_pPanel->GetGroupIdx(42), -1);
        QVERIFY(!m_pPanel->IsGroupModified(42));
        // The default record holds every descriptor's relative default.
        const SRawModuleData defaults = g_pRawModule->ValueContainer()->DefaultData();
        // The panel's default record must match the one built from the value container's
        // descriptors.
        QVERIFY(m_pPanel->DefaultData().AreSettingsEqual(defaults));
        QVERIFY(m_pPanel->DefaultData().GetValue(SRawModuleData::eDENOISE_QUALITY) > 0.2f);
    }

    // A release must write to the record and emit SigUpdate only when the value actually differs
    // from the one already recorded.
    void sliderReleaseWritesOnlyANewValue()
    {
        Open();
        auto* fog = Control<CRawModuleSlider>(Item::eITEM_FX_FOG);
        QVERIFY(fog);
        QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
        const SRawModuleData before = g_pRawModule->Data();
        emit fog->SigControlFinished();  // released where it started
        // Releasing at the unchanged value emits nothing.
        QCOMPARE(updates.count(), 0);
        QVERIFY(g_pRawModule->Data().AreSettingsEqual(before));

        // Moves fog 30% along its integer range. For a range of 0 to 1000 this gives 0 + 1000 * 3
        // / 10 = 300. The call itself writes the record and emits once.
        fog->SetValue(fog->GetMinimum() + (fog->GetMaximum() - fog->GetMinimum()) * 3 / 10, false);
        QCOMPARE(updates.count(), 1);
        // Value writes report 7 as the update argument. The colour and rotation writes below
        // report the same.
        QCOMPARE(updates[0][0].toUInt(), 7u);
        QCOMPARE(g_pRawModule->Data().GetValue(SRawModuleData::eFX_FOG), fog->GetValueFloat());
        // The record stores the relative position, so it lands near 0.3 rather than at the raw
        // slider value.
        QVERIFY(g_pRawModule->Data().GetValue(SRawModuleData::eFX_FOG) > 0.25f);
        // Everything else unchanged.
        SRawModuleData expected = before;
        expected.SetValue(SRawModuleData::eFX_FOG, fog->GetValueFloat());
        QVERIFY(g_pRawModule->Data().AreSettingsEqual(expected));

        auto* panorama = Control<CRawModuleCheckBox>(Item::eITEM_PANORAMA_MODE);
        QVERIFY(panorama);
        const bool was = g_pRawModule->Data().GetValue(SRawModuleData::ePANORAMA_MODE);
        // The panorama check box follows the same path as a slider and adds the second update.
        panorama->SetValue(!was, false);
        QCOMPARE(updates.count(), 2);
        QCOMPARE(g_pRawModule->Data().GetValue(SRawModuleData::ePANORAMA_MODE), !was);
    }

    void recordReachesTheControlsAndOpensOnlyModifiedGroups()
    {
        SRawModuleData record = m_pPanel->DefaultData();
        record.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.8f);
        Open(&record);
        auto* temperature = Control<CRawModuleSlider>(Item::eITEM_WHITEBALANCE_TEMPERATURE);
        // Open pushed the loaded 0.8 straight into the temperature slider.
        QCOMPARE(temperature->GetValueFloat(), 0.8f);
        // The reset point is the loaded record: not modified against it, but against the
        // catalogue default (the neutral value).
        QVERIFY(!temperature->HasNeutralValue());

        // The request to open modified groups takes effect on the following forced Update.
        m_pPanel->SetOpenModifiedGroups(true);
        m_pPanel->Update(true);
        const auto& groups = m_pPanel->Groups();
        // Temperature is the only modified value, so only its group, group 0, counts as modified,
        // opens and shows the "Changed" arrow icon.
        QVERIFY(groups[0]->IsModified());
        QVERIFY(groups[0]->IsOpened());
        QVERIFY(groups[0]->ArrowIconName().contains(QStringLiteral("Changed")));
        // A group's default button is enabled exactly while that group differs from the defaults.
        QVERIFY(m_pPanel->GroupDefaultButtons()[0]->isEnabled());
        for (int i = 1; i < 10; ++i) {
            QVERIFY2(!groups[i]->IsModified(), qPrintable(QString::number(i)));
            QVERIFY(!groups[i]->IsOpened());
            QVERIFY(!m_pPanel->GroupDefaultButtons()[i]->isEnabled());
        }
        // Not visible: nothing is written into the controls.
        g_pRawModule->Data().SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.1f);
        // Hidden, the forced update leaves the slider at 0.8 although the record now holds 0.1.
        m_pPanel->hide();
        m_pPanel->Update(true);
        QCOMPARE(temperature->GetValueFloat(), 0.8f);
        m_pPanel->show();
        // Once shown again, a non-forced update still does not pull the 0.1 in.
        m_pPanel->Update(false);
        QCOMPARE(temperature->GetValueFloat(), 0.8f);
    }

    // The record modifies two groups: temperature in group 0 and sepia in group 8. Resetting group
    // 0 must leave sepia alone.
    void groupDefaultsResetOneGroupAndMoveEveryResetPoint()
    {
        SRawModuleData record = m_pPanel->DefaultData();
        record.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.8f);
        record.SetValue(SRawModuleData::eFX_SEPIA, 0.7f);
        Open(&record);
        QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
        {
            // The responder answers the confirmation box with its "Nein" button. The group stays
            // untouched and no update is emitted.
            modaltest::ModalResponder<QMessageBox> no([](QMessageBox* box) {
                modaltest::ButtonWithText(box, QStringLiteral("Nein"))->click();
            });
            m_pPanel->OnGroupDefaults(0);
        }
        QCOMPARE(updates.count(), 0);
        QCOMPARE(g_pRawModule->Data().GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE), 0.8f);
        // 10 is past the last group index, so nothing is asked or written.
        m_pPanel->OnGroupDefaults(10);
        QCOMPARE(updates.count(), 0);

        // A moved sepia slider gets its new reset point from the record after the reset.
        g_pRawModule->Data().SetValue(SRawModuleData::eFX_SEPIA, 0.4f);
        {
            modaltest::ModalResponder<QMessageBox> yes([](QMessageBox* box) {
                modaltest::ButtonWithText(box, QStringLiteral("Ja"))->click();
            });
            // Confirming with "Ja" resets group 0 and emits one update of kind 7.
            m_pPanel->OnGroupDefaults(0);
        }
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates[0][0].toUInt(), 7u);
        QCOMPARE(g_pRawModule->Data().GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE),
                 m_pPanel->DefaultData().GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE));
        // Sepia keeps the 0.4 written outside the panel, because only group 0 was reset.
        QCOMPARE(g_pRawModule->Data().GetValue(SRawModuleData::eFX_SEPIA), 0.4f);
        m_pPanel->Update(true);
        auto* sepia = Control<CRawModuleSlider>(Item::eITEM_FX_SEPIA);
        // After the reset every reset point is taken from the record again. Sepia's becomes the
        // slider position at 0.4 of its range, e.g. 400 for a range of 0 to 1000.
        QCOMPARE(sepia->GetSlider()->GetResetValue(),
                 Helper::MathLerp(sepia->GetMinimum(), sepia->GetMaximum(), 0.4f));
    }

    void oneGroupViewAndBackRestoreTheOpenStates()
    {
        SRawModuleData record = m_pPanel->DefaultData();
        record.SetValue(SRawModuleData::eFX_SEPIA, 0.7f);
        Open(&record);
        const auto& groups = m_pPanel->Groups();
        // This opens a group the record does not modify, to see what happens to it on the way
        // back.
        groups[2]->Collapse(true);  // opened by the user, not modified
        QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);

        // Selecting group 5 switches to the one-group view and emits one update of kind 4.
        m_pPanel->OnGroupSelected(5);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates[0][0].toUInt(), 4u);
        m_pPanel->Update(true);
        // In the one-group view only the selected group shows. No separators show, and no group
        // can be collapsed by the user.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(groups[i]->isVisible(), i == 5);
            QVERIFY(!m_pPanel->GroupSeparators()[i]->isVisible());
            QVERIFY(!groups[i]->IsCollapseEnabled());
        }
        // The selected group is shown opened even though the record does not modify it.
        QVERIFY(groups[5]->IsOpened());

        // -1 is the all-groups view. The forced update afterwards applies the visibility and open
        // states.
        m_pPanel->OnGroupSelected(-1);
        m_pPanel->Update(true);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(groups[i]->isVisible());
            QVERIFY(groups[i]->IsCollapseEnabled());
            // The modified group opens; the others as before, then closed by the request
            // to open exactly the modified ones.
            QCOMPARE(groups[i]->IsOpened(), i == 8);
        }
    }

    void smallSeriesHidesControlsSpacersAndEmptyGroups()
    {
        // A local series overrides the member one for this slot. At 60 x 40 it falls below the
        // minimum side that some values require.
        SeriesOfSize small(60, 40);
        // Open comes after installing the series, so Init re-evaluates which controls the small
        // series allows.
        Open();
        auto* banding = Control<CRawModuleSlider>(Item::eITEM_DENOISE_BANDING);  // minimum side 500
        auto* hotpixel = Control<CRawModuleSlider>(Item::eITEM_DENOISE_HOTPIXEL);  // always
        QVERIFY(!banding->IsActive());
        QVERIFY(hotpixel->IsActive());
        // Group 1 is opened so that visibility reflects only whether a control is active, not a
        // closed group.
        m_pPanel->Groups()[1]->Collapse(true);
        QVERIFY(!banding->isVisible());
        QVERIFY(hotpixel->isVisible());
        // Every spacer standing before an inactive control is inactive and hidden; the
        // others are active.
        int inactiveSpacers = 0;
        for (CRawModuleControlSpacer* spacer : m_pPanel->Spacers()) {
            bool allActive = true;
            for (int id : spacer->Ids())
                allActive = allActive && m_pPanel->FindControlPrivate(id)->IsActive();
            QCOMPARE(spacer->IsActive(), allActive);
            if (!allActive) {
                ++inactiveSpacers;
                // The spacer's group is opened first, so a hidden spacer can only mean an inactive
                // one.
                m_pPanel->Groups()[spacer->GetGroupIdx()]->Collapse(true);
                QVERIFY(!spacer->isVisible());
            }
        }
        QVERIFY(inactiveSpacers > 0);
        // A group without an active control is hidden in the all-groups view.
        int hiddenGroups = 0;
        for (int i = 0; i < 10; ++i) {
            // The panel's group visibility must agree with the static activity query for the same
            // index.
            const bool active = CRawModuleContentManagement::sIsGroupActive(i);
            QCOMPARE(m_pPanel->Groups()[i]->isVisible(), active);
            hiddenGroups += active ? 0 : 1;
        }
        QVERIFY(!CRawModuleContentManagement::sIsValueActive(SRawModuleData::eDENOISE_BANDING));

        // Without a series only the values without a minimum side are offered.
        g_pExposureSeries = nullptr;
        // With no series, value 0 stays usable and value 10 does not.
        QVERIFY(m_pPanel->IsValueUsable(0));
        QVERIFY(!m_pPanel->IsValueUsable(10));
        // Put back before the end of the slot. The local destructor then restores the member
        // series anyway, even if a check above had returned early.
        g_pExposureSeries = &small.series;
        // The count is kept only for inspection; this line silences the unused-variable warning.
        Q_UNUSED(hiddenGroups);
    }

    void spacerIgnoresUnknownIdsAndNeedsAllItsControls()
    {
        // A spacer with no controls counts as active.
        CRawModuleControlSpacer empty(nullptr, 0, m_pPanel);
        empty.SetActive();
        QVERIFY(empty.IsActive());
        // An id that matches no control is skipped and leaves the spacer active.
        empty.AddControl(1 << 30);  // no such control
        empty.SetActive();
        QVERIFY(empty.IsActive());
        auto* fog = Control<CRawModuleSlider>(Item::eITEM_FX_FOG);
        empty.AddControl(fog->GetId());
        fog->SetActive(false);
        // The spacer does not track its controls by itself. SetActive recomputes its state, and
        // one inactive control is enough to make it inactive.
        empty.SetActive();
        QVERIFY(!empty.IsActive());
        // Fog is restored because the shared panel is reused by later slots.
        fog->SetActive(true);
    }

    void colourPickFillsTheSpinBoxesOnceWithoutEcho()
    {
        Open();
        // The cast relies on the colour picker being custom control 0, which the next line checks.
        auto* picker = static_cast<CRawModuleColorPicker*>(m_pPanel->CustomControls()[0]);
        QCOMPARE(picker->GetDesc().eItem, int(Item::eITEM_COLOR_PICKER));
        QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
        QSignalSpy picks(m_pPanel, &CRawModuleControls::SigPickColor);
        picker->PickButton()->click();  // on: one request to the preview, none echoed back
        QCOMPARE(picks.count(), 1);
        // Starting a pick enables the abort shortcut.
        QVERIFY(m_pPanel->AbortShortcut()->isEnabled());
        // The preview ends the pick and hands the colour over.
        m_pPanel->OnPickColor(false);
        m_pPanel->OnSetColor(QColor(200, 180, 160));
        // Ending the pick emits the second pick signal, and the pick button is unchecked again.
        QCOMPARE(picks.count(), 2);
        QVERIFY(!picker->PickButton()->isChecked());
        // Setting three spin boxes from the colour still writes the record and emits SigUpdate
        // once.
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates[0][0].toUInt(), 7u);
        const auto& spins = m_pPanel->SpinBoxes();
        QCOMPARE(spins[0]->value(), 200);
        QCOMPARE(spins[1]->value(), 180);
        QCOMPARE(spins[2]->value(), 160);
        const SRawModuleData& record = g_pRawModule->Data();
        // Each channel is stored as its 0 to 255 value divided by 255, e.g. 200 becomes 0.784.
        QCOMPARE(record.GetValue(SRawModuleData::eWHITEBALANCE_RED), 200.0f / 255.0f);
        QCOMPARE(record.GetValue(SRawModuleData::eWHITEBALANCE_GREEN), 180.0f / 255.0f);
        QCOMPARE(record.GetValue(SRawModuleData::eWHITEBALANCE_BLUE), 160.0f / 255.0f);
        m_pPanel->Update(true);
        QCOMPARE(picker->Color(), QColor(200, 180, 160));
        // The picked colour differs from the reset point, so reset becomes available.
        QVERIFY(picker->ResetButton()->isEnabled());

        // Reset: back to the reset point (the opened record), the record written once.
        picker->ResetButton()->click();
        // The reset writes the record once more.
        QCOMPARE(updates.count(), 2);
        QCOMPARE(record.GetValue(SRawModuleData::eWHITEBALANCE_RED),
                 m_pPanel->DefaultData().GetValue(SRawModuleData::eWHITEBALANCE_RED));
        m_pPanel->Update(true);
        // Back at the reset point, the reset button is disabled again.
        QVERIFY(!picker->ResetButton()->isEnabled());
    }

    void spinBoxPositionsAndRelativeValues()
    {
        SRawModuleData record = m_pPanel->DefaultData();
        record.SetValue(SRawModuleData::eWHITEBALANCE_GREEN, 0.5f);
        Open(&record);
        CRawModuleSpinBox* green = m_pPanel->SpinBoxes()[1];
        QCOMPARE(green->GetDesc().eItem, int(Item::eITEM_WHITEBALANCE_GREEN));
        QCOMPARE(green->value(), 128);  // 127.5 rounded half away from zero
        // setValue alone is not enough here. The test emits SigValueChanged itself, and the panel
        // then stores 100 / 255.
        green->setValue(100);
        emit green->SigValueChanged();
        QCOMPARE(g_pRawModule->Data().GetValue(SRawModuleData::eWHITEBALANCE_GREEN), 100.0f / 255.0f);
    }

    void gridRepaintsWithoutRecalculatingAndFollowsItsGroup()
    {
        Open();
        auto* grid = static_cast<CRawModuleGridControl*>(m_pPanel->CustomControls()[1]);
        QCOMPARE(grid->GetDesc().eItem, int(Item::eITEM_GRID));
        // Open leaves the grid off, so its size and opacity sliders start disabled.
        QVERIFY(!grid->SizeSlider()->IsEnabled());
        QVERIFY(!grid->OpacitySlider()->IsEnabled());
        QVERIFY(!m_pPanel->IsGridEnabled());
        QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
        // Switching the grid on reports 4, not the 7 that value writes report.
        grid->GridButton()->click();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates[0][0].toUInt(), 4u);
        m_pPanel->Update(true);
        QVERIFY(grid->SizeSlider()->IsEnabled());
        grid->SizeSlider()->SetValueFloat(0.8f, false);  // a drag step
        QCOMPARE(updates.count(), 2);
        QCOMPARE(updates[1][0].toUInt(), 4u);
        // A drag step already writes the relative grid size, with a second update of kind 4.
        QCOMPARE(m_pPanel->GetGridSizeRel(), grid->SizeSlider()->GetValueFloat());
        QVERIFY(m_pPanel->GetGridSizeRel() > 0.7f);
        // Opacity was never touched and stays at its 0.5 default.
        QCOMPARE(m_pPanel->GetGridOpacityRel(), 0.5f);

        // Shown only while its group (distortion) is open or the selected one.
        bool drawn = false;
        // The second callback reads drawn by reference, so flipping drawn between steps changes
        // what the panel sees.
        m_pPanel->SetPreviewState([] { return 0; }, [&drawn] { return drawn; });
        CRawModuleGroup* distortion = m_pPanel->Groups()[grid->GetGroupIdx()];
        QCOMPARE(grid->GetGroupIdx(), 7);
        distortion->Collapse(true);
        QVERIFY(m_pPanel->IsGridEnabled());
        QCOMPARE(updates.count(), 3);
        // Opening the distortion group turns the grid on, reported with 0.
        QCOMPARE(updates[2][0].toUInt(), 0u);
        drawn = true;
        distortion->Collapse(false);
        // Closing the group turns it off again and emits another 0.
        QVERIFY(!m_pPanel->IsGridEnabled());
        QCOMPARE(updates.count(), 4);
        QCOMPARE(updates[3][0].toUInt(), 0u);
        // In the one-group view, selecting the grid's group 7 enables the grid even though the
        // group is closed. Selecting another group disables it.
        m_pPanel->OnGroupSelected(7);
        QVERIFY(m_pPanel->IsGridEnabled());
        m_pPanel->OnGroupSelected(3);
        QVERIFY(!m_pPanel->IsGridEnabled());
        // Replaced before drawn goes out of scope, so the panel holds no lambda referring to a
        // dead local.
        m_pPanel->SetPreviewState([] { return 0; }, [] { return false; });
        m_pPanel->OnGroupSelected(-1);
        m_pPanel->Update(true);
        // The next opening switches the grid off again.
        m_pPanel->Init();
        QVERIFY(!grid->IsGridOn());
    }

    void rotatePickerLineAndPickedRotation()
    {
        auto* rotate = static_cast<CRawModuleRotatePicker*>(m_pPanel->CustomControls()[2]);
        QCOMPARE(rotate->GetDesc().eItem, int(Item::eITEM_ROTATE_PICKER));
        // The line thickness depends on the screen size read during Open: 3 at 2560 x 1440 and 1
        // at 1920 x 1080.
        rawmodule::SetScreenSizeSource([] { return QSize(2560, 1440); });
        Open();
        QCOMPARE(m_pPanel->GetRotateLineThickness(), 3);
        rawmodule::SetScreenSizeSource([] { return QSize(1920, 1080); });
        Open();
        QCOMPARE(m_pPanel->GetRotateLineThickness(), 1);
        // The stubbed screen size is cleared so later slots do not see it.
        rawmodule::SetScreenSizeSource(nullptr);

        QVERIFY(m_pPanel->IsRotateValidSpanEnabled());
        QSignalSpy updates(m_pPanel, &CRawModuleControls::SigUpdate);
        rotate->ValidSpanButton()->click();  // the button starts checked after Update: off
        QVERIFY(!m_pPanel->IsRotateValidSpanEnabled());
        QCOMPARE(updates.count(), 1);
        // Toggling the valid-span display reports 4, like the grid.
        QCOMPARE(updates[0][0].toUInt(), 4u);

        QSignalSpy picks(m_pPanel, &CRawModuleControls::SigPickRotate);
        rotate->PickButton()->click();
        QCOMPARE(picks.count(), 1);
        m_pPanel->OnPickRotate(false);
        // The preview hands over 600. The slider takes it as is, while the record stores 0.75, the
        // relative position.
        m_pPanel->OnSetRotate(600);
        QCOMPARE(picks.count(), 2);
        QVERIFY(!rotate->PickButton()->isChecked());
        auto* slider = Control<CRawModuleSlider>(Item::eITEM_DISTORTION_ROTATE);
        QVERIFY(slider);
        QCOMPARE(slider->GetValue(), 600);
        QCOMPARE(updates.count(), 2);
        QCOMPARE(updates[1][0].toUInt(), 7u);
        QCOMPARE(g_pRawModule->Data().GetValue(SRawModuleData::eDISTORTION_ROTATE), 0.75f);
    }

    void selectorShowsActiveGroupsAndMarksModifiedOnes()
    {
        CRawModuleSelector selector(nullptr);
        QSignalSpy selected(&selector, &CRawModuleSelector::SigGroupSelected);
        const auto& buttons = selector.Buttons();
        // Eleven buttons: "all" first with id -1, then each group shifted one place, so button i
        // selects group i - 1.
        QCOMPARE(buttons.size(), 11);
        QCOMPARE(buttons[0]->m_iGroupId, -1);
        for (int i = 1; i < 11; ++i)
            QCOMPARE(buttons[i]->m_iGroupId, i - 1);
        // Buttons 9 and 10 (groups 8 and 9) carry the theme icons named here. Comparing cache keys
        // checks that the same cached icon is used.
        QCOMPARE(buttons[9]->icon().cacheKey(), NevkoThemeIcon(QStringLiteral("Raw_Cat10_FX")).cacheKey());
        QCOMPARE(buttons[10]->icon().cacheKey(), NevkoThemeIcon(QStringLiteral("Raw_Cat09_General")).cacheKey());
        QVERIFY(buttons[9]->toolTip().contains(CRawModuleGroupData::sGetGroupName(8)));
        selector.show();

        // Pressing selects at once, before the release.
        QTest::mousePress(buttons[4], Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        // Button 4 selects group 3 on the press alone.
        QCOMPARE(selected[0][0].toInt(), 3);
        QTest::mouseRelease(buttons[4], Qt::LeftButton);
        QVERIFY(buttons[4]->isChecked());

        // A small series: groups without an active value lose their buttons, "all" never.
        {
            SeriesOfSize small(60, 40);
            Open();
            // A fresh Init goes back to "all" and emits -1.
            selector.Init();
            QVERIFY(buttons[0]->isChecked());
            QCOMPARE(selected.last()[0].toInt(), -1);
            int hidden = 0;
            for (int i = 1; i < 11; ++i) {
                // A group's button shows exactly when that group has an active value.
                QCOMPARE(buttons[i]->isVisible(), CRawModuleContentManagement::sIsGroupActive(i - 1));
                hidden += buttons[i]->isVisible() ? 0 : 1;
            }
            QVERIFY(hidden > 0);
            QVERIFY(buttons[0]->isVisible());
        }

        // The block has ended, so the member's 4000 x 3000 series is current again and Open
        // re-activates every control.
        SRawModuleData record = m_pPanel->DefaultData();
        record.SetValue(SRawModuleData::eFX_SEPIA, 0.7f);
        Open(&record);
        selector.Init();
        selector.Update(m_pPanel);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(!buttons[i]->styleSheet().isEmpty(), i == 9);  // FX (group 8) is position 9
        g_pRawModule->Data().SetValue(SRawModuleData::eFX_SEPIA,
                                      m_pPanel->DefaultData().GetValue(SRawModuleData::eFX_SEPIA));
        m_pPanel->Update(true);
        selector.Update(m_pPanel);
        // With sepia back at its default, the mark is removed again.
        QVERIFY(buttons[9]->styleSheet().isEmpty());
    }

    void applyIsUsableExactlyWhileTheRecordDiffersFromTheDefaults()
    {
        int applied = 0, closed = 0;
        QWidget window;
        // The two callbacks count how often Apply and Close are clicked.
        CRawModuleLowerControls lower(&window, [&applied] { ++applied; }, [&closed] { ++closed; });
        SRawModuleData record = m_pPanel->DefaultData();
        // A record equal to the defaults disables Apply. Close stays enabled either way.
        lower.UpdateControls(record, m_pPanel->DefaultData());
        QVERIFY(!lower.ApplyButton()->isEnabled());
        QVERIFY(lower.CloseButton()->isEnabled());
        // Flipping one value is enough to enable Apply.
        record.SetValue(SRawModuleData::ePANORAMA_MODE, !record.GetValue(SRawModuleData::ePANORAMA_MODE));
        lower.UpdateControls(record, m_pPanel->DefaultData());
        QVERIFY(lower.ApplyButton()->isEnabled());
        QCOMPARE(lower.ApplyButton()->text(), QStringLiteral("Anwenden"));
        QCOMPARE(lower.CloseButton()->text(), QStringLiteral("Schließen"));
        lower.ApplyButton()->click();
        lower.CloseButton()->click();
        // Each click ran its callback exactly once.
        QCOMPARE(applied, 1);
        QCOMPARE(closed, 1);
    }

    void pickRequestsArmTheAbortKey()
    {
        QSignalSpy color(m_pPanel, &CRawModuleControls::SigPickColor);
        QSignalSpy rotate(m_pPanel, &CRawModuleControls::SigPickRotate);
        int mode = 0;
        // OnAbort consults this mode callback. In the checks below, 3 makes it end the rotate pick
        // and 2 the colour pick.
        m_pPanel->SetPreviewState([&mode] { return mode; }, [] { return false; });
        m_pPanel->OnAbort();  // nothing picking
        QCOMPARE(color.count() + rotate.count(), 0);

        // Starting a pick emits the first SigPickRotate itself and arms the abort shortcut.
        m_pPanel->OnPickRotate(true);
        QVERIFY(m_pPanel->AbortShortcut()->isEnabled());
        mode = 3;
        m_pPanel->OnAbort();
        QCOMPARE(rotate.count(), 2);
        // The abort emits the second signal, carrying false.
        QCOMPARE(rotate[1][0].toBool(), false);
        QCOMPARE(color.count(), 0);
        m_pPanel->OnPickRotate(false);
        // Ending the pick disarms the shortcut.
        QVERIFY(!m_pPanel->AbortShortcut()->isEnabled());

        mode = 2;
        m_pPanel->OnPickColor(true);
        QVERIFY(m_pPanel->AbortShortcut()->isEnabled());
        m_pPanel->OnAbort();
        QCOMPARE(color.count(), 2);
        QCOMPARE(color[1][0].toBool(), false);
        // Reset before mode goes out of scope, so no stored lambda refers to a dead local.
        m_pPanel->SetPreviewState([] { return 0; }, [] { return false; });
        m_pPanel->OnPickColor(false);
    }
};

NEVKO_REGISTER_QTEST(RawModuleControlsTest)
#include "rawmodulecontrols_test.moc"
