// The EXIF dock: the metadata of one exposure in eight collapsible groups, one per metadata
// family of the image library (main EXIF data, further EXIF data, GPS, maker note,
// interoperability, IPTC, XMP, GeoTIFF), each an HTML table sized by its row count, and a
// button that opens a public web map (OpenStreetMap) at the GPS position of the series'
// master exposure. The exposure parses the tables; the dock places them, sizes the groups
// and remembers which ones are open. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"
#include "model/exposure.h"

#include <QUrl>

class HDRCollapsible;
class QCloseEvent;
class QPushButton;
class QShowEvent;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int kGroupCount = 8;

    // Closable, movable and floatable, at least 312 x 312; groups 0 and 1 open, the others
    // collapsed; no metadata shown yet.
    HDRExifDockwidget(const QString& title, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    // No help text of its own: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Shows the exposure's metadata (read from its file on first use): the title gets the
    // file name, group g shows family g + 1 when the file has it and is hidden otherwise.
    // A null exposure hides every group.
    void UpdateExif(CExposure* exposure);
    // Opens groups 0 and 1 and collapses the others without resizing the content.
    void ShowDefaultCategories();

    // The address of the web map at a position given in signed decimal degrees: the map
    // page of OpenStreetMap with the fragment "map=17/<latitude>/<longitude>". Invalid when
    // either text is not a number or lies outside -90..90 (latitude), -180..180 (longitude).
    static QUrl MapUrl(const QString& latitude, const QString& longitude);

    HDRCollapsible* Group(int g) const { return m_pGroups[g]; }
    QTextBrowser* Browser(int g) const { return m_pBrowsers[g]; }
    QPushButton* GpsButton() const { return m_pGpsButton; }

signals:
    // The user closed the dock.
    void closeClicked();

public slots:
    // Recomputes the group heights (open: 17 per table row + 67, collapsed: 50) and the
    // content size; nothing before the first UpdateExif.
    void resizeContent();
    // Opens the web map at the GPS position of the series' master exposure; nothing
    // without series, master or position.
    void gpsButtonClicked();

protected:
    // Emits closeClicked(), then the dock's own closing.
    void closeEvent(QCloseEvent* event) override;
    // Shows the GPS button exactly when the series' master carries a position, sizes the
    // content and the dock (docked: width 312; floating: up to the content's width).
    void showEvent(QShowEvent* event) override;

private:
    HDRCollapsible* m_pGroups[kGroupCount] = {};
    QTextBrowser* m_pBrowsers[kGroupCount] = {};
    QPushButton* m_pGpsButton = nullptr;
    // A copy of the shown exposure's metadata (headers, tables): the dock may outlive the
    // exposure, so it keeps no pointer into it.
    CExposure::TMetadata m_Exif;
    bool m_bHasExif = false;
};
