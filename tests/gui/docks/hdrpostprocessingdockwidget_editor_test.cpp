// The chain editor of the post-processing dock: adding, copying, resetting and removing
// entries with the confirmation questions, switching and reordering them, control
// changes written back into the entry (with the changed flag only for real changes),
// layer icons, entries whose parameters do not match their page, and an operator added
// from the catalogue run by the chain runner with each control in its engine row.
#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrpositionpicker.h"
#include "model/postprocessing.h"
#include "test_registry.h"

#include <cstring>

namespace {

using Dock = HDRPostProcessingDockWidget;

// Confirmation questions answered from the test; every question is recorded.
struct SQuestionHost : IPostProcessingDockHost {
    // Returned by SecurityQuestions. The "not asked" row of removeAndRemoveAll sets it to false
    // and expects no recorded question and the entry removed.
    bool questions = true;
    // Returned by every Ask. With questions on, false keeps the entries in the "asked, no" row.
    bool answer = true;
    // Each question is stored as "title|text", so a test can compare the whole wording or only its
    // title prefix.
    QStringList asked;
    bool SecurityQuestions() const override { return questions; }
    bool Ask(QWidget*, const QString& title, const QString& text) override
    {
        asked << title + QLatin1Char('|') + text;
        return answer;
    }
};

// A dock with a current preset and a counter of rerun requests.
struct SEditor {
    SQuestionHost host;
    // Members are built in declaration order and destroyed in reverse, so host exists before the
    // dock that holds its address and outlives it. The first argument shows up as the window
    // title's prefix in noParameterEntryShowsTheImpossibleLayer.
    Dock dock{QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host};
    CPostProcessing preset;
    int reruns = 0;
    SEditor()
    {
        // Connected before the preset is set and then zeroed, so each test starts at 0 whatever
        // SetCurrentPostProcessing emits.
        QObject::connect(&dock, &Dock::updateCurrentPostProcessing, [this] { ++reruns; });
        dock.SetCurrentPostProcessing(&preset);
        reruns = 0;
    }
    QListWidgetItem* catalogueItem(const char* kernel) const
    {
        // Catalogue items are looked up by the OperatorEffectId of the kernel name, the same id
        // bareEntry stores in uiHash.
        return dock.FindOperatorListItem(OperatorEffectId(QLatin1String(kernel)));
    }
    QListWidgetItem* add(const char* kernel) { return dock.addNewOperator(catalogueItem(kernel)); }
    QListWidgetItem* row(int r) const { return dock.ChainList()->item(r); }
    const Dock::SParameterSet& set(const char* kernel)
    {
        // The parameter set is indexed by catalogue position, not by chain row, so all chain rows
        // of one operator share these controls.
        return dock.ParameterSet(dock.FindOperatorListItemIdx(OperatorEffectId(QLatin1String(kernel))));
    }
    QStringList kernels() const
    {
        QStringList k;
        // Kernel names in chain order, used to compare the order after moves.
        for (const SOperator& e : preset.Chain())
            k << e.sKernelName;
        return k;
    }
};

const char* const kFattal = "RZ_calcPixelTMfattal";
const char* const kVignette = "RZ_calcPixelVignette";
const char* const kSharpen = "RZ_calcPixelSharpen";
const char* const kNegative = "RZ_calcPixelNegative";

// A chain entry of the kernel without parameters, as an older preset may hold.
SOperator bareEntry(const char* kernel)
{
    SOperator entry;
    entry.sKernelName = QLatin1String(kernel);
    // No parameters are appended, so the entry matches no page layout.
    entry.uiHash = OperatorEffectId(entry.sKernelName);
    return entry;
}

QVector<int32_t> kinds(const SOperator& e)
{
    // Parameter types in order, used to check the layout an added entry gets.
    QVector<int32_t> k;
    for (const SParameter& p : e.parameters)
        k << p.eType;
    return k;
}

// Records the rows of every launch.
struct SRowLauncher : IPostProcessingLauncher {
    QVector<RZ_Params> params;
    QStringList names;
    int Launch(const char* name, unsigned, unsigned, unsigned short*, unsigned short*,
               RZ_Params* p, int, float, float, bool, bool) override
    {
        names << QLatin1String(name);
        // Appending *p copies the record, so what is compared is the state at launch time.
        params << *p;
        // Every launch reports 0.
        return 0;
    }
};

}  // namespace

class PPChainEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void addCopyAndReset()
    {
        SEditor e;
        QListWidgetItem* item = e.add(kFattal);
        QVERIFY(item);
        // Adding an active entry reruns once and marks the preset changed.
        QCOMPARE(e.reruns, 1);
        QVERIFY(e.preset.IsChanged());
        QCOMPARE(e.preset.Chain().size(), 1);
        const SOperator& entry = e.preset.Chain()[0];
        // Index 6 is the combo's parameter: pfValues[0] holds the blend id and pfValues[1] the
        // opacity, which opacityRefusedWhileCalculating changes through the spin box.
        QCOMPARE(kinds(entry), QVector<int32_t>({eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSLIDER,
                                                 eSPLINE, eCOMBO, eGEO}));
        QCOMPARE(entry.parameters[1].pfValues[0], 0.65f);
        QCOMPARE(entry.parameters[6].pfValues[0], 0.0f);
        QCOMPARE(entry.parameters[6].pfValues[1], 100.0f);
        QCOMPARE(item->checkState(), Qt::Checked);
        QCOMPARE(item->text(), entry.sDisplayName);
        QCOMPARE(e.dock.ChainGroup()->title(), QStringLiteral("gewählte Filter (1/1)"));
        QCOMPARE(e.dock.PageStack()->currentIndex(), 0);
        QVERIFY(e.dock.RadiusDisplayButton()->isEnabled());  // Fattal has a radius slider

        // An inactive entry gives an active copy with the same values.
        e.preset.Chain()[0].parameters[1].pfValues[0] = 0.9f;
        // Unchecking is itself a rerun, the second one.
        e.row(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(e.reruns, 2);
        QVERIFY(!e.preset.Chain()[0].bActive);
        // The 0.9 was written only into the entry, so the copy takes its values from the entry
        // rather than from the page. The copy lands at row 1 and becomes current.
        QListWidgetItem* copy = e.dock.copyOperator(e.row(0));
        QCOMPARE(e.preset.Chain().size(), 2);
        QVERIFY(e.preset.Chain()[1].bActive);
        QCOMPARE(copy->checkState(), Qt::Checked);
        QCOMPARE(e.preset.Chain()[1].parameters[1].pfValues[0], 0.9f);
        QCOMPARE(e.dock.ChainList()->currentRow(), 1);
        QCOMPARE(e.set(kFattal).sliders[1]->GetValueF(), 0.9f);  // the page shows the copy

        // Reset writes the defaults into the entry and the page; an inactive one reruns nothing.
        const int before = e.reruns;
        // Row 0 is the inactive original: its defaults are written but no rerun follows. Row 1 is
        // the active copy and reruns once.
        e.dock.resetOperator(e.row(0));
        QCOMPARE(e.preset.Chain()[0].parameters[1].pfValues[0], 0.65f);
        QCOMPARE(e.reruns, before);
        e.dock.resetOperator(e.row(1));
        QCOMPARE(e.reruns, before + 1);
    }

    void removeAndRemoveAll_data()
    {
        QTest::addColumn<bool>("questions");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("asked, yes") << true << true << true;
        QTest::newRow("asked, no") << true << false << false;
        // With questions off the answer is ignored and removal goes ahead.
        QTest::newRow("not asked") << false << false << true;
    }
    void removeAndRemoveAll()
    {
        QFETCH(bool, questions);
        QFETCH(bool, answer);
        QFETCH(bool, removed);
        SEditor e;
        e.dock.ExpertModeButton()->click();
        e.add(kFattal);
        e.add(kSharpen);
        // Sharpen, at row 1, is made inactive so that its removal needs no rerun.
        e.row(1)->setCheckState(Qt::Unchecked);
        e.host.questions = questions;
        e.host.answer = answer;
        // Reruns from setup are dropped; only removals count from here on.
        e.reruns = 0;

        // A double click removes; an inactive entry reruns nothing.
        emit e.dock.ChainList()->itemDoubleClicked(e.row(1));
        // The question names the entry by its display name. Without questions nothing is recorded,
        // so value(0) gives an empty string.
        QCOMPARE(e.host.asked.value(0),
                 questions ? QString::fromUtf8("Operator entfernen|Soll der Operator \"Schärfen\" aus "
                                               "der Liste entfernt werden?")
                           : QString());
        QCOMPARE(e.preset.Chain().size(), removed ? 1 : 2);
        QCOMPARE(e.dock.ChainList()->count(), removed ? 1 : 2);
        QCOMPARE(e.reruns, 0);
        // Fattal is active, so its removal reruns once, but only where the answers let the entries
        // go. An empty chain hides the page stack.
        e.dock.removeOperator(e.row(0));
        QCOMPARE(e.reruns, removed ? 1 : 0);
        QCOMPARE(e.dock.PageStack()->isHidden(), removed);

        // Remove all reruns once, even on an empty list.
        e.reruns = 0;
        // With questions on, the answer also governs this step; in the "asked, no" row both
        // entries stay.
        e.dock.removeAllOperators();
        QCOMPARE(e.reruns, removed ? 1 : 0);
        QCOMPARE(e.preset.Chain().isEmpty(), removed);
        if (questions)
            QVERIFY(e.host.asked.last().startsWith(QStringLiteral("Alle Operatoren entfernen|")));
        // A new entry brings the hidden page stack back.
        e.add(kFattal);
        QVERIFY(!e.dock.PageStack()->isHidden());
    }

    void moveToTheTop_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("active") << true;
        QTest::newRow("inactive") << false;
    }
    void moveToTheTop()
    {
        QFETCH(bool, active);
        SEditor e;
        e.add(kFattal);
        e.add(kSharpen);
        e.add(kVignette);
        // Vignette is the last row; its state decides whether the move to the top reruns.
        e.row(2)->setCheckState(active ? Qt::Checked : Qt::Unchecked);
        e.reruns = 0;
        _QListWidget* list = e.dock.ChainList();
        // The menu offers the moves a row can make.
        QVERIFY(!list->ContextActions(e.row(0)).contains(list->m_pTopAct));
        QVERIFY(list->ContextActions(e.row(0)).contains(list->m_pBottomAct));
        QVERIFY(!list->ContextActions(e.row(2)).contains(list->m_pBottomAct));
        QVERIFY(!list->ContextActions(nullptr).contains(list->m_pRemoveAct));

        list->SetContextItem(e.row(2));
        list->m_pTopAct->trigger();
        // OldIndexList gives, for each new row, the row it came from: Vignette moves from 2 to 0
        // and pushes Fattal and Sharpen down, hence 2, 0, 1.
        QCOMPARE(QVector<unsigned>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()),
                 QVector<unsigned>({2, 0, 1}));
        QCOMPARE(e.kernels(), QStringList({kVignette, kFattal, kSharpen}));
        QCOMPARE(e.preset.Chain()[0].bActive, active);
        QCOMPARE(e.row(0)->text(), e.preset.Chain()[0].sDisplayName);
        QCOMPARE(list->currentRow(), 0);
        // Only an active entry changes the result, so an inactive one moves without a rerun.
        QCOMPARE(e.reruns, active ? 1 : 0);
        // Moving the last row to the end changes nothing.
        list->SetContextItem(e.row(2));
        // The spy starts after the move to the top, so it sees only the move to the bottom.
        QSignalSpy order(list, &_QListWidget::orderChanged);
        list->m_pBottomAct->trigger();
        QCOMPARE(order.size(), 0);
    }

    void singleRowOffersNoMove()
    {
        SEditor e;
        e.add(kFattal);
        _QListWidget* list = e.dock.ChainList();
        const QList<QAction*> actions = list->ContextActions(e.row(0));
        QVERIFY(!actions.contains(list->m_pTopAct));
        QVERIFY(!actions.contains(list->m_pBottomAct));
        // With no move actions, remove is directly preceded by a null entry, and reset comes
        // before that.
        QCOMPARE(actions.at(actions.indexOf(list->m_pRemoveAct) - 1), nullptr);
        QCOMPARE(actions.at(actions.indexOf(list->m_pRemoveAct) - 2), list->m_pResetAct);
    }

    void controlChangesReachTheEntry()
    {
        SEditor e;
        e.add(kFattal);
        // Cleared after adding, so only control changes can set the flag.
        e.preset.SetChanged(false);
        const Dock::SParameterSet& set = e.set(kFattal);
        HDRSlider* slider = set.sliders[1];
        const float stored = e.preset.Chain()[0].parameters[1].pfValues[0];

        // Below 0.0002 the value is stored without the changed flag.
        slider->SetValueF(stored + 0.0001f);
        // The value is read back from the slider, which may not keep the exact value given; the
        // entry must hold what the slider reports.
        const float small = slider->GetValueF();
        emit slider->valueUpdated();
        QCOMPARE(e.preset.Chain()[0].parameters[1].pfValues[0], small);
        QVERIFY(!e.preset.IsChanged());
        slider->SetValueF(stored + 0.1f);
        emit slider->valueUpdated();
        QVERIFY(e.preset.IsChanged());

        // A curve change: all 256 values copied.
        e.preset.SetChanged(false);
        set.splines[0]->SetPos(0.3f, 0.7f, 2);
        emit set.splines[0]->valueUpdated();
        QCOMPARE(e.preset.Chain()[0].parameters[5].pfValues[4], 0.3f);
        QVERIFY(e.preset.IsChanged());

        // An inactive entry stores and reruns nothing.
        e.row(0)->setCheckState(Qt::Unchecked);
        e.preset.SetChanged(false);
        e.reruns = 0;
        slider->SetValueF(0.2f);
        emit slider->valueUpdated();
        // The value still reaches the entry; only the changed flag and the rerun stay off.
        QCOMPARE(e.preset.Chain()[0].parameters[1].pfValues[0], slider->GetValueF());
        QVERIFY(!e.preset.IsChanged());
        QCOMPARE(e.reruns, 0);

        // Two rows of one operator share its page; each row shows its own values.
        e.row(0)->setCheckState(Qt::Checked);
        // A second Fattal row shares the page. Selecting each row loads its own values into the
        // shared slider, and the new row holds the default 0.65.
        e.add(kFattal);
        e.dock.selectOperator(0);
        QCOMPARE(slider->GetValueF(), e.preset.Chain()[0].parameters[1].pfValues[0]);
        e.dock.selectOperator(1);
        QCOMPARE(slider->GetValueF(), 0.65f);
    }

    void opacityRefusedWhileCalculating()
    {
        SEditor e;
        e.add(kFattal);
        GUI::CDoubleSpinBox* opacity = e.set(kFattal).opacities[0];
        // The spin box is changed while the engine reports a calculation, and the mode is cleared
        // before the checks. The control falls back to 100 and the entry keeps 100.
        RZ_UI_SetIsCalculatingMode(1);
        opacity->setValue(40.0);
        RZ_UI_SetIsCalculatingMode(0);
        QCOMPARE(opacity->value(), 100.0);
        QCOMPARE(e.preset.Chain()[0].parameters[6].pfValues[1], 100.0f);
        // Once the calculation has ended, the same value is taken into pfValues[1] of the combo
        // parameter.
        opacity->setValue(40.0);
        QCOMPARE(e.preset.Chain()[0].parameters[6].pfValues[1], 40.0f);
    }

    void layerIcons_data()
    {
        QTest::addColumn<int>("blend");
        QTest::addColumn<bool>("geometry");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("state");
        QTest::newRow("normal") << 0 << false << "Layer_00_normal" << "normal";
        QTest::newRow("other") << 5 << false << "Layer_01_lighten" << "aktiv";
        QTest::newRow("37 with a set") << 37 << true << "Layer_02_lighten+selective" << "aktiv";
        QTest::newRow("39") << 39 << false << "Layer_04_lighten" << "aktiv";
    }
    void layerIcons()
    {
        QFETCH(int, blend);
        QFETCH(bool, geometry);
        QFETCH(QString, icon);
        QFETCH(QString, state);
        SEditor e;
        e.add(kVignette);
        const Dock::SParameterSet& set = e.set(kVignette);
        if (geometry) {
            set.geometries[0]->SetGeometry(2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f, 3);
            emit set.geometries[0]->valueUpdated();
        }
        GUI::CComboBox* combo = set.combos[0];
        // Blend ids are found by data, because separators make row and id differ.
        combo->setCurrentIndex(combo->findData(blend, Qt::UserRole));
        // On the Vignette page the combo's parameter is index 5, which holds the blend id as a
        // float.
        QCOMPARE(e.preset.Chain()[0].parameters[5].pfValues[0], float(blend));
        QCOMPARE(e.dock.ChainList()->item(0)->data(Qt::DecorationRole).value<QIcon>().name(), icon);
        QVERIFY(e.row(0)->toolTip().contains(QStringLiteral("Layer Effekt: ") + state + "<br/><br/>"));

        // The entry's blend id selects its combo row again.
        e.add(kSharpen);
        // Adding Sharpen selected the new row. Selecting row 0 again sets the shared combo back
        // from the entry's stored id.
        e.dock.selectOperator(0);
        QCOMPARE(combo->currentData(Qt::UserRole).toInt(), blend);
    }

    void mismatchedEntriesAreLoadedOnlyWhereBothExist()
    {
        SEditor e;
        CPostProcessing old;
        // The entry has three parameters where the Fattal page expects eight, and its third is a
        // colour where the page has a slider.
        SOperator entry = bareEntry(kFattal);
        for (int32_t kind : {eSLIDER, eSLIDER, eCOLOR}) {  // two sliders and a stray colour
            SParameter p;
            p.eType = kind;
            p.pfValues[0] = 0.25f;
            entry.parameters.append(p);
        }
        old.Chain() = {entry};
        // The dock switches to old; e.preset stays with the fixture, unused.
        e.dock.SetCurrentPostProcessing(&old);
        const Dock::SParameterSet& set = e.set(kFattal);
        // Slider 1 matches a slider parameter, so it takes 0.25.
        QCOMPARE(set.sliders[1]->GetValueF(), 0.25f);
        // A control past the entry's parameters writes nothing.
        set.sliders[4]->SetValueF(0.75f);
        emit set.sliders[4]->valueUpdated();
        // Slider 4 has no parameter in the entry, and nothing is appended for it.
        QCOMPARE(old.Chain()[0].parameters.size(), 3);
        set.splines[0]->SetPos(0.5f, 0.5f, 1);
        emit set.splines[0]->valueUpdated();
        // The curve has no parameter in the entry; the colour at index 2 keeps its 0.25.
        QCOMPARE(old.Chain()[0].parameters[2].pfValues[0], 0.25f);
        e.dock.resetOperator(e.row(0));
        // Reset writes the slider's centre value into the matching parameter and leaves the
        // mismatched colour alone.
        QCOMPARE(old.Chain()[0].parameters[0].pfValues[0], set.sliders[0]->GetCenterValueF());
        QCOMPARE(old.Chain()[0].parameters[2].pfValues[0], 0.25f);
    }

    void noParameterEntryShowsTheImpossibleLayer()
    {
        SEditor e;
        CPostProcessing bare;
        bare.Chain() = {bareEntry(kNegative)};
        e.dock.SetCurrentPostProcessing(&bare);
        QCOMPARE(e.row(0)->data(Qt::DecorationRole).value<QIcon>().name(),
                 QStringLiteral("Layer_xx_impossible"));
        QVERIFY(e.row(0)->toolTip().contains(QString::fromUtf8("nicht verfügbar")));
        // Fattal enabled this button through its radius slider; an entry without parameters leaves
        // it disabled.
        QVERIFY(!e.dock.RadiusDisplayButton()->isEnabled());
        QCOMPARE(e.dock.windowTitle(), QStringLiteral("Expertenmodus: ") + bare.GetDisplayName());
    }

    void catalogueOperatorRunsWithItsRows()
    {
        SRowLauncher launcher;
        // The launcher is static. It and the buffer are released after the inner block and before
        // the checks, so a failing QCOMPARE cannot leave them set.
        CPostProcessing::SetLauncher(&launcher);
        // 64 by 48 pixels, three channels each, every value 20000.
        std::vector<unsigned short> picture(64 * 48 * 3, 20000);
        QVERIFY(CPostProcessing::InitBuffer(picture.data(), QSize(64, 48), QSize(64, 48), false));
        {
            // The editor is destroyed at the end of the block, before the launcher is detached.
            SEditor e;
            e.add(kVignette);
            const Dock::SParameterSet& set = e.set(kVignette);
            set.positions[0]->SetPos(0.25f, 0.75f, 0);
            emit set.positions[0]->valueUpdated();
            set.colors[0]->SetColor(0.1f, 0.2f, 0.3f);
            emit set.colors[0]->valueUpdated();
            set.combos[0]->setCurrentIndex(set.combos[0]->findData(37, Qt::UserRole));
            set.opacities[0]->setValue(60.0);
            set.geometries[0]->SetGeometry(2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f, 0);
            emit set.geometries[0]->valueUpdated();
            e.preset.SetChanged(true);
            // Vignette is the only entry, so one launch is expected.
            e.preset.Process(64, 48, false);
        }
        CPostProcessing::SetLauncher(nullptr);
        CPostProcessing::DeleteBuffer();
        QCOMPARE(launcher.names, QStringList({kVignette}));
        const RZ_Params& p = launcher.params[0];
        // Rows follow the entry's parameters: row 3 is the position, row 4 the colour, row 5 the
        // combo with blend id and opacity, and row 6 the geometry with the first and third values
        // given to SetGeometry.
        QCOMPARE(p.p[0][0], 0.45f);
        QCOMPARE(p.p[3][0], 0.25f);
        QCOMPARE(p.p[3][1], 0.75f);
        // The colour picker holds channels in 255ths: 0.1 and 0.3 become 25 and 76.
        QCOMPARE(p.p[4][2], 25.0f / 255.0f);
        QCOMPARE(p.p[4][4], 76.0f / 255.0f);
        QCOMPARE(p.p[5][0], 37.0f);
        QCOMPARE(p.p[5][1], 60.0f);
        QCOMPARE(p.p[6][0], 2.0f);
        QCOMPARE(p.p[6][2], 0.2f);
    }
};

NEVKO_REGISTER_QTEST(PPChainEditorTest)

#include "hdrpostprocessingdockwidget_editor_test.moc"
