// A preset tile of the presets dock: its preset, the picture label whose size is the tile
// preview's, the reset button ("Zurücksetzen"), an optional save button ("Einstellungen
// speichern") and the calculated state. For now the least the main window's calculation
// slots use; the tile's own look, names and menus arrive with the presets dock's work.
// GUI thread only.
#pragma once

#include <QGroupBox>

class CPostProcessing;
class QLabel;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    // The tile does not own preset. withSaveButton: a user preset's tile has a save button.
    HDRPresetGroupBox(CPostProcessing* preset, bool withSaveButton, QWidget* parent = nullptr);

    CPostProcessing* PostProcessing() const { return m_pPreset; }
    QLabel* PictureLabel() const { return m_pPictureLabel; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    // Null for a tile without one.
    QPushButton* SaveButton() const { return m_pSaveButton; }
    bool IsCalculated() const { return m_bCalculated; }
    void SetCalculated(bool calculated) { m_bCalculated = calculated; }
    bool IsHighlighted() const { return m_bHighlighted; }
    void SetHighlighted(bool highlighted) { m_bHighlighted = highlighted; }
    // Shows the preset's preview work picture in the picture label (nothing while there is
    // none).
    void UpdateLabelPixmap();

private:
    CPostProcessing* m_pPreset = nullptr;
    QLabel* m_pPictureLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    bool m_bCalculated = false;
    bool m_bHighlighted = false;
};
