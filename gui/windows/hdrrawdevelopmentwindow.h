// The load-options dialog ("RAW-Entwicklung"): how every picture of a new series is
// prepared (scaling, colour space, white balance, RAW options, de-noising, exposure
// optimisation) and how the series is aligned and de-ghosted.
//
// The dialog has no value model of its own: its widgets are the settings. They persist in
// "rawdev.ini" in the user folder (ToSettings / FromSettings), and the GUI-thread code that
// starts a load reads them directly or takes a plain snapshot with GetLoadOptions(); worker
// threads only ever see such snapshots. One instance lives for the whole process, reached
// through g_pRAWDevelopment. Everything here belongs to the GUI thread.
//
// Declared with the dialog: the two small widgets of its white-balance group, a spin box
// that reports when it gets the focus and a colour-temperature scale that turns a mouse
// position into a temperature.
#pragma once

#include <QLabel>
#include <QSpinBox>
#include <QString>

#include "gui/kit/hdrdialogs.h"
#include "model/loadoptions.h"

typedef float f32;

class HDRSlider;
class QCheckBox;
class QDoubleSpinBox;
class QFocusEvent;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QMouseEvent;
class QPushButton;
class QShowEvent;

namespace GUI
{
class CComboBox;
}

// Colour-temperature box of the white-balance group: emits gotFocus() after the base
// handling of every focus-in.
class HDRWhiteBalanceSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent = nullptr);
    ~HDRWhiteBalanceSpinBox() override;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// Colour-temperature scale: 1000 K at the left edge, 16500 K at the right edge, linear in
// between. Every press and every move with a button held emits valueSelected with the
// temperature under the mouse, x / width * 15500 + 1000, unbounded (a drag past an edge
// gives values outside 1000..16500; the receiver bounds them).
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceLabel(QWidget* parent = nullptr);
    ~HDRWhiteBalanceLabel() override;

signals:
    void valueSelected(f32 value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void EmitValueAt(QMouseEvent* event);
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Range of the colour-temperature scale and box, in kelvin.
    static constexpr int kWhiteBalanceMinKelvin = 1000;
    static constexpr int kWhiteBalanceMaxKelvin = 16500;
    // Number of image-type buttons ("Typ1Button" .. "Typ9Button").
    static constexpr int kImageTypeCount = 9;

    explicit HDRRAWDevelopmentWindow(QWidget* parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

    // ---- settings file ("<user folder>/<name>.ini") -------------------------------------
    // Full path of the settings file for the base name (the program passes "rawdev").
    static QString SettingsFilePath(const QString& name);
    // Writes all stored widget states, in their fixed key order.
    void ToSettings(QString name);
    // Restores every key the file holds (missing keys leave their widget alone), then
    // applies the de-ghosting method rule. Without a file only the rule runs.
    void FromSettings(QString name);
    // defaultClicked(), then ToSettings("rawdev"), then the copy into the fusion dock.
    void ResetToDefaultValues();

    // ---- queries of the program ---------------------------------------------------------
    // Alignment quality 0..3: the highest checked quality button; 1 when none is checked.
    int GetAlignQualityByCheckdState() const;
    // De-noising quality 0..2: the highest checked quality button; 1 when none is checked.
    int GetDenoiseQualityByCheckdState() const;
    // 1..9: the first checked image-type button; 0 when none is checked.
    int getImageTypeIndex() const;
    // Relative values (0..1) of the hidden alignment sliders "Suchradius" and
    // "Genauigkeit"; readers replace a value below 0.5 by 0.2 + 0.6 * value.
    float GetAlignSearchRadius() const;
    float GetAlignAccuracy() const;
    // Snapshot of every load option, taken from the widgets (GUI thread). The main
    // window's own part (filter plug-in mode) keeps its default.
    SLoadOptions GetLoadOptions() const;

    // The dialog's part of preparing a new series: when the engine's RAW-development-on-
    // load switch is 1 and "Fenster immer anzeigen" is checked, runs the dialog modally and
    // returns whether it ended with Continue; otherwise returns true without showing it.
    bool ConfirmBeforeNewSeries();
    // The dialog runs modally; with the engine's kernel output on, prints the confirmed
    // flag afterwards. The exec result carries no meaning.
    void RunModal();

    // ---- group states around handed-over files ------------------------------------------
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    // ---- de-ghosting mirror with the fusion dock ----------------------------------------
    // Copies the fusion dock's de-ghosting controls into the dialog.
    void SetDeGhostValuesFromHDROperator();
    // The copy itself, from plain values (group, local box, local method, blend and
    // strength as relative slider values, panorama box); signals are not blocked.
    void SetDeGhostValues(bool group, bool local, int method, float blend, float strength,
                          bool panorama);

    // The concatenated help text shown in the info dock while the dialog is shown.
    QString InfoText() const;

    // ---- widgets (public: the program reads them directly) ------------------------------
    QGroupBox* m_pScaleGroupBox = nullptr;
    QDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;

    bool m_bColorspaceGroupBoxState = false;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;

    bool m_bRAWGroupBoxState = false;
    QGroupBox* m_pRAWGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;

    bool m_bWhiteBalanceGroupBoxState = false;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTextLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    // Current colour temperature in kelvin; -1 before any choice and while the row
    // "automatisch" is chosen.
    float m_fWhiteBalanceKelvin = -1.0f;

    bool m_bDenoiseGroupBoxState = false;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;

    bool m_bOptimizeGroupBoxState = false;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;

    bool m_bAlignmentGroupBoxState = false;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;  // "Suchradius", hidden
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;      // "Genauigkeit", hidden
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;

    bool m_bDeGhostGroupBoxState = false;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QPushButton* m_pTypButton[kImageTypeCount] = {};  // "Typ1Button" .. "Typ9Button"
    QCheckBox* m_pShowAgainCheckBox = nullptr;

    // True once Continue was pressed during the current showing.
    bool m_bConfirmed = false;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The info dock's text while the dialog is shown; handed back in done().
    QString m_sParkedInfoText;

    // Builders of the constructor, one per area.
    void CreateImageTypeGroup();
    QGroupBox* CreateScaleGroup();
    QGroupBox* CreateColorspaceGroup();
    QGroupBox* CreateWhiteBalanceGroup();
    QGroupBox* CreateRAWGroup();
    QGroupBox* CreateDenoiseGroup();
    QGroupBox* CreateOptimizeGroup();
    QGroupBox* CreateAlignmentGroup();
    QGroupBox* CreateDeGhostGroup();
    void CreateButtonRow(class QVBoxLayout* column);
    void CreateConnections();

    // A list row with its text and its temperature (kelvin) as Qt::UserRole data.
    QListWidgetItem* createListWidgetItem(const QString& text, int kelvin);
    // Draws the temperature scale with its marker at kelvin and stores the temperature it
    // stands for in m_fWhiteBalanceKelvin.
    void updateWhiteBalanceColorLabel(float kelvin);
};

// The one load-options dialog; set by its constructor, null before (and after it is
// destroyed).
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;
