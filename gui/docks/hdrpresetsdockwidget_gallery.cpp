// Presets dock: the preset gallery. The current picture finished with every preset the dock
// shows, written as JPEG files beside an HTML page that lays them out four to a table; the
// page is then opened in the desktop's browser.
//
// Every name that goes into a path (the category, the presets' names) is made one safe path
// component first, and every written path is checked to lie inside the images folder: a
// preset called "../../x" writes nothing outside the folder the user chose. Every text on
// the page is HTML-escaped and every link percent-encoded. A picture or page that cannot be
// written ends the gallery with a message and opens nothing; older files stay as they were.
#include "gui/docks/hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QUrl>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/presetsdockhost.h"
#include "model/exposure.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "platform/desktop.h"

namespace {

constexpr int kMaxNameBytes = 120;

// name as one file or folder name: "/", "\", control characters, leading dots and ".."
// become "_", at most kMaxNameBytes bytes of UTF-8 (cut at a character), "preset" when empty.
QString SafePathComponent(const QString& name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
                    ? QChar(QLatin1Char('_'))
                    : c;
    safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    for (int i = 0; i < safe.size() && safe[i] == QLatin1Char('.'); ++i)
        safe[i] = QLatin1Char('_');
    while (safe.toUtf8().size() > kMaxNameBytes)
        safe.chop(safe.size() >= 2 && safe[safe.size() - 1].isLowSurrogate() ? 2 : 1);
    return safe.isEmpty() ? QStringLiteral("preset") : safe;
}

// Whether path names a file inside folder (both absolute).
bool Inside(const QString& folder, const QString& path)
{
    const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(base) && !clean.mid(base.size()).contains(QLatin1Char('/'));
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString Encoded(const QString& component)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(component));
}

// What the page shows: program title P, category C, camera line parts and the pictures'
// file names in order.
struct SGalleryPage {
    QString program;
    QString category;
    QString camera;
    int iso = 0;
    QStringList images;
    QString date;
};

QByteArray PageText(const SGalleryPage& page)
{
    const QString gallery = HDRPresetsDockWidget::tr("Gallery");
    const QString folder = QStringLiteral("images/") + Encoded(page.category) + QLatin1Char('/');
    QString t;
    t += QStringLiteral("<!DOCTYPE html>\n");
    t += QStringLiteral("    <html>\n");
    t += QStringLiteral("    <font face=\"Arial\">\n");
    t += QStringLiteral("    <head>\n");
    t += QStringLiteral("        <meta charset=\"utf-8\">\n");
    t += QStringLiteral("        <title>") + Escaped(page.program) + QStringLiteral(" - ") + Escaped(gallery) +
         QStringLiteral("</title>\n");
    t += QStringLiteral("    </head>\n\n");
    t += QStringLiteral("    <h1 align=\"center\">") + Escaped(page.program) + QStringLiteral(" - ") +
         Escaped(gallery) + QStringLiteral(" '") + Escaped(page.category) + QStringLiteral("'</h1>\n");
    t += QStringLiteral("    <hr>\n\n");
    const bool model = page.camera.size() >= 2;
    const bool iso = page.iso > 0;
    if (model || iso) {
        t += QStringLiteral("    <p align=\"center\">") + Escaped(HDRPresetsDockWidget::tr("Kamera")) +
             QStringLiteral(": ");
        if (model)
            t += Escaped(page.camera);
        if (model && iso)
            t += QStringLiteral(" - ");
        if (iso)
            t += Escaped(HDRPresetsDockWidget::tr("ISO")) + QLatin1Char(' ') + QString::number(page.iso);
        t += QStringLiteral("</p>\n\n");
    }
    t += QStringLiteral("    <body bgcolor=\"#bebebe\">\n");
    for (int i = 0; i < page.images.size(); ++i) {
        const QString& file = page.images[i];
        const QString href = folder + Encoded(file);
        if (i % 4 == 0) {
            if (i > 0)
                t += QLatin1Char('\n');
            t += QStringLiteral("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" "
                                "align=\"center\">\n");
            t += QStringLiteral("            <tr>\n");
        }
        t += QStringLiteral("                <td align=\"center\">");
        t += QStringLiteral("<a href=\"") + href + QStringLiteral("\">");
        t += QStringLiteral("<img border=\"0\" src=\"") + href + QStringLiteral("\" alt=\"") + Escaped(file) +
             QStringLiteral("\" width=\"400\">");
        t += QStringLiteral("</a>\n");
        t += QStringLiteral("                    <br/> <a href=\"") + href + QStringLiteral("\">") +
             Escaped(file.mid(4, file.size() - 8)) + QStringLiteral("</a>\n");
        t += QStringLiteral("                </td>\n");
        if (i % 4 == 3 || i == page.images.size() - 1)
            t += QStringLiteral("            </tr>\n        </table>\n");
    }
    t += QStringLiteral("    </body>\n\n");
    t += QStringLiteral("    <hr>\n");
    t += QStringLiteral("    <p align=\"center\">") + Escaped(HDRPresetsDockWidget::tr("Erstellt mit")) +
         QLatin1Char(' ') + Escaped(page.program) + QStringLiteral(" - ") + Escaped(page.date) +
         QStringLiteral("</p>\n\n");
    t += QStringLiteral("</font>\n");
    t += QStringLiteral("</html>\n");
    return t.toUtf8();
}

}  // namespace

void HDRPresetsDockWidget::galleryButtonClicked()
{
    IPresetsDockHost& host = Host();
    CountStatistic(QStringLiteral("m_iPresetGalleryCreated"), 1);
    host.OnlineStatisticCallCounter(QStringLiteral("0406_PresetHtmlGallery"));

    const bool previewMode = host.PreviewMode();
    host.RememberImagePosition();
    if (host.SecurityQuestions() && !previewMode &&
        host.AskYesNo(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !host.PreviewMode())
        host.TogglePreviewMode();
    // Preview mode and the view come back however the gallery ends.
    auto restoreView = [&] {
        if (host.PreviewMode() != previewMode)
            host.TogglePreviewMode();
        host.RecoverImagePosition();
    };
    auto viewGuard = qScopeGuard(restoreView);

    const QString chosen =
        host.AskFolder(this, tr("Speicherpfad auswählen"), host.PathFromFolderSettings(QStringLiteral("lastDialogPath")));
    if (chosen.isEmpty())
        return;

    const QDateTime now = host.Now();
    const QString programName = QCoreApplication::translate("Program", "VERSION_NAME Nevko");
    SGalleryPage page;
    page.program = QStringLiteral("%1 %2").arg(
        programName, QCoreApplication::translate(COptions::kProgramContext, COptions::kEditionNameKey));
    const QString category = GetActiveCategoryName();
    page.category = SafePathComponent(category.size() < 2 ? QStringLiteral("gallery") : category);
    page.date = QLocale().toString(now.date());
    if (const CExposure* master = host.MasterExposure()) {
        page.camera = master->m_strCameraModel;
        page.iso = master->m_iISO;
    }
    const QString galleryName = SafePathComponent(programName + QStringLiteral(" Gallery ") +
                                                  now.toString(QStringLiteral("yyyyMMdd_hhmmss")));
    const QString galleryFolder = QDir(chosen).absoluteFilePath(galleryName) + QLatin1Char('/');
    const QString imagesFolder = galleryFolder + QStringLiteral("images/") + page.category + QLatin1Char('/');
    const QString pagePath = galleryFolder + page.category + QStringLiteral(".html");

    HDRPresetGroupBox* selected = nullptr;
    int visible = 0;
    for (HDRPresetGroupBox* tile : m_vTiles) {
        if (tile->IsHighlighted())
            selected = tile;
        visible += tile->m_bFilterVisible ? 1 : 0;
    }
    StopAllPreviews();
    RZ_UI_SetShowPreviewGenerationMode(2);
    RZ_UI_SetKeyPressedMode(0);
    // The selection, the preview mode, the view and the tile previews come back however
    // the loop ends.
    auto restore = [&] {
        RZ_UI_SetShowPreviewGenerationMode(0);
        if (selected) {
            LabelClicked(selected);
            ScrollToActivePreset();
        }
        viewGuard.dismiss();
        restoreView();
        CreateAllPreviews(true);
    };
    auto restoreGuard = qScopeGuard(restore);

    // A failure ends the gallery: everything comes back first (the engine's preview-generation
    // mode would hold back the clicks on the message), then the message is shown.
    auto fail = [&](const QString& text, const QString& path) {
        restoreGuard.dismiss();
        restore();
        host.ShowMessage(this, tr("Galerie"), text + QStringLiteral("<br/>") + path.toHtmlEscaped(), true);
    };
    // Writes one picture into the images folder under its number and name; false (after
    // the message) when it could not be written.
    auto writePicture = [&](int number, const QString& name, const unsigned short* picture, int width,
                            int height) {
        const QString file = QString::asprintf("%03d_", number) + SafePathComponent(name) + QStringLiteral(".jpg");
        const QString path = imagesFolder + file;
        if (!picture || width <= 0 || height <= 0 || !Inside(imagesFolder, path) ||
            !host.SaveImage(path, picture, width, height)) {
            fail(tr("Das Bild konnte nicht geschrieben werden:"), path);
            return false;
        }
        page.images << file;
        return true;
    };

    if (!QDir().mkpath(imagesFolder)) {
        fail(tr("Der Ordner konnte nicht angelegt werden:"), imagesFolder);
        return;
    }
    int width = 0, height = 0;
    const unsigned short* fused = host.HDRBuffer(&width, &height);
    if (!writePicture(0, tr("Focus Fusion"), fused, width, height))
        return;

    RZ_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = RZ_UI_GetActualTime();
    double paused = 0.0;
    int n = 0;
    for (int i = 0; i < m_vTiles.size(); ++i) {
        HDRPresetGroupBox* tile = m_vTiles[i];
        if (!tile->m_bFilterVisible)
            continue;
        RZ_UI_SetPreviewGenerationProgress(visible > 0 ? float(n) / float(visible) : 0.0f);
        ++n;
        LabelClicked(tile);
        ScrollToActivePreset();
        const unsigned short* result = host.ResultBuffer(&width, &height);
        if (!writePicture(n, tile->PostProcessing()->GetDisplayNameWithCategory(), result, width, height))
            return;
        QCoreApplication::processEvents();
        RZ_UI_SetPreviewGenerationProgressTime(float(RZ_UI_CalcTimeDifference(start) - paused));
        if (RZ_UI_GetKeyPressedMode() != 0) {
            const double asked = RZ_UI_GetActualTime();
            RZ_UI_SetShowPreviewGenerationMode(0);
            if (host.AskYesNo(this, tr("Berechnung abbrechen?"),
                              tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            RZ_UI_SetKeyPressedMode(0);
            RZ_UI_SetShowPreviewGenerationMode(2);
            paused += RZ_UI_CalcTimeDifference(asked);
        }
    }

    restoreGuard.dismiss();
    restore();

    if (!Inside(galleryFolder, pagePath) || !host.WriteFile(pagePath, PageText(page))) {
        host.ShowMessage(this, tr("Galerie"),
                         tr("Die Galerie-Seite konnte nicht geschrieben werden:") + QStringLiteral("<br/>") +
                             pagePath.toHtmlEscaped(),
                         true);
        return;
    }
    nevko::platform::openUrl(QUrl::fromLocalFile(pagePath).toString());
}
