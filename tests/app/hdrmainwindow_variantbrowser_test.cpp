// The window's variant browser behind the post-processing dock's launchers: a launcher hands its
// variants to it and reads its result; a new project closes it under program control.
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "gui/hdralgorithmbrowser.h"
#include "gui/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

class HDRMainWindowVariantBrowserTest : public QObject
{
    Q_OBJECT
    shelltest::SharedShellWindow m_Window;

private slots:
    void initTestCase() { shelltest::EnsureEngine(); }
    void cleanupTestCase() { m_Window.Close(); }

    void launcherRunsTheWindowsBrowser()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = shelltest::OpenFocusRing(window);
        if (!w)
            QSKIP("the focus-ring photographs are not available");
        HDRAlgorithmBrowser* browser = w->findChild<HDRAlgorithmBrowser*>(QStringLiteral("HDRalgorithmbrowser"));
        QVERIFY(browser);
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        window.Dialogs()->yesAnswer = true;

        // Closed without a choice: the browser showed one picture per look.
        int shownTiles = -1;
        bool hadPicture = false;
        QTimer::singleShot(0, browser, [&] {
            QTRY_VERIFY(browser->isVisible());
            shownTiles = browser->TileCount();
            browser->calcView();
            // Tile 0's cell centre differs from the background.
            const QPoint centre(browser->ViewSize().width() / (2 * browser->Columns()),
                                browser->ViewSize().height() / (2 * browser->Rows()));
            hadPicture = browser->Frame().pixel(centre) != browser->Frame().pixel(0, 0);
            browser->CloseButton()->click();
        });
        dock->optimizeTypBrowserButtonClicked();
        QVERIFY(shownTiles > 1);
        QVERIFY(hadPicture);
        QCOMPARE(browser->SelectedIndex(), -1);
        QVERIFY(!browser->isVisible());

        // A new project while it is open: closed under program control.
        QTimer::singleShot(0, browser, [&] {
            QTRY_VERIFY(browser->isVisible());
            w->CloseToolWindows();
        });
        dock->optimizeTypBrowserButtonClicked();
        QCOMPARE(browser->SelectedIndex(), -2);
        QVERIFY(!browser->isVisible());
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowVariantBrowserTest)
#include "hdrmainwindow_variantbrowser_test.moc"
