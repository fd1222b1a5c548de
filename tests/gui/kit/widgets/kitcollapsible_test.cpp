// Collapsible group box: toggling, hide list, margins, icons, disabling, and the opened
// states remembered in "collapsibles.ini".
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/kit/hdrcollapsible.h"
#include "test_registry.h"

// Every slot runs against a fresh temporary user folder, and the settings file there is removed
// first, so no test sees states stored by another one.
class KitCollapsibleTest : public QObject
{
    Q_OBJECT

private:
    // QTemporaryDir deletes its directory when the test object is destroyed, which is why
    // cleanupTestCase clears the static folder instead of leaving HDRCollapsible pointing at a
    // removed path.
    QTemporaryDir m_UserDir;

private slots:
    void init()
    {
        QVERIFY(m_UserDir.isValid());
        // The user folder is static on HDRCollapsible and not held per box, so it is set again
        // before each test function.
        HDRCollapsible::SetUserFolder(m_UserDir.path());
        // Removing the file puts every test in the state of no stored answers; settingsEdgeCases
        // checks that a write with an empty key still leaves no file.
        QFile::remove(HDRCollapsible::SettingsFilePath());
    }
    void cleanupTestCase() { HDRCollapsible::SetUserFolder(QString()); }

    void construction()
    {
        // A default box starts opened, unmodified and collapsible, with the up arrow as its icon.
        HDRCollapsible box;
        QVERIFY(box.IsOpened());
        QVERIFY(!box.IsModified());
        QVERIFY(box.IsCollapseEnabled());
        QCOMPARE(box.ArrowIconName(), QStringLiteral("CollapsableArrowUp"));
        QVERIFY(!box.ArrowLabel()->pixmap().isNull());
        QCOMPARE(box.ArrowLabel()->size(), QSize(22, 22));
        QCOMPARE(box.TitleLabel()->minimumWidth(), 200);
        // The opened bottom margin is 11; headerClickToggles shows that collapsing drops only this
        // side to 2.
        QCOMPARE(box.ContentLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
        QCOMPARE(box.ContentLayout()->spacing(), 3);
        // The header is item 0 of the content layout, so anything added later sits below it.
        QCOMPARE(box.ContentLayout()->itemAt(0)->widget(), static_cast<QWidget*>(box.Header()));
        // The title's style passed the placeholder replacement.
        QVERIFY(box.TitleLabel()->styleSheet().contains(QStringLiteral("font-weight: bold")));
        QVERIFY(!box.TitleLabel()->styleSheet().contains(QStringLiteral("STYLE_")));

        box.SetHeader(QStringLiteral("Farbtöne"));
        QCOMPARE(box.TitleLabel()->text(), QStringLiteral("Farbtöne"));
        box.setToolTip(QStringLiteral("Hilfe"));
        // The box's own tooltip moves onto the title label and is cleared on the box, as the next
        // two checks require.
        box.TransferTooltipToTitle();
        QCOMPARE(box.TitleLabel()->toolTip(), QStringLiteral("Hilfe"));
        QVERIFY(box.toolTip().isEmpty());
    }

    void headerClickToggles()
    {
        HDRCollapsible box;
        // The collapse signal fires on each toggle in either direction, so two clicks give a count
        // of 2.
        QSignalSpy collapsed(&box, &HDRCollapsible::collapse);
        box.show();
        QTest::mouseClick(box.Header(), Qt::LeftButton);
        QVERIFY(!box.IsOpened());
        QCOMPARE(box.ArrowIconName(), QStringLiteral("CollapsableArrowDown"));
        QCOMPARE(box.ContentLayout()->contentsMargins(), QMargins(11, 2, 11, 2));
        QTest::mouseClick(box.Header(), Qt::LeftButton);
        QVERIFY(box.IsOpened());
        QCOMPARE(box.ContentLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
        QCOMPARE(collapsed.count(), 2);

        // Once collapsing is disabled, neither a header click nor a direct Collapse(false) closes
        // the box, and no collapse signal is emitted.
        box.EnableCollapse(false);
        collapsed.clear();
        QTest::mouseClick(box.Header(), Qt::LeftButton);
        box.Collapse(false);
        QVERIFY(box.IsOpened());
        QCOMPARE(collapsed.count(), 0);
    }

    void hideListAndMargins()
    {
        HDRCollapsible box;
        QLabel* stays = new QLabel(QStringLiteral("stays"));
        QLabel* hides = new QLabel(QStringLiteral("hides"));
        QLabel* inLayout = new QLabel(QStringLiteral("in a sub-layout"));
        // The third argument decides hide-list membership: "stays" passes false and stays visible
        // when collapsed, "hides" passes true.
        box.AddWidget(stays, true, false);
        box.AddWidget(hides, true, true);
        QHBoxLayout* row = new QHBoxLayout();
        row->setContentsMargins(4, 5, 6, 7);
        row->addWidget(inLayout);
        // A layout inserted with true gets zero margins when collapsed and its own margins back
        // when opened; "plain", inserted with false, keeps 1,2,3,4 throughout.
        box.InsertLayout(row, true);
        // The label sits in a sub-layout, so it joins the hide list on its own; hiding the
        // layout's margins does not hide its widgets.
        box.AddWidgetToHideList(inLayout);
        QHBoxLayout* plain = new QHBoxLayout();
        plain->setContentsMargins(1, 2, 3, 4);
        box.InsertLayout(plain, false);
        // The separator line is fixed at 2 pixels high, and the checks below show it is hidden
        // when the box collapses.
        QWidget* line = box.AddLineWidget(5, true, true);
        QCOMPARE(line->minimumHeight(), 2);
        QCOMPARE(line->maximumHeight(), 2);
        QVERIFY(!line->styleSheet().contains(QStringLiteral("STYLE_")));
        box.show();

        // Collapsing twice in a row must not overwrite the stored margins of "row"; reopening
        // afterwards still restores 4,5,6,7.
        box.Collapse(false);
        box.Collapse(false);
        QVERIFY(!stays->isHidden());
        QVERIFY(hides->isHidden());
        QVERIFY(inLayout->isHidden());
        QVERIFY(line->isHidden());
        QCOMPARE(row->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(plain->contentsMargins(), QMargins(1, 2, 3, 4));

        box.Collapse(true);
        QVERIFY(!hides->isHidden());
        QVERIFY(!inLayout->isHidden());
        QVERIFY(!line->isHidden());
        QCOMPARE(row->contentsMargins(), QMargins(4, 5, 6, 7));
    }

    // A widget of the hide list deleted by its owner must not break collapsing.
    void deletedHideListWidget()
    {
        HDRCollapsible box;
        QLabel* gone = new QLabel();
        box.AddWidget(gone, true, true);
        // The box still lists the deleted label, so both directions of Collapse run with that
        // entry present and must leave the box usable.
        delete gone;
        box.Collapse(false);
        box.Collapse(true);
        QVERIFY(box.IsOpened());
    }

    void modifiedIcons()
    {
        HDRCollapsible box;
        box.Collapse(false);
        box.SetModified(true);
        // The modified flag selects the "_Changed" variant of whichever arrow matches the current
        // direction; clearing it returns to the plain name.
        QCOMPARE(box.ArrowIconName(), QStringLiteral("CollapsableArrowDown_Changed"));
        QVERIFY(!box.ArrowLabel()->pixmap().isNull());
        box.Collapse(true);
        QCOMPARE(box.ArrowIconName(), QStringLiteral("CollapsableArrowUp_Changed"));
        box.SetModified(false);
        QCOMPARE(box.ArrowIconName(), QStringLiteral("CollapsableArrowUp"));
    }

    void disableKeepsState()
    {
        HDRCollapsible box;
        QLabel* hides = new QLabel();
        box.AddWidget(hides, true, true);
        box.show();
        box.Collapse(false);
        // Saved so the title style after re-enabling can be compared with the style of the enabled
        // state.
        const QString enabledStyle = box.TitleLabel()->styleSheet();

        // Disabling shows the box as opened with its hide list visible and the arrow hidden, yet
        // the test expects the collapsed state to survive.
        box.EnableCollapse(false);
        QVERIFY(box.IsOpened());
        QVERIFY(!hides->isHidden());
        QVERIFY(box.ArrowLabel()->isHidden());
        QVERIFY(box.TitleLabel()->styleSheet() != enabledStyle);

        // Re-enabling brings back the collapsed state from before disabling: hide list hidden
        // again, arrow shown, original title style.
        box.EnableCollapse(true);
        QVERIFY(!box.IsOpened());
        QVERIFY(hides->isHidden());
        QVERIFY(!box.ArrowLabel()->isHidden());
        QCOMPARE(box.TitleLabel()->styleSheet(), enabledStyle);
    }

    // The post-processing dock's round trip: store the states, restore them in new boxes.
    void stateRememberedAcrossInstances()
    {
        {
            // The inner scope destroys these boxes before anything is read back, so the stored
            // states have to outlive the instances that produced them.
            HDRCollapsible radar;
            HDRCollapsible tones;
            radar.Collapse(false);
            // The part of the key before the slash becomes the INI group, as the childGroups check
            // shows; "Radar" stores false because it was collapsed, "ColorTones" stores true.
            HDRCollapsible::CollapsibleValueToSettings(QStringLiteral("PostProcessingDock/Radar"), radar.IsOpened());
            HDRCollapsible::CollapsibleValueToSettings(QStringLiteral("PostProcessingDock/ColorTones"), tones.IsOpened());
            HDRCollapsible::CollapsibleValueToSettings(QStringLiteral("SelectivePainter/Radar"), false);
        }
        QVERIFY(QFile::exists(m_UserDir.filePath(QStringLiteral("collapsibles.ini"))));
        {
            // The file is read directly through QSettings to check its layout on disk; the scope
            // closes this reader before the static reads below.
            QSettings ini(m_UserDir.filePath(QStringLiteral("collapsibles.ini")), QSettings::IniFormat);
            QCOMPARE(ini.childGroups(), (QStringList{QStringLiteral("PostProcessingDock"), QStringLiteral("SelectivePainter")}));
        }

        HDRCollapsible radar;
        const QString key = QStringLiteral("PostProcessingDock/Radar");
        QVERIFY(HDRCollapsible::CollapsibleValueContainsSettings(key));
        // The restore pattern feeds the stored value straight into Collapse, so false reopens the
        // box collapsed.
        radar.Collapse(HDRCollapsible::CollapsibleValueFromSettings(key));
        QVERIFY(!radar.IsOpened());
        QVERIFY(HDRCollapsible::CollapsibleValueFromSettings(QStringLiteral("PostProcessingDock/ColorTones")));
        QVERIFY(!HDRCollapsible::CollapsibleValueFromSettings(QStringLiteral("SelectivePainter/Radar")));
    }

    void settingsEdgeCases()
    {
        // A key never written reads as true (opened) while Contains reports it absent; an empty
        // key behaves the same, and writing with an empty key creates no file.
        QVERIFY(HDRCollapsible::CollapsibleValueFromSettings(QStringLiteral("PostProcessingDock/PostProcess")));
        QVERIFY(!HDRCollapsible::CollapsibleValueContainsSettings(QStringLiteral("PostProcessingDock/PostProcess")));
        QVERIFY(HDRCollapsible::CollapsibleValueFromSettings(QString()));
        QVERIFY(!HDRCollapsible::CollapsibleValueContainsSettings(QString()));
        HDRCollapsible::CollapsibleValueToSettings(QString(), false);
        QVERIFY(!QFile::exists(HDRCollapsible::SettingsFilePath()));
    }

    // Without a folder set, the environment variable names the user folder.
    void userFolderFromEnvironment()
    {
        // With the folder cleared, UserFolder falls back to the environment variable and returns
        // that path with a trailing slash.
        HDRCollapsible::SetUserFolder(QString());
        // The previous value is kept so the variable can be put back for later tests.
        const QByteArray old = qgetenv("NEVKO_USER_DIR");
        qputenv("NEVKO_USER_DIR", QFile::encodeName(m_UserDir.path()));
        QCOMPARE(HDRCollapsible::UserFolder(), m_UserDir.path() + QStringLiteral("/"));
        HDRCollapsible::CollapsibleValueToSettings(QStringLiteral("PostProcessingDock/StencilPainter"), false);
        QVERIFY(QFile::exists(m_UserDir.filePath(QStringLiteral("collapsibles.ini"))));
        // qgetenv gives an empty array both when the variable was unset and when it was empty, so
        // both cases end with the variable unset.
        if (old.isEmpty())
            qunsetenv("NEVKO_USER_DIR");
        else
            qputenv("NEVKO_USER_DIR", old);
    }
};

NEVKO_REGISTER_QTEST(KitCollapsibleTest)
#include "kitcollapsible_test.moc"
