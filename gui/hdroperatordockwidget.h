// The fusion dock (work step 2): chooses the fusion operator and its parameters. For now an
// empty dock frame with its title that registers itself as g_pHDROperatorDockWidget; the
// operator list and its values arrive with the fusion dock's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

class HDROperatorDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // Sets g_pHDROperatorDockWidget to the new dock; the destructor clears it.
    HDROperatorDockWidget(const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Resets every fusion operator's values and selects the default operator.
    void ResetAllValues();
    // Redraws the contrast label from the current fusion parameters.
    void UpdateHDRContrastLabel();
    // Shows the depth-map group (and hides its counterpart) or the reverse.
    void SetDepthmapGroupboxVisible(bool visible);
};

// The fusion dock; null until it is created.
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
