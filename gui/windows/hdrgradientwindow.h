// The gradient picker ("Select a Gradient Preset"): 56 gradient presets as picture buttons
// in rows of eight. A click chooses its preset (0..55) and closes the picker; "Schließen" or
// the window's close box leave the choice at -1. Callers run exec() and read ChosenIndex().
// GUI thread only.
#pragma once

#include "gui/windows/picturechoicedialog.h"

class HDRGradientWindow : public HDRPictureChoiceDialog
{
    Q_OBJECT
public:
    static constexpr int kGradients = 56;

    explicit HDRGradientWindow(QWidget* parent = nullptr);

    QPushButton* GradientButton(int index) const { return ChoiceButton(index); }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pCloseButton = nullptr;
};
