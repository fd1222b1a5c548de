// Presets dock: the preset browser. The current picture finished with every preset the dock
// shows, side by side in the variant browser; the preset whose picture is picked is applied.
#include "gui/docks/hdrpresetsdockwidget.h"

#include <QScopeGuard>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/presetsdockhost.h"
#include "gui/windows/variantbrowser.h"
#include "model/postprocessing.h"

namespace {

constexpr int kMaxEntries = 512;
constexpr int kAskAbove = 100;

}  // namespace

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    IPresetsDockHost& host = Host();
    IVariantBrowser* browser = host.VariantBrowser();
    if (!browser)
        return;

    // The presets the dock shows, in dock order.
    std::vector<HDRPresetGroupBox*> entries;
    for (HDRPresetGroupBox* tile : m_vTiles)
        if (tile && tile->m_bFilterVisible && int(entries.size()) < kMaxEntries)
            entries.push_back(tile);
    if (entries.empty()) {
        host.ShowMessage(this, tr("Leere Auswahl"), tr("Aktuell sind keine Voreinstellungen ausgewählt"), false);
        return;
    }
    if (int(entries.size()) > kAskAbove && host.SecurityQuestions() &&
        !host.AskYesNo(this, tr("Viele Bilder zur Berechnung"),
                       tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich "
                          "berechnen lassen?")))
        return;

    // Preview mode and the view position come back however the run ends; so does the
    // engine's preview-generation mode.
    const bool previewMode = host.PreviewMode();
    StopAllPreviews();
    host.RememberImagePosition();
    if (!previewMode)
        host.TogglePreviewMode();
    bool restoreView = true;
    auto viewGuard = qScopeGuard([&] {
        if (!restoreView)
            return;
        if (host.PreviewMode() != previewMode)
            host.TogglePreviewMode();
        host.RecoverImagePosition();
    });
    HDRPresetGroupBox* before = GetSelectedPresetGroupBox();

    RZ_UI_SetShowPreviewGenerationMode(1);
    auto generationGuard = qScopeGuard([] { RZ_UI_SetShowPreviewGenerationMode(0); });
    RZ_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = RZ_UI_GetActualTime();
    std::vector<std::unique_ptr<unsigned char[]>> pictures;  // freed whatever way the run ends
    QStringList names;
    const int n = int(entries.size());
    for (int j = 0; j < n; ++j) {
        HDRPresetGroupBox* tile = entries[size_t(j)];
        LabelClicked(tile);
        ScrollToActivePreset();
        RZ_UI_SetPreviewGenerationProgress(float(j + 1) / float(n));
        RZ_UI_SetPreviewGenerationProgressTime(float(RZ_UI_CalcTimeDifference(start)));
        int width = 0, height = 0;
        const unsigned short* shown = host.ResultBuffer(&width, &height);
        std::unique_ptr<unsigned char[]> picture;
        if (shown && width > 0 && height > 0) {
            picture.reset(new (std::nothrow) unsigned char[size_t(width) * size_t(height) * 3]);
            if (picture)
                RZ_UI_ConvertRGB48toRGB888(width, height, shown, picture.get());
        }
        // A failed allocation leaves the entry without picture: the browser draws a placeholder.
        browser->SetImageBufferPointer(picture.get(), j, width, height);
        pictures.push_back(std::move(picture));
        names << (tile->PostProcessing() ? tile->PostProcessing()->GetDisplayNameWithCategory() : QString());
        if (tile == before)
            browser->SetCurrentVariant(j);
    }
    RZ_UI_SetShowPreviewGenerationMode(0);
    StopAllPreviews();
    std::printf("Create Images: %lld ms\n", static_cast<long long>(RZ_UI_CalcTimeDifference(start)));

    browser->SetImageAmount(n);
    browser->SetOperatorNames(names);
    const int selected = browser->Exec();
    pictures.clear();
    if (selected == -2) {
        // Closed by a new project: its reset takes over the view.
        restoreView = false;
        return;
    }
    HDRPresetGroupBox* chosen = selected >= 0 && selected < n ? entries[size_t(selected)] : before;
    if (chosen)
        LabelClicked(chosen);
    ScrollToActivePreset();
    viewGuard.dismiss();
    if (host.PreviewMode() != previewMode)
        host.TogglePreviewMode();
    host.RecoverImagePosition();
    if (isVisible())
        CreateAllPreviews(true);
}
