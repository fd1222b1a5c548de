// The exposure list dock: one row (HDRExposureGroupBox) per image of the series, with an
// add row below the last image, above them the "remove unused images" and "invert order"
// buttons. The dock manages the three weight-painting colours (red, green, blue: the
// exposures the manual weight brushes paint on), holds the weight-preset selection that
// project files store, and is a project participant.
//
// The main window refreshes the rows after every change of the series (UpdateDisplay),
// and the rows' reports reach it through the dock host (gui/docks/dockhost.h); while no host is
// set they go nowhere. The rows (one per image, the add row, spare hidden rows; at most
// 1000) are only shown, hidden and refilled; a row is made on first use (in index order)
// and then kept, so only a series longer than any before makes widgets. GUI thread only.
#pragma once

#include <QSettings>
#include <QString>

#include "gui/docks/hdrexposuregroupbox.h"
#include "gui/kit/hdrdockwidget.h"
#include "model/project.h"

class CExposure;
class CExposureSeries;
class IDockHost;
class QGroupBox;
class QPushButton;
namespace GUI {
class CComboBox;
}

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    static constexpr int kRows = 1000;

    HDRExposureDockWidget(const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    // The main window's operations; null (the default) skips them.
    void SetHost(IDockHost* host) { m_pHost = host; }
    IDockHost* Host() const { return m_pHost; }

    // Refreshes the rows from series: with thumbnailsOnly only the pictures (and the up and
    // down enabling) of the used rows; otherwise every row (exposure rows, the add row at
    // index n when n <= 998, hidden rows), the title and the content height.
    void UpdateDisplay(CExposureSeries* series, bool thumbnailsOnly);
    // Scrolls the list to its top.
    void ScrollToCenter();
    // Takes the weight colour from every row.
    void ClearAllWeightColors();
    // Green to the first active exposure at or after the master, red to the nearest active
    // one before it, blue to the nearest active one after it; without a master red to the
    // last active exposure.
    void AutoSelectWeightColors();
    // Exposure of the first row holding colour (that row's exposure may be null); null when
    // no row holds it.
    CExposure* GetExposureByWeightColor(EWeightColor::EWeightColor colour) const;
    // Clears the selected state of the rows below the series' image count.
    void ClearAllSelectedStates(CExposureSeries* series);
    // Index of row in the row table (-1 when it is not there).
    int GetGroupboxIndexByPointer(HDRExposureGroupBox* row) const;
    // Row at index (made on first use); null outside 0..999.
    HDRExposureGroupBox* GetGroupboxPointerByIndex(int index) const;
    // Rows made visible by the last full refresh (exposure rows and the add row).
    int ShownRowCount() const { return m_iShownRows; }

    GUI::CComboBox* PresetComboBox() const { return m_pPresetComboBox; }
    QPushButton* RemoveUnusedButton() const { return m_pRemoveUnusedButton; }
    QPushButton* InvertOrderButton() const { return m_pInvertOrderButton; }

    void GetInfoText(QString& text) override;
    // "ExposureDock/Preset": the preset combo's index; loading selects it without running
    // the preset's rule (0 when the key is missing or not a number).
    void SaveProject(QSettings& settings, const QString& dataPath) const override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

signals:
    // The user gave or took a weight colour.
    void weightColorSelected();

public slots:
    // Removes the highlights of the thumbnail and weight-map labels of the used rows (all
    // rows without a series).
    void resetLabelHighlights();
    // Reverses the order of the series and fuses again.
    void invertOrder();
    // Asks the main window to remove the images that add nothing.
    void removeUnused();
    // Gives the sending row a free colour (blue taken from its first holder when all three
    // are held) or takes its colour.
    void selectWeightColor();
    // Applies weight preset index to the series (index 0 changes nothing).
    void comboBoxIndexChanged(int index);
    // No work.
    void weightPresetButtonClicked();
    // Selects preset index with the combo's signals blocked (no rule runs).
    void ResetPresetToIndex(int index);
    // No work.
    void SetWeightPresetButtonByComboBoxIndex();

private:
    void ConnectRow(HDRExposureGroupBox* row);
    // First row (from row 0) holding colour, or null.
    HDRExposureGroupBox* GetGroupboxPointerByColor(EWeightColor::EWeightColor colour) const;
    // Shows the stored title in the title bar, keeping the highlighted form.
    void ShowTitle();

    // Row at index, making it (and every row before it) in the hidden look when it does
    // not exist yet; null outside 0..999. Rows are never destroyed before the dock.
    HDRExposureGroupBox* Row(int index) const;

    // Rows 0 .. m_iCreatedRows-1 exist; the rest are null and count as hidden rows.
    mutable HDRExposureGroupBox* m_pRows[kRows] = {};
    mutable int m_iCreatedRows = 0;
    QWidget* m_pBottomSpace = nullptr;
    int m_iRowWidth = 0;  // content width at construction - 20
    int m_iShownRows = 0;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QGroupBox* m_pPresetGroup = nullptr;
    QPushButton* m_pRemoveUnusedButton = nullptr;
    QPushButton* m_pInvertOrderButton = nullptr;
    IDockHost* m_pHost = nullptr;
    double m_dStartTime = 0.0;
};
