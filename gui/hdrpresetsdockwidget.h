// The presets dock (work step 3): one tile per preset file. For now an empty dock frame with
// its title that registers itself as g_pHDRPresetsDockWidget, owns the (idle) preview timer
// and offers the combine signal; the tiles and their previews arrive with the dock's own
// work. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

class QTimer;

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // Sets g_pHDRPresetsDockWidget to the new dock; the destructor clears it.
    HDRPresetsDockWidget(const QString& title, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Stops the preview timer (no preview computation runs yet, so nothing is waited for).
    // Records the call.
    void StopAllPreviews();
    // Recomputes the preset previews; for now only records the call.
    void CreateAllPreviews(bool all);

    // Drives the preview computation of the tiles; stopped and restarted around tool windows.
    QTimer* m_pPreviewTimer = nullptr;

signals:
    // The combine button was clicked.
    void combineClicked();
};

// The presets dock; null until it is created.
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;
