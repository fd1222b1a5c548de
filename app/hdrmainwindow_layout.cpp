// The default arrangement of the main window, its tool bars and docks, and the manual.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QUrl>
#include <cstdio>

#include "core/RZ_settings.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "platform/desktop.h"

namespace {

// Docks a dock widget into an area of the window (floating or not).
void PlaceDock(QMainWindow* window, QDockWidget* dock, Qt::DockWidgetArea area, bool floating)
{
    if (!dock)
        return;
    window->addDockWidget(area, dock);
    dock->setFloating(floating);
}

}  // namespace

void HDRMainWindow::restoreDefaultWindowState()
{
    // 1. Count the reset.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iWindowsResetted"), 1);

    // 2. The main and image tool bars in the first row at the top.
    if (toolBar) {
        toolBar->setVisible(true);
        addToolBar(Qt::TopToolBarArea, toolBar);
    }
    if (toolBarImage)
        addToolBar(Qt::TopToolBarArea, toolBarImage);

    // 3. Work-step docks: fusion pair left (list) and right (operators), finishing pair left
    // (presets) and right (chain).
    PlaceDock(this, m_pHDROperatorDock, Qt::RightDockWidgetArea, false);
    PlaceDock(this, m_pExposureSeriesDock, Qt::LeftDockWidgetArea, false);
    PlaceDock(this, m_pPresetsDockWidget, Qt::LeftDockWidgetArea, false);
    PlaceDock(this, m_pPostProcessingDockWidget, Qt::RightDockWidgetArea, false);

    // 4. EXIF dock floating, at its minimum size.
    if (m_pExifDock) {
        PlaceDock(this, m_pExifDock, Qt::LeftDockWidgetArea, true);
        m_pExifDock->setVisible(showExifAct && showExifAct->isChecked());
        m_pExifDock->resize(0, 0);
    }

    // 5. Histogram dock floating.
    if (m_pHistogramDock) {
        PlaceDock(this, m_pHistogramDock, Qt::LeftDockWidgetArea, true);
        m_pHistogramDock->setVisible(showHistogramAct && showHistogramAct->isChecked());
    }

    // 6. Information dock at the bottom, hidden; fixed size only while a series is loaded.
    const bool seriesLoaded = m_pExposureSeries && m_pExposureSeries->GetCount() > 0;
    if (showInfoAct)
        showInfoAct->setChecked(false);
    if (m_pInfoDockWidget) {
        PlaceDock(this, m_pInfoDockWidget, Qt::BottomDockWidgetArea, false);
        m_pInfoDockWidget->setVisible(showInfoAct && showInfoAct->isChecked());
        m_pInfoDockWidget->EnableFixedSize(seriesLoaded);
    }

    // 7. Start-screen information dock at the top while nothing is loaded (the information
    // action stays disabled until then).
    if (m_pInfoDockWidgetStart) {
        PlaceDock(this, m_pInfoDockWidgetStart, Qt::TopDockWidgetArea, false);
        m_pInfoDockWidgetStart->setVisible(showInfoAct && !showInfoAct->isEnabled());
    }

    // 8. Frame colour off; the toggled connection applies it.
    if (frameColorAct && frameColorAct->isChecked())
        frameColorAct->toggle();

    // 9. Additional functions of the image view hidden.
    if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(false);

    // 10. 80 % of the default screen in each direction.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect full = screen->geometry();
        resize(static_cast<int>(static_cast<float>(full.width()) * 0.8f),
               static_cast<int>(static_cast<float>(full.height()) * 0.8f));

        // 11. Centred in the available area (QRect::center truncates halves toward zero).
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // 12. Weight-painting tool bar in a second row at the top.
    addToolBarBreak(Qt::TopToolBarArea);
    if (toolBarPaint)
        addToolBar(Qt::TopToolBarArea, toolBarPaint);

    // 13, 14. The floating EXIF and histogram docks at the right edge, 50 pixels apart.
    const QPoint origin = pos();
    if (m_pExifDock)
        m_pExifDock->move(origin.x() + width() - m_pExifDock->width() - 40, origin.y() + 120);
    if (m_pHistogramDock) {
        const int exifHeight = m_pExifDock ? m_pExifDock->height() : 0;
        m_pHistogramDock->move(origin.x() + width() - m_pHistogramDock->width() - 40,
                               origin.y() + 170 + exifHeight);
    }

    // 15. Split compare dock floating near the top left.
    if (m_pCompareDock) {
        PlaceDock(this, m_pCompareDock, Qt::LeftDockWidgetArea, true);
        m_pCompareDock->setVisible(compareWindowAct && compareWindowAct->isChecked());
        m_pCompareDock->move(origin.x() + 40, origin.y() + 120);
        m_pCompareDock->SetDefaultSizing(true);
    }

    // 16. Undo timeline at the bottom.
    if (m_pTimelineDock) {
        PlaceDock(this, m_pTimelineDock, Qt::BottomDockWidgetArea, false);
        m_pTimelineDock->setVisible(timelineWindowAct && timelineWindowAct->isChecked());
        m_pTimelineDock->move(origin.x() + 40, origin.y() + 120);
        m_pTimelineDock->SetDefaultSizing(true);
    }

    // 17. Information and timeline share the bottom place as tabs.
    if (m_pTimelineDock && m_pInfoDockWidget)
        tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
}

void HDRMainWindow::help()
{
    // The manuals lie in "help/" beside the program's folder, one per locale:
    // "nevkohelp3_<locale>.pdf".
    QString folder = QCoreApplication::applicationDirPath();
    folder = folder.left(folder.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/help/");
    const QString locale = COptions::getInstancePtr() ? COptions::getInstancePtr()->m_sLocale : QString();
    const QString path = folder + QStringLiteral("nevko") + QStringLiteral("help%1_").arg(3) + locale +
                         QStringLiteral(".pdf");

    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iHelpOpened"), 1);
    if (RZ_UI_GetShowExecuteKernelOutput()) {
        std::printf("Öffne: %s\n", path.toLatin1().constData());
        std::fflush(stdout);
    }
    nevko::platform::openUrl(QUrl::fromLocalFile(path).toString());
}
