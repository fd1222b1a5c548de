// The post-processing dock (work step 4): the effect chain and its side panels. For now an
// empty dock frame with its title that registers itself as g_pHDRPostProcessingDockWidget,
// keeps the user folder and the radar tool tip it is given and offers the calls and the
// signal of the main window; the chain, the panels and the radar view arrive with the
// dock's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // Sets g_pHDRPostProcessingDockWidget to the new dock; the destructor clears it.
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Stores the user folder (with its trailing separator).
    void SetInitialUserPath(const QString& path);
    const QString& InitialUserPath() const { return m_sUserPath; }

    // Open or closed state of the collapsible panels from and to "collapsibles.ini".
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();

    // Key sequence text (portable form) for the radar magnifier's tool tip; stored.
    void UpdateRadarTooltip(const QString& keys);
    const QString& RadarTooltipKeys() const { return m_sRadarTooltipKeys; }

    // Moves the radar magnifier to a relative picture position (negative: none).
    void UpdateRadarLabel(float x, float y);

    // Resets the tone-mapping optimizer to its defaults. The dock has no optimizer yet: the
    // call is only counted.
    void OptimizeReset() { ++m_iOptimizeResets; }
    int OptimizeResets() const { return m_iOptimizeResets; }

signals:
    // Asks the main window to run the current chain again.
    void updateCurrentPostProcessing();

public slots:
    // Locks or unlocks the radar magnifier.
    void OnRadarLock();

private:
    int m_iOptimizeResets = 0;
    QString m_sUserPath;
    QString m_sRadarTooltipKeys;
};

// The post-processing dock; null until it is created.
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
