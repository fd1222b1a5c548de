// The window's variant browser behind the post-processing dock's launchers: a launcher hands its
// variants to it and reads its result; a new project closes it under program control.
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "app/hdrmainwindow.h"
#include "gui/windows/hdralgorithmbrowser.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "model/options.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// Runs action once the browser shows (a launcher may process events while it computes its
// variants, so a plain single shot can fire before the browser is open).
void WhenShown(HDRAlgorithmBrowser* browser, std::function<void()> action)
{
    QTimer* poll = new QTimer(browser);
    QObject::connect(poll, &QTimer::timeout, browser, [browser, poll, action] {
        if (!browser->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        action();
    });
    poll->start(20);
}

}  // namespace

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
        WhenShown(browser, [&] {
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
        WhenShown(browser, [&] {
            w->CloseToolWindows();
        });
        dock->optimizeTypBrowserButtonClicked();
        QCOMPARE(browser->SelectedIndex(), -2);
        QVERIFY(!browser->isVisible());
    }

    void presetBrowserRunsTheWindowsBrowser()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = shelltest::OpenFocusRing(window);
        if (!w)
            QSKIP("the focus-ring photographs are not available");
        HDRAlgorithmBrowser* browser = w->findChild<HDRAlgorithmBrowser*>(QStringLiteral("HDRalgorithmbrowser"));
        HDRPresetsDockWidget* presets = w->m_pPresetsDockWidget;
        QVERIFY(browser && presets);
        int shown = 0;
        for (int i = 0; i < presets->PresetCount(); ++i)
            shown += presets->GetPresetGroupBox(unsigned(i))->m_bFilterVisible ? 1 : 0;
        QVERIFY(shown > 0);
        COptions* options = COptions::getInstance();
        const bool previewMode = options->m_bPreviewMode;

        HDRPresetGroupBox* before = presets->GetSelectedPresetGroupBox();

        int offered = -1;
        int reference = -2;
        WhenShown(browser, [&] {
            offered = browser->TileCount();
            reference = browser->ReferenceIndex();
            browser->CloseButton()->click();
        });
        presets->presetBrowserButtonClicked();
        QCOMPARE(offered, std::min(shown, 512));
        QCOMPARE(browser->SelectedIndex(), -1);
        // Without a choice the preset selected before is selected again; preview mode is back.
        QCOMPARE(presets->GetSelectedPresetGroupBox(), before);
        QCOMPARE(options->m_bPreviewMode, previewMode);
        if (before) {
            int index = 0;
            for (int i = 0; i < presets->PresetCount() && presets->GetPresetGroupBox(unsigned(i)) != before; ++i)
                index += presets->GetPresetGroupBox(unsigned(i))->m_bFilterVisible ? 1 : 0;
            QCOMPARE(reference, index);
        }
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowVariantBrowserTest)
#include "hdrmainwindow_variantbrowser_test.moc"
