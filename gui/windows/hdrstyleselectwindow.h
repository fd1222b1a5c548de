// The interface colour window "Interface Stil anpassen": the user picks the free interface
// colour on a colour field painted by the engine, sees it in a swatch, chooses the field's
// bright form and the round design, and confirms or discards. The style handler of the
// main window hands it the stored colour and flag (SetData), runs it modally and reads the
// confirmed values afterwards. GUI thread only.
#pragma once

#include <QLabel>
#include <cstdint>
#include <vector>

#include "gui/kit/hdrdialogs.h"

class QCheckBox;
class QMouseEvent;
class QPushButton;
class QShowEvent;

// Label of the colour field and the swatch: reports where the mouse presses and drags.
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    // The pointer as fractions of the label's width and height, each limited to
    // 0.001..0.999: on every press and on every move while a button is held, also after the
    // pointer has left the label.
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Report(const QPointF& position);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Size of the colour field and the swatch in pixels.
    static constexpr int kFieldWidth = 350;
    static constexpr int kFieldHeight = 150;
    static constexpr int kSwatchSide = 150;

    // Builds the window "Interface Stil anpassen" with both check boxes checked.
    explicit HDRStyleSelectWindow(QWidget* parent = nullptr);
    ~HDRStyleSelectWindow() override;

    // Starts an opening from the stored style: colour 0xRRGGBB and round design become the
    // confirmed and the working values; "rundes Design" follows the flag.
    void SetData(int color, bool round);

    // The result of the last opening: the stored values unless "Übernehmen" was clicked.
    int ConfirmedColor() const { return m_iConfirmedColor; }
    bool ConfirmedRound() const { return m_bConfirmedRound; }
    // The colour under the pick point and the state of "rundes Design" of this opening.
    int WorkingColor() const { return m_iWorkingColor; }
    bool WorkingRound() const { return m_bWorkingRound; }
    // The pick point as fractions of the field.
    float PickX() const { return m_fPickX; }
    float PickY() const { return m_fPickY; }

    HDRStyleColorLabel* m_pColorSelectLabel = nullptr;  // the colour field
    HDRStyleColorLabel* m_pColorLabel = nullptr;        // the swatch
    QCheckBox* m_pBrightCheckBox = nullptr;             // "helles Design"
    QCheckBox* m_pBorderCheckBox = nullptr;             // "rundes Design"
    QPushButton* m_pConfirmButton = nullptr;            // "Übernehmen"
    QPushButton* m_pDiscardButton = nullptr;            // "Verwerfen"

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void confirmClicked();
    void discardClicked();
    // The plain dialog's done: this window has no info area to report to the main window.
    void done(int result) override;

protected:
    // Derives the bright form and the pick point from the confirmed colour, paints the
    // field, then the plain dialog's show handling.
    void showEvent(QShowEvent* event) override;

private:
    // Paints the field with the pick point at (x, y) into the window's buffer, shows it and
    // the swatch of the colour under the point, which becomes the working colour.
    void updateColorSelectLabel(float x, float y);

    int m_iConfirmedColor = 0;
    bool m_bConfirmedRound = false;
    int m_iWorkingColor = 0;
    bool m_bWorkingRound = false;
    float m_fPickX = 0.5f;
    float m_fPickY = 0.5f;
    std::vector<uint32_t> m_FieldPixels;  // kFieldWidth x kFieldHeight ARGB words
};
