// One row of the exposure list dock: a checkable group box showing one exposure of the
// series (thumbnail, weight map, weight-painting colour, up and down buttons, global
// weight and, for a selected row, exposure value, master label or delete button). The
// same widget serves as the add row below the last image (only its "add image layer"
// check box above an 80-pixel space) and as a hidden spare row.
//
// A row changes the series itself only when it reorders images (it also reads the
// number of active images of g_pExposureSeries); everything else it reports through its
// signals, which the dock hands to the main window. GUI thread only.
#pragma once

#include <QGroupBox>

class CExposure;
class HDRExposureDockWidget;
class HDRExposureLabel;
class HDRExposureLabelWeightColor;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;

// The weight-painting colour of an exposure row: -1 none, 0 red, 1 green, 2 blue. Each
// colour is held by at most one row.
namespace EWeightColor {
enum EWeightColor { eNone = -1, eRed = 0, eGreen = 1, eBlue = 2 };
}

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    // Fixed width 261 until the dock sets the final one; hidden-row look, not checkable.
    explicit HDRExposureGroupBox(QWidget* parent);

    // The dock the row belongs to (its index, the main window's operations); null for a
    // row on its own, whose reordering then does nothing.
    void SetDock(HDRExposureDockWidget* dock) { m_pDock = dock; }

    // With picturesOnly: renews the thumbnail and weight-map pictures (nothing without an
    // exposure). Otherwise shows the exposure (title, check state, enabling, visibility
    // by the selected state, slider values), or with null turns into a hidden row.
    void SetExposure(CExposure* exposure, bool picturesOnly);
    // Turns the row into the add row.
    void MakeSyntheticClickable();
    // -1 (style background) or 0, 1, 2 (red, green, blue field).
    void SetWeightColor(EWeightColor::EWeightColor colour);
    EWeightColor::EWeightColor GetWeightColor() const { return m_eWeightColor; }
    // Highlights of the thumbnail and of the weight-map label.
    void SetLabelHighlights(bool thumbnail, bool weightMap);
    void SetUpDownButtonEnabled(bool up, bool down);

    CExposure* GetExposure() const { return m_pExposure; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected) { m_bSelected = selected; }

    // Parts, for the dock and the tests.
    QLabel* MasterLabel() const { return m_pMasterLabel; }
    QCheckBox* SyntheticCheckBox() const { return m_pSyntheticCheckBox; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }
    HDRExposureLabel* ThumbnailLabel() const { return m_pThumbnailLabel; }
    HDRExposureLabel* WeightmapLabel() const { return m_pWeightmapLabel; }
    HDRExposureLabelWeightColor* ColorLabel() const { return m_pColorLabel; }
    QPushButton* UpButton() const { return m_pUpButton; }
    QPushButton* DownButton() const { return m_pDownButton; }
    HDRSlider* WeightSlider() const { return m_pWeightSlider; }
    HDRSlider* ExposureValueSlider() const { return m_pSynExposureSlider; }
    QWidget* Spacer() const { return m_pSpacer; }

signals:
    void activateExposure(CExposure* exposure, bool on);
    void syntheticExposure(CExposure* exposure);
    void deleteExposure(CExposure* exposure);
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* exposure, float weight);
    void synExposureValueChanged(CExposure* exposure, float value);

public slots:
    // The title check box: switches the exposure on or off; the last active image of the
    // series cannot be switched off (the box is checked again, nothing is reported).
    void activateClicked(bool on);
    // Connected to nothing.
    void setMasterClicked();
    void syntheticClicked();
    void deleteClicked();
    // Thumbnail, weight-map or colour-field click (by the sender).
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Hidden-row look (the full update without an exposure).
    void MakeHidden();
    // Exchanges this row's exposure with the one `step` rows away, fuses again and renews
    // the weight painting; nothing at the ends of the series.
    void Move(int step);
    // Clears the selected state of every row through the main window.
    void ClearAllSelected();

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pThumbnailLabel = nullptr;
    HDRExposureLabel* m_pWeightmapLabel = nullptr;
    HDRExposureLabelWeightColor* m_pColorLabel = nullptr;
    EWeightColor::EWeightColor m_eWeightColor = EWeightColor::eNone;
    QPushButton* m_pUpButton = nullptr;
    QPushButton* m_pDownButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pSynExposureSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
    bool m_bSelected = false;
    bool m_bStyled = false;
    HDRExposureDockWidget* m_pDock = nullptr;
};
