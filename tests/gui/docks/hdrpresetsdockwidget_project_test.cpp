// The presets dock in projects: the stored keys (against a committed fixture), the copies
// of changed presets and where a loaded copy goes, the filter fall-backs; and the list
// operations delete and move.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "tests/shared/buildpaths.h"
#include "tests/gui/presetsdocktestsupport.h"
#include "test_registry.h"

using namespace presetstest;

namespace {

QString Fixture(const QString& name)
{
    return buildpaths::InSource("/tests/gui/data/presets/") + name;
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Changes a tile's chain in memory as the main window does after an edit.
void Change(HDRPresetGroupBox* tile, float value)
{
    tile->PostProcessing()->Chain()[0].parameters[0].pfValues[0] = value;
    tile->SetReloadButtonEnabledState(true);
    if (tile->SaveButton())
        tile->SaveButton()->setEnabled(true);
}

float Value(HDRPresetGroupBox* tile)
{
    return tile->PostProcessing()->Chain()[0].parameters[0].pfValues[0];
}

}  // namespace

class HDRPresetsDockWidgetProjectTest : public QObject
{
    Q_OBJECT

private slots:
    // The project keys as a committed fixture holds them, key by key in both directions.
    void projectKeysMatchTheFixture()
    {
        Folders folders;
        for (int i = 0; i < 3; ++i)
            WritePreset(folders.System() + QString("nevkopp_v3_%1.ini").arg(i), 10 + i, QString("p%1").arg(i), "color");
        Dock dock(folders);
        dock->SelectFilterButton(3);  // "Farben"; applies tile 0
        dock.tile(0)->SetLabelHighlight(false);
        dock.tile(2)->SetLabelHighlight(true);
        QSettings saved(folders.Other() + "project.ini", QSettings::IniFormat);
        QDir().mkpath(folders.Other() + "data");
        dock->SaveProject(saved, folders.Other() + "data");
        saved.sync();
        if (qEnvironmentVariableIsSet("NEVKO_WRITE_FIXTURES")) {
            QFile::remove(Fixture("project.ini"));
            QVERIFY(QFile::copy(folders.Other() + "project.ini", Fixture("project.ini")));
        }
        const QSettings fixture(Fixture("project.ini"), QSettings::IniFormat);
        QCOMPARE(saved.allKeys(), fixture.allKeys());
        for (const QString& key : fixture.allKeys())
            QCOMPARE(saved.value(key).toString(), fixture.value(key).toString());
        // And read back from the fixture.
        Dock again(folders);
        QSettings project(Fixture("project.ini"), QSettings::IniFormat);
        again->LoadProject(project, folders.Other() + "data");
        QVERIFY(again->IsFilterButtonChecked(3));
        QVERIFY(again.tile(2)->m_bCalculated && !again.tile(0)->m_bCalculated);
        again->CreateAllPreviews(true);
        QCOMPARE(again.window.mainRuns, QList<HDRPresetGroupBox*>{again.tile(2)});
        again->StopAllPreviews();
    }

    // Two changed user presets leave exactly their two copies; an earlier save's copies
    // go. Loading finds a renumbered user preset by its stamp.
    void changedPresetsTravelWithTheProject()
    {
        Folders folders;
        for (int i = 0; i < 3; ++i)
            WritePreset(folders.User() + QString("nevkopp_vu_00000%1.ini").arg(i), 100 + i, QString("u%1").arg(i), "user");
        const QString data = folders.Other() + "data";
        QDir().mkpath(data);
        QFile stale(data + "/nevkopp_vu_000009.ini");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        {
            Dock dock(folders);
            Change(dock.tile(0), 0.5f);
            Change(dock.tile(2), 0.75f);
            QSettings project(folders.Other() + "project.ini", QSettings::IniFormat);
            dock->SaveProject(project, data);
        }
        QCOMPARE(Files(data), (QStringList{"nevkopp_vu_000000.ini", "nevkopp_vu_000002.ini"}));
        // The user renumbers preset 2 between the sessions.
        QVERIFY(QFile::rename(folders.User() + "nevkopp_vu_000002.ini", folders.User() + "nevkopp_vu_000005.ini"));
        Dock dock(folders);
        QSettings project(folders.Other() + "project.ini", QSettings::IniFormat);
        dock->LoadProject(project, data);
        QCOMPARE(Value(dock.tile(0)), 0.5f);
        QCOMPARE(Value(dock.tile(1)), 0.25f);
        QCOMPARE(Value(dock.tile(2)), 0.75f);
        QVERIFY(dock.tile(2)->ResetButton()->isEnabled() && dock.tile(2)->SaveButton()->isEnabled());
        QVERIFY(!dock.tile(1)->ResetButton()->isEnabled());
        QCOMPARE(dock.tile(2)->PostProcessing()->GetSettingsPath(), folders.User() + "nevkopp_vu_000005.ini");
    }

    // Of two hand-made user files with one stamp, the copy reaches only the one of its
    // file name; with neither name nor display name deciding, it reaches none.
    void equalStampsAreResolvedByFileName()
    {
        Folders folders;
        WritePreset(folders.User() + "nevkopp_vu_000000.ini", 500, "same", "user");
        WritePreset(folders.User() + "nevkopp_vu_000001.ini", 500, "same", "user");
        const QString data = folders.Other() + "data";
        QDir().mkpath(data);
        {
            Dock dock(folders);
            Change(dock.tile(1), 0.5f);
            QSettings project(folders.Other() + "project.ini", QSettings::IniFormat);
            dock->SaveProject(project, data);
        }
        {
            Dock dock(folders);
            QSettings project(folders.Other() + "project.ini", QSettings::IniFormat);
            dock->LoadProject(project, data);
            QCOMPARE(Value(dock.tile(0)), 0.25f);
            QCOMPARE(Value(dock.tile(1)), 0.5f);
        }
        QVERIFY(QFile::rename(data + "/nevkopp_vu_000001.ini", data + "/nevkopp_vu_000007.ini"));
        Dock dock(folders);
        QSettings project(folders.Other() + "project.ini", QSettings::IniFormat);
        dock->LoadProject(project, data);
        QCOMPARE(Value(dock.tile(0)), 0.25f);
        QCOMPARE(Value(dock.tile(1)), 0.25f);
        QVERIFY(!dock.tile(0)->ResetButton()->isEnabled() && !dock.tile(1)->ResetButton()->isEnabled());
    }

    // A project saved under the favourites filter, loaded after its preset left the
    // favourites, opens with "Alle"; without the keys no button stays checked.
    void staleFavouritesFilterFallsBackToAll()
    {
        Folders folders;
        for (int i = 0; i < 3; ++i)
            WritePreset(folders.System() + QString("nevkopp_v3_%1.ini").arg(i), 10 + i, QString("p%1").arg(i), "color");
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(true, folders.System() + "nevkopp_v3_0.ini"));
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(true, folders.System() + "nevkopp_v3_1.ini"));
        Dock dock(folders);
        QSettings project(folders.Other() + "project.ini", QSettings::IniFormat);
        project.setValue("PresetsDock/Selected", 1);
        for (int i = 0; i < 9; ++i)
            project.setValue(QString("Filter/Button%1").arg(i), i == 8);
        dock->LoadProject(project, folders.Other());
        QVERIFY(dock->IsFilterButtonChecked(8));
        QCOMPARE(dock.Visible(), (QList<int>{0, 1}));
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(false, folders.System() + "nevkopp_v3_1.ini"));
        dock->LoadProject(project, folders.Other());
        QVERIFY(!dock->IsFilterButtonChecked(8));
        QVERIFY(dock->IsFilterButtonChecked(0));
        QCOMPARE(dock.Visible(), (QList<int>{0, 1, 2}));
        QSettings empty(folders.Other() + "empty.ini", QSettings::IniFormat);
        dock->LoadProject(empty, folders.Other());
        for (int i = 0; i < 9; ++i)
            QVERIFY(!dock->IsFilterButtonChecked(i));
        QCOMPARE(dock.Visible(), QList<int>{});
    }

    // Moving down exchanges the two files; a new dock over the same folder keeps the
    // order. The last preset of its category does not move.
    void moveDownExchangesFilesAndSurvivesARestart()
    {
        Folders folders;
        WritePreset(folders.User() + "nevkopp_vu_000000.ini", 100, "first", "user");
        WritePreset(folders.User() + "nevkopp_vu_000001.ini", 101, "second", "user");
        {
            Dock dock(folders);
            QCOMPARE(dock.tile(0)->PostProcessing()->GetDisplayName(), QString("first"));
            dock->movePresetDownClicked(dock.tile(0));
            QCOMPARE(dock.tile(0)->PostProcessing()->GetDisplayName(), QString("second"));
            QCOMPARE(dock.tile(0)->PostProcessing()->GetSettingsPath(), folders.User() + "nevkopp_vu_000000.ini");
            dock->movePresetDownClicked(dock.tile(1));  // the last one
            QCOMPARE(dock.tile(1)->PostProcessing()->GetDisplayName(), QString("first"));
        }
        Dock dock(folders);
        QCOMPARE(dock.tile(0)->PostProcessing()->GetDisplayName(), QString("second"));
        QCOMPARE(dock.tile(0)->PostProcessing()->GetTimeStamp(), 101u);
        QCOMPARE(dock.tile(1)->PostProcessing()->GetDisplayName(), QString("first"));
        dock->movePresetUpClicked(dock.tile(1));
        QCOMPARE(dock.tile(0)->PostProcessing()->GetDisplayName(), QString("first"));
    }

    // Deleting the selected preset removes its file and applies the first visible one;
    // deleting the last user preset under the user filter switches to "Alle".
    void deleteSelectsTheFirstVisible()
    {
        Folders folders;
        WritePreset(folders.System() + "nevkopp_v3_0.ini", 10, "sys", "color");
        WritePreset(folders.User() + "nevkopp_vu_000000.ini", 100, "u0", "user");
        WritePreset(folders.User() + "nevkopp_vu_000001.ini", 101, "u1", "user");
        Dock dock(folders);
        dock->SelectFilterButton(0);
        HDRPresetGroupBox* doomed = dock.tile(2);
        dock->LabelClicked(doomed);
        dock.window.applied.clear();
        doomed->DeleteButton()->click();
        QVERIFY(!QFile::exists(folders.User() + "nevkopp_vu_000001.ini"));
        QCOMPARE(dock->PresetCount(), 2);
        QCOMPARE(dock.window.applied, QList<HDRPresetGroupBox*>{dock.tile(0)});
        QCOMPARE(dock.Checked(), QList<int>{0});
        dock->SelectFilterButton(1);
        dock.tile(1)->DeleteButton()->click();
        QVERIFY(dock->IsFilterButtonChecked(0));
        QCOMPARE(dock.Visible(), QList<int>{0});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

NEVKO_REGISTER_QTEST(HDRPresetsDockWidgetProjectTest)
#include "hdrpresetsdockwidget_project_test.moc"
