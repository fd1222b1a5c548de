// The presets dock over temporary preset folders: where its tiles come from and in which
// order, the tiles' buttons, selecting by a click, the floating grid, and the preview job
// (its ticks, a hidden dock, a stop from inside a preview, what CreateAllPreviews applies
// and the scroll position it restores).
#include <QGridLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

#include "test_registry.h"
#include "tests/gui/presetsdocktestsupport.h"

using namespace presetstest;

namespace {

int VisibleButtons(HDRPresetGroupBox* tile)
{
    int count = 0;
    for (QPushButton* button : tile->findChildren<QPushButton*>())
        count += button->isVisibleTo(tile) ? 1 : 0;
    return count;
}

QStringList Titles(const Dock& dock)
{
    QStringList titles;
    for (int i = 0; i < dock->PresetCount(); ++i)
        titles << dock.tile(i)->PostProcessing()->GetDisplayName();
    return titles;
}

int WaitRounds = 0;
void CountWaits(const QString& call)
{
    if (call.endsWith(QLatin1String(" wait")))
        ++WaitRounds;
}

}  // namespace

class HDRPresetsDockWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Without any preset file one neutral tile stands in, selected, and a run finds it.
    void noPresetFileGivesTheSelectedNeutralTile()
    {
        Folders folders;
        Dock dock(folders);
        QCOMPARE(dock->PresetCount(), 1);
        HDRPresetGroupBox* neutral = dock->GetSelectedPresetGroupBox();
        QVERIFY(neutral);
        QVERIFY(neutral->PostProcessing()->Chain().isEmpty());
        dock->CreateAllPreviews(true);
        QCOMPARE(dock.window.mainRuns, QList<HDRPresetGroupBox*>{neutral});
        dock->StopAllPreviews();
    }

    // System presets of generation 3 only, add-on presets once per file, user presets;
    // each source in file-name order; the buttons each kind shows.
    void sourcesOrderAndButtons()
    {
        Folders folders;
        WritePreset(folders.System() + "nevkopp_v2_a.ini", 1, "old", "natural");
        WritePreset(folders.System() + "nevkopp_v3_b.ini", 2, "sys b", "natural");
        WritePreset(folders.System() + "nevkopp_v3_a.ini", 3, "sys a", "color");
        QDir().mkpath(folders.User() + "Addons/settings");
        WritePreset(folders.User() + "Addons/settings/WI_x.ini", 4, "addon x", "glow");
        WritePreset(folders.User() + "Addons/settings/WIN_y.ini", 5, "addon y", "glow");
        WritePreset(folders.User() + "nevkopp_vu_000001.ini", 6, "user 1", "user");
        WritePreset(folders.User() + "nevkopp_vu_000000.ini", 7, "user 0", "user");
        CAddonTable addons;
        addons.m_Addons[0].valid = true;
        addons.m_Addons[0].presets = "WI";
        addons.m_Addons[2].valid = true;
        addons.m_Addons[2].presets = "WI_";  // matches WI_x.ini again
        addons.m_Addons[3].presets = "WIN_";  // not valid: skipped
        Dock dock(folders, &addons);
        // Add-on files in name order ("WIN_" before "WI_").
        QCOMPARE(Titles(dock), (QStringList{"sys a", "sys b", "addon y", "addon x", "user 0", "user 1"}));
        QCOMPARE(dock->AddonPresetPaths(), (QStringList{folders.User() + "Addons/settings/WIN_y.ini",
                                                        folders.User() + "Addons/settings/WI_x.ini"}));
        QCOMPARE(VisibleButtons(dock.tile(1)), 3);
        QCOMPARE(dock.tile(1)->findChildren<QPushButton*>().size(), 3);
        QCOMPARE(VisibleButtons(dock.tile(2)), 3);  // an add-on preset: the edit buttons stay hidden
        QCOMPARE(dock.tile(2)->findChildren<QPushButton*>().size(), 7);
        QCOMPARE(VisibleButtons(dock.tile(4)), 7);
        QVERIFY(dock.tile(4)->m_bUserPreset && !dock.tile(2)->m_bUserPreset);
        QVERIFY(!dock->GetSelectedPresetGroupBox());  // nothing is selected at construction
    }

    // A click on a preview label applies that tile once and leaves only it checked.
    void labelClickSelectsExactlyThatTile()
    {
        Folders folders;
        for (int i = 0; i < 3; ++i)
            WritePreset(folders.User() + QString("nevkopp_vu_00000%1.ini").arg(i), 10 + i, QString("p%1").arg(i), "user");
        Dock dock(folders);
        dock.tile(0)->SetLabelHighlight(true);
        QTest::mouseClick(dock.tile(2)->PictureLabel(), Qt::LeftButton);
        QCOMPARE(dock.Checked(), QList<int>{2});
        QCOMPARE(dock.window.applied, QList<HDRPresetGroupBox*>{dock.tile(2)});
        QCOMPARE(dock->GetSelectedPresetGroupBox(), dock.tile(2));
    }

    // The tile's own requests: reset asks only while the options ask and re-reads the
    // file; rename and tag write the file (an empty name too); a cancelled dialog writes
    // and reports nothing.
    void tileResetRenameAndTag()
    {
        Folders folders;
        WritePreset(folders.User() + "nevkopp_vu_000000.ini", 100, "Alt", "user", "alt");
        Dock dock(folders);
        HDRPresetGroupBox* tile = dock.tile(0);
        tile->PostProcessing()->Chain()[0].parameters[0].pfValues[0] = 0.9f;
        tile->SetReloadButtonEnabledState(true);
        dock.host.security = true;
        dock.host.yes = false;
        tile->ResetButton()->click();
        QCOMPARE(dock.host.questions, 1);
        QCOMPARE(tile->PostProcessing()->Chain()[0].parameters[0].pfValues[0], 0.9f);
        QVERIFY(dock.window.applied.isEmpty());
        dock.host.yes = true;
        tile->ResetButton()->click();
        QCOMPARE(tile->PostProcessing()->Chain()[0].parameters[0].pfValues[0], 0.25f);
        QVERIFY(!tile->ResetButton()->isEnabled());
        QCOMPARE(dock.window.applied, QList<HDRPresetGroupBox*>{tile});
        QCOMPARE(dock.Checked(), QList<int>{0});
        dock.host.security = false;
        tile->SetReloadButtonEnabledState(true);
        tile->ResetButton()->click();
        QCOMPARE(dock.host.questions, 2);
        QCOMPARE(dock.host.events, QStringList(3, "0608_PresetToDefault"));

        dock.host.textAccepted = false;
        tile->RenameButton()->click();
        tile->SearchTagButton()->click();
        QCOMPARE(dock.host.events.size(), 3);
        dock.host.textAccepted = true;
        dock.host.text = "";
        tile->RenameButton()->click();
        const QSettings renamed(folders.User() + "nevkopp_vu_000000.ini", QSettings::IniFormat);
        QCOMPARE(renamed.value("DisplayName").toString(), QString(""));
        QCOMPARE(dock.host.events.last(), QString("0607_PresetRenamed"));
        dock.host.text = "Abend, rot";
        tile->SearchTagButton()->click();
        QCOMPARE(QSettings(folders.User() + "nevkopp_vu_000000.ini", QSettings::IniFormat).value("SearchTag").toString(),
                 QString("Abend, rot"));
        QCOMPARE(dock->SearchTags(), (QStringList{"", "", "Abend, rot", "Abend", "rot"}));
    }

    // Floating 700 pixels wide with 280-pixel tiles: 2 columns; docked: 1. Hidden tiles
    // take no place.
    void floatingGridColumns()
    {
        Folders folders;
        for (int i = 0; i < 5; ++i)
            WritePreset(folders.User() + QString("nevkopp_vu_00000%1.ini").arg(i), 10 + i, QString("p%1").arg(i), "user");
        QMainWindow main;
        FakeHost host;
        auto* dock = new HDRPresetsDockWidget("Voreinstellungen", &main, Qt::WindowFlags(), &host, nullptr,
                                              folders.User());
        main.addDockWidget(Qt::RightDockWidgetArea, dock);
        for (int i = 0; i < dock->PresetCount(); ++i)
            dock->GetPresetGroupBox(i)->setFixedSize(280, 180);
        dock->GetPresetGroupBox(1)->m_bFilterVisible = false;
        auto* grid = qobject_cast<QGridLayout*>(dock->TileScrollArea()->widget()->layout());
        auto cell = [&](int tile) {
            const int index = grid->indexOf(dock->GetPresetGroupBox(tile));
            int row = -1, column = -1, rows = 0, columns = 0;
            if (index >= 0)
                grid->getItemPosition(index, &row, &column, &rows, &columns);
            return QPoint(column, row);
        };
        dock->setFloating(true);
        dock->show();  // a floating dock may grow beyond the docked width
        dock->resize(700, 600);
        QCOMPARE(dock->width(), 700);
        dock->ReLayout();
        QCOMPARE(cell(0), QPoint(0, 0));
        QCOMPARE(cell(1), QPoint(-1, -1));
        QCOMPARE(cell(2), QPoint(1, 0));
        QCOMPARE(cell(3), QPoint(0, 1));
        QCOMPARE(cell(4), QPoint(1, 1));
        dock->setMinimumWidth(100);
        dock->resize(200, 600);  // narrower than a tile: still one column
        dock->ReLayout();
        QCOMPARE(cell(3), QPoint(0, 2));
        dock->setFloating(false);
        dock->ReLayout();
        QCOMPARE(cell(4), QPoint(0, 3));
    }

    // A tick computes at most two pending previews: the next of the category on screen,
    // then the next in tile order. A hidden dock computes none.
    void ticksComputeCategoryFirstAtMostTwo()
    {
        Folders folders;
        const char* categories[] = {"natural", "natural", "landscape", "landscape"};
        for (int i = 0; i < 4; ++i)
            WritePreset(folders.System() + QString("nevkopp_v3_%1.ini").arg(i), 10 + i, QString("p%1").arg(i),
                        categories[i]);
        Dock dock(folders);
        dock->SelectFilterButton(6);  // "Landschaft"
        QVERIFY(dock->IsFilterButtonChecked(6));
        for (int i = 0; i < 4; ++i)
            dock.tile(i)->m_bPreviewDone = false;
        QVERIFY(QMetaObject::invokeMethod(dock.dock, "createOnePreview"));  // hidden
        QVERIFY(dock.host.previews.isEmpty());
        QCOMPARE(dock->RunningPreviews(), 0);
        dock.window.show();
        dock->show();
        QVERIFY(QMetaObject::invokeMethod(dock.dock, "createOnePreview"));
        QCOMPARE(dock.host.previews, (QList<HDRPresetGroupBox*>{dock.tile(2), dock.tile(0)}));
        QVERIFY(QMetaObject::invokeMethod(dock.dock, "createOnePreview"));
        QVERIFY(QMetaObject::invokeMethod(dock.dock, "createOnePreview"));
        QCOMPARE(dock.host.previews.size(), 4);
        QCOMPARE(dock.host.previews.mid(2), (QList<HDRPresetGroupBox*>{dock.tile(3), dock.tile(1)}));
        QVERIFY(!dock.tile(1)->PictureLabel()->pixmap().isNull());
        QCOMPARE(dock->RunningPreviews(), 0);
    }

    // StopAllPreviews from inside a preview stops the timer and returns without waiting.
    void stopFromInsideAPreviewReturnsAtOnce()
    {
        Folders folders;
        WritePreset(folders.System() + "nevkopp_v3_a.ini", 1, "a", "natural");
        Dock dock(folders);
        dock.window.show();
        dock->show();
        bool running = false;
        dock.host.onPreview = [&](HDRPresetGroupBox*) {
            running = dock->RunningPreviews() > 0;
            dock->StopAllPreviews();
        };
        WaitRounds = 0;
        HDRPresetsDockWidget::SetCallObserver(CountWaits);
        dock.tile(0)->m_bPreviewDone = false;
        dock->PreviewTimer()->start(20);
        QVERIFY(QMetaObject::invokeMethod(dock.dock, "createOnePreview"));
        HDRPresetsDockWidget::SetCallObserver(nullptr);
        QVERIFY(running);
        QVERIFY(!dock->PreviewTimer()->isActive());
        QCOMPARE(WaitRounds, 0);
        QCOMPARE(dock->RunningPreviews(), 0);
    }

    // What CreateAllPreviews(true) applies: the calculated tile, else the first visible
    // one; of two checked tiles the later one.
    void createAllPreviewsAppliesTheSelection_data()
    {
        QTest::addColumn<int>("calculated");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("applied");
        QTest::newRow("calculated") << 2 << QList<int>{} << QList<int>{} << 2;
        QTest::newRow("first visible") << -1 << QList<int>{} << QList<int>{0} << 1;
        QTest::newRow("later of two checked") << -1 << QList<int>{1, 3} << QList<int>{} << 3;
        QTest::newRow("calculated beside a checked one") << 0 << QList<int>{2} << QList<int>{} << 2;
    }
    void createAllPreviewsAppliesTheSelection()
    {
        QFETCH(int, calculated);
        QFETCH(QList<int>, checked);
        QFETCH(QList<int>, hidden);
        QFETCH(int, applied);
        Folders folders;
        for (int i = 0; i < 4; ++i)
            WritePreset(folders.System() + QString("nevkopp_v3_%1.ini").arg(i), 10 + i, QString("p%1").arg(i), "natural");
        Dock dock(folders);
        if (calculated >= 0)
            dock.tile(calculated)->m_bCalculated = true;
        for (int i : checked)
            dock.tile(i)->SetLabelHighlight(true);
        for (int i : hidden)
            dock.tile(i)->m_bFilterVisible = false;
        dock->CreateAllPreviews(true);
        QCOMPARE(dock.window.mainRuns, QList<HDRPresetGroupBox*>{dock.tile(applied)});
        QCOMPARE(dock.window.previews, QList<HDRPresetGroupBox*>{dock.tile(applied)});
        QVERIFY(dock.tile(applied)->m_bPreviewDone);
        QVERIFY(dock->PreviewTimer()->isActive());
        QCOMPARE(dock->PreviewTimer()->interval(), 20);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dock.tile(i)->m_bPreviewDone, i == applied);
        dock->StopAllPreviews();
    }

    // Scroll positions stored with a project are applied by the next CreateAllPreviews
    // and then forgotten.
    void storedScrollPositionsAreAppliedOnce()
    {
        Folders folders;
        for (int i = 0; i < 8; ++i)
            WritePreset(folders.System() + QString("nevkopp_v3_%1.ini").arg(i), 10 + i, QString("p%1").arg(i), "natural");
        Dock dock(folders);
        dock->resize(312, 500);
        dock.window.show();
        dock->show();
        dock->SelectFilterButton(0);
        QApplication::processEvents();
        QSettings project(folders.Other() + "project.ini", QSettings::IniFormat);
        project.setValue("PresetsDock/Selected", 0);
        project.setValue("PresetsDock/ScrollVerPos", 400);
        project.setValue("PresetsDock/ScrollHorPos", 0);
        project.setValue("Filter/Button0", true);
        dock->LoadProject(project, folders.Other());
        QScrollBar* bar = dock->TileScrollArea()->verticalScrollBar();
        QVERIFY(bar->maximum() >= 400);
        bar->setValue(0);
        dock->CreateAllPreviews(true);
        QCOMPARE(bar->value(), 400);
        bar->setValue(10);
        dock->CreateAllPreviews(true);
        QCOMPARE(bar->value(), 10);
        dock->StopAllPreviews();
    }
};

NEVKO_REGISTER_QTEST(HDRPresetsDockWidgetTest)
#include "hdrpresetsdockwidget_test.moc"
