// The texture picker ("Texture Selector"): the textures a texture slider of an operator page
// can select, as a grid of thumbnails; a click picks one. The slider's minimum and maximum
// are the first and last slot of the engine's texture registry it can select, its value the
// slot in use (outlined in the grid).
//
// The grid takes at most 70 % of the screen. Of 17 layouts (3 x 1 up to 10 x 5, frame 5)
// the first that holds all slots of the range is used; thumbnails are square, as large as
// the layout's cells allow in that area. At most 50 slots can be offered; slots without a
// texture leave their button empty and disabled. GUI thread only.
#pragma once

#include <QDialog>

#include "kit/imagebuffer.h"

class HDRSlider;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 10;
    static constexpr int kLayouts = 17;

    // One grid layout: columns, rows, the thumbnail edge and the frame around each
    // thumbnail, in pixels.
    struct SGridData {
        int iNumX = 0;
        int iNumY = 0;
        int iThumbnailSize = 0;
        int iFrameSize = 0;

        void Reset() { *this = SGridData(); }
        // Columns and rows (at most 10 and 5) for the area; the edge is the largest square
        // that fits each cell less twice the frame. An area that leaves no positive edge
        // leaves the layout all zero (capacity 0).
        void Set(int columns, int rows, int frame, const QSize& area);
        int MaxThumbnails() const { return iNumX * iNumY; }
        QSize GetThumbnailSize() const { return QSize(iThumbnailSize, iThumbnailSize); }
        QSize GetFrameSize() const
        {
            return QSize(iThumbnailSize + 2 * iFrameSize, iThumbnailSize + 2 * iFrameSize);
        }
        QSize GetGridSize() const
        {
            return QSize(iNumX * GetFrameSize().width(), iNumY * GetFrameSize().height());
        }
        int GetNumX() const { return iNumX; }
        int GetNumY() const { return iNumY; }
    };

    explicit CTextureSelector(QWidget* parent = nullptr);

    // Offers the slider's range and runs the picker modally: the chosen slot, or the
    // slider's value when the picker was closed without a choice or the range is invalid
    // (then it does not open).
    int Show(const HDRSlider* slider);
    // The same for a range and value given directly (Show passes the slider's).
    int Show(int minimum, int maximum, int value);

    // The screen area the grid may take: 70 % of the screen (tests replace it).
    static QSize (*s_ScreenSize)();

    // The lowest layout that holds count thumbnails; the last when none does.
    unsigned int GetGridIdx(int count) const;
    const SGridData& GetGridData() const;
    const SGridData& GridData(unsigned int index) const { return m_GridData[index]; }
    // Sets the 17 layouts up for the area.
    void SetupGrids(const QSize& area);
    // Range and value usable: all three 0 or more, a positive count, a known layout.
    bool ParameterValid() const;
    // Sets range and value and picks the layout; for Show and tests.
    void SetParameters(int minimum, int maximum, int value);
    int Value() const { return m_iValue; }
    QPushButton* Button(int row, int column) const { return m_pButtons[row][column]; }
    QButtonGroup* ButtonGroup() const { return m_pButtonGroup; }

public slots:
    void OnTextureSelected(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateGrid(QVBoxLayout* layout);
    void SetThumbnails();
    void RemoveThumbnails();

    unsigned int m_uiGridIdx = 0;
    int m_iAreaWidth = 0;
    int m_iAreaHeight = 0;
    int m_iValue = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<unsigned int> m_Thumbnail;
    SGridData m_GridData[kLayouts];
    QPushButton* m_pButtons[kRows][kColumns];
    QButtonGroup* m_pButtonGroup = nullptr;
};
