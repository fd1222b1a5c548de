/*
 * Shows the metadata of one exposure in eight collapsible groups, each holding an HTML table in a
 * text browser, and offers a button that opens a web map at the GPS position of the series' master
 * exposure. UpdateExif copies the exposure's metadata into m_Exif, shows or hides each group and
 * then calls resizeContent. resizeContent sizes every visible group from the number of rows in its
 * table; it also runs whenever a group sends collapse. showEvent decides whether the GPS button is
 * shown and sets the dock's width limits. gpsButtonClicked passes the master's coordinates through
 * MapUrl and hands the resulting address to the platform's URL opener.
 */
#include "gui/docks/hdrexifdockwidget.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>

#include <cstdio>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/exposureseries.h"
#include "platform/desktop.h"

namespace {

// Every group is 580 wide; the content is 600 (580 + 20) and a floating dock at most 620.
const int kGroupWidth = 580;
const int kCollapsedHeight = 50;
const int kRowHeight = 17;
const int kGroupFrameHeight = 67;
const int kMinimumSize = 312;

// The master exposure of the main series, or null.
CExposure* SeriesMaster()
{
    return g_pExposureSeries ? g_pExposureSeries->m_pMaster : nullptr;
}

}  // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(kMinimumSize, kMinimumSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int g = 0; g < kGroupCount; ++g) {
        m_pGroups[g] = new HDRCollapsible(this);
        m_pContentLayout->addWidget(m_pGroups[g]);
        m_pGroups[g]->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        m_pBrowsers[g] = new QTextBrowser(this);
        m_pGroups[g]->AddWidget(m_pBrowsers[g], true, true);
        m_pBrowsers[g]->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        m_pBrowsers[g]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[g]->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[g]->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pGroups[g]->Collapse(g < 2);
    }
    // Connected only now, so that building the groups resizes nothing.
    for (HDRCollapsible* group : m_pGroups)
        connect(group, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);

    auto* spacer = new QLabel(this);
    spacer->setFixedHeight(10);
    m_pContentLayout->addWidget(spacer);
    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), this);
    m_pGpsButton->setToolTip(GUI::KitTooltip(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGpsButton->setFixedHeight(30);
    m_pContentLayout->addWidget(m_pGpsButton);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);

    // m_bHasExif is still false here, so even a stray collapse signal would make resizeContent
    // return at once.
    ShowDefaultCategories();
}

void HDRExifDockwidget::GetInfoText(QString& text)
{
    Q_UNUSED(text);
}

void HDRExifDockwidget::UpdateExif(CExposure* exposure)
{
    setWindowTitle(exposure ? m_sTitle + QStringLiteral(": ") + CExposure::ExtractFileName(exposure->m_strFilePath)
                            : m_sTitle);
    // A null exposure yields an empty TMetadata, so no key matches below and every group is
    // hidden.
    m_Exif = exposure ? exposure->GetExif() : CExposure::TMetadata();
    // This is set for a null exposure too, so resizeContent still runs: with every group hidden
    // the sum is 0 and the content height 50.
    m_bHasExif = true;
    for (int g = 0; g < kGroupCount; ++g) {
        // Groups count from 0 and metadata families from 1, so group 2 shows key 3.
        const unsigned key = static_cast<unsigned>(g + 1);
        if (m_Exif.first.contains(key)) {
            m_pGroups[g]->SetHeader(m_Exif.first.value(key));
            m_pBrowsers[g]->setHtml(m_Exif.second.value(key));
            m_pGroups[g]->show();
        } else {
            m_pGroups[g]->hide();
        }
    }
    resizeContent();
}

void HDRExifDockwidget::ShowDefaultCategories()
{
    for (int g = 0; g < kGroupCount; ++g) {
        // blockSignals returns the earlier state, which is restored afterwards, so a caller that
        // had blocked the group keeps it blocked and no collapse signal triggers a resize.
        const bool blocked = m_pGroups[g]->blockSignals(true);
        m_pGroups[g]->Collapse(g < 2);
        m_pGroups[g]->blockSignals(blocked);
    }
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasExif)
        return;
    int sum = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        HDRCollapsible* group = m_pGroups[g];
        if (!group || group->isHidden())
            continue;
        // Each "<tr>" in the table counts as one row, in any letter case; 12 rows in an open group
        // give 17 * 12 + 67 = 271.
        const int rows = m_Exif.second.value(static_cast<unsigned>(g + 1)).count(QStringLiteral("<tr>"),
                                                                                  Qt::CaseInsensitive);
        group->setFixedHeight(group->IsOpened() ? kRowHeight * rows + kGroupFrameHeight : kCollapsedHeight);
        group->setFixedWidth(kGroupWidth);
        sum += group->height();
    }
    m_pContentWidget->setFixedWidth(kGroupWidth + 20);
    // An open 12-row group plus one collapsed group gives 271 + 50 = 321, so the content height is
    // 371.
    m_pContentWidget->setFixedHeight(sum + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

QUrl HDRExifDockwidget::MapUrl(const QString& latitude, const QString& longitude)
{
    bool latOk = false;
    bool lonOk = false;
    const double lat = latitude.trimmed().toDouble(&latOk);
    const double lon = longitude.trimmed().toDouble(&lonOk);
    if (!latOk || !lonOk || lat < -90.0 || lat > 90.0 || lon < -180.0 || lon > 180.0)
        return QUrl();
    QUrl url(QStringLiteral("https://www.openstreetmap.org/"));
    // Both values get exactly 8 decimals: 48.1 and 11.5 give the fragment
    // map=17/48.10000000/11.50000000.
    url.setFragment(QStringLiteral("map=17/%1/%2").arg(QString::number(lat, 'f', 8), QString::number(lon, 'f', 8)));
    return url;
}

void HDRExifDockwidget::gpsButtonClicked()
{
    const CExposure* master = SeriesMaster();
    if (!master)
        return;
    // The position comes from the series' master exposure, not from the exposure the dock
    // currently shows.
    const QUrl url = MapUrl(master->GetGPSNSvalue(), master->GetGPSWEvalue());
    if (!url.isValid()) {
        // Without a usable position nothing is opened; the only trace is this line on stdout.
        std::printf("HDRExifDockwidget::gpsButtonClicked() -> no valid GPS position\n");
        std::fflush(stdout);
        return;
    }
    nevko::platform::openUrl(url.toString(QUrl::FullyEncoded));
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    const CExposure* master = SeriesMaster();
    // Only an empty latitude text hides the button; a text that fails to parse still shows it, and
    // clicking it then only prints.
    m_pGpsButton->setVisible(master && !master->GetGPSNSvalue().isEmpty());
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(kMinimumSize);
            setMaximumWidth(m_pContentWidget->width() + 20);
        } else {
            // Docked, the dock's minimum and maximum width are both 312; floating, the width can
            // range from 312 up to the content width plus 20.
            setFixedWidth(kMinimumSize);
        }
    }
}
