// The tone-mapping style picker ("Select a TMStyle Preset"): the question "Welchen HDR-Stil
// bevorzugen Sie?" above five styles, each a name above a picture button. A style button
// chooses its style (0..4) and closes the picker; closing otherwise leaves -1. The main
// window builds it and a new project closes it; nothing opens it yet. GUI thread only.
#pragma once

#include "gui/windows/picturechoicedialog.h"

class HDRTMStyleWindow : public HDRPictureChoiceDialog
{
    Q_OBJECT
public:
    static constexpr int kStyles = 5;

    explicit HDRTMStyleWindow(QWidget* parent = nullptr);

    QPushButton* StyleButton(int index) const { return ChoiceButton(index); }

protected:
    void showEvent(QShowEvent* event) override;
};
