// The variant browser: up to 512 precomputed variants of the current picture side by side. The
// user removes variants from the view, zooms and pans over the rest, compares any variant with a
// reference variant and picks one. The browser knows nothing about what the variants are: its
// callers hand them over as 8-bit RGB pictures with a name each, run the window modally and read
// back the index of the chosen variant.
//
// Caller protocol (GUI thread): SetImageBufferPointer for each variant, optionally the reference
// index (SetReferenceIndex), SetImageAmount, SetOperatorNames, exec(), then SelectedIndex(): -2
// closed by the program (CloseControlled), -1 closed without a choice, else the chosen variant.
// The pictures stay the caller's; the browser forgets every pointer when it closes, so they may be
// freed after exec() returns.
//
// The view is an animation: a timer redraws the whole grid at a fixed frame interval chosen from
// the measured cost of a frame, and every change moves towards its target over several frames. GUI
// thread only.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QStaticText>
#include <QStringList>

#include <vector>

#include "gui/kit/hdrdialogs.h"
#include "gui/windows/variantbrowser.h"

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;

// The browser's view: turns mouse input into zoom, pan, reference and choice requests.
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent = nullptr);

    QPoint m_CurrentPos; // pointer position in view coordinates
    QPoint m_LastPos;
    QPoint m_PressPos;
    bool m_bDragging = false;
    bool m_bCompare = false; // right button held: the hovered tile shows the reference

signals:
    void doubleClick();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mouseReferenceReleased(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Shows the rendered frame stretched over the whole label.
class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog, public IVariantBrowser
{
    Q_OBJECT
public:
    static constexpr int kMaxTiles = 512;

    // Window title "Varianten-Browser". The view size follows screen (the primary
    // screen's size when invalid): see ViewSizeFor.
    explicit HDRAlgorithmBrowser(QWidget* parent = nullptr, QSize screen = QSize());

    // Binds the window's keys of the "HDRAlgorithmBrowser" group of the shortcuts
    // file.
    void CreateShortcuts(CShortcutHelper* helper);

    // ---- Caller protocol ---------------------------------------------------------------- Tile i's
    // picture (width x height x 3 bytes, R, G, B, rows of 3 x width bytes). A null picture clears
    // the tile (it shows a placeholder); an index outside 0..511 is ignored.
    void SetImageBufferPointer(const unsigned char* image, int i, int width, int height) override;
    // The reference tile; -1 or an index at or beyond the tile count means none.
    void SetReferenceIndex(int index) { m_iReferenceIndex = index; }
    int ReferenceIndex() const { return m_iReferenceIndex; }
    // Tile count := min(512, n); tiles below n become present, the later ones absent.
    void SetImageAmount(int n) override;
    // names[i] is drawn on tile i.
    void SetOperatorNames(const QStringList& names) override { m_TileNames = names; }
    // The result of the last run: a tile, -1 without a choice, -2 closed by the program.
    int SelectedIndex() const { return m_iSelectedIndex; }
    // The callers' form: the variant in effect becomes the reference; Exec runs the window
    // modally and returns the selected index.
    void SetCurrentVariant(int variant) override { SetReferenceIndex(variant); }
    int Exec() override
    {
        exec();
        return m_iSelectedIndex;
    }

    // Closes under program control (a new project): the result becomes -2.
    void CloseControlled();

    // ---- Layout rules ------------------------------------------------------------------- Columns
    // x rows for a count of visible tiles in the orientation.
    static QSize GridFor(int visible, bool portrait);
    // The frame interval in milliseconds for t, 1.5 times the average cost of a frame.
    static float FrameIntervalFor(double t);
    // The view for a screen: 0.9 of its width by half that, lowered in steps of 0.05 while the
    // height does not fit the screen.
    static QSize ViewSizeFor(QSize screen);

    // ---- State, for the owner's tests and the benchmark ---------------------------------
    int GetVisibleImageAmount() const;
    int TileCount() const { return m_iTileCount; }
    float TileWeight(int i) const { return m_fWeights[i]; }
    int HoverIndex() const { return m_iHoverIndex; }
    int Columns() const { return m_iColumns; }
    int Rows() const { return m_iRows; }
    float FrameInterval() const { return m_fFrameInterval; }
    void SetFrameInterval(float interval) { m_fFrameInterval = interval; }
    float TargetZoom() const { return m_fTargetZoom; }
    float ShownZoom() const { return m_fShownZoom; }
    float TargetCentreX() const { return m_fTargetCentreX; }
    float TargetCentreY() const { return m_fTargetCentreY; }
    float MaximumZoom() const { return m_fMaximumZoom; }
    float MarginX() const { return m_fCentreMarginX; }
    float MarginY() const { return m_fCentreMarginY; }
    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    // The last frame drawn.
    const QImage& Frame() const { return m_Frame; }
    algorithmviewQScrollArea* ViewArea() const { return m_pViewArea; }
    QPushButton* CompressButton() const { return m_pCompressButton; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(int delta);
    void cursorDrag(int dx, int dy);
    void mouseReferenceReleased(int x, int y);
    // One frame of the animation.
    void calcView();

    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();

public:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ZoomStep(float sign);
    void DrawName(class QPainter& painter, int i, bool hovered, bool showsReference, float x, float y, int tw, int th);

    algorithmviewQScrollArea* m_pViewArea = nullptr;
    algorithmviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTimer* m_pFrameTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fFrameInterval = 16.66f;
    int m_iTileCount = 0;
    const unsigned char* m_pImages[kMaxTiles] = {};
    float m_fWeights[kMaxTiles] = {};
    int m_iWidths[kMaxTiles] = {};
    int m_iHeights[kMaxTiles] = {};
    float m_fAppearFactors[kMaxTiles] = {};
    int m_iHoverIndex = -1;
    int m_iSelectedIndex = -1;
    int m_iReferenceIndex = 0;
    QStringList m_TileNames;
    float m_fTargetZoom = 1.0f;
    float m_fTargetCentreX = 0.5f;
    float m_fTargetCentreY = 0.5f;
    float m_fShownZoom = 1.0f;
    float m_fShownCentreX = 0.5f;
    float m_fShownCentreY = 0.5f;
    float m_fMaximumZoom = 2.2f;
    float m_fCentreMarginX = 0.1f;
    float m_fCentreMarginY = 0.1f;
    QShortcut* m_pShortcuts[12] = {};
    // The names laid out for drawing, one per tile.
    struct SNameText {
        QString text;
        int pointSize = 0;
        QFont font;
        QStaticText staticText;
    };
    std::vector<SNameText> m_NameTexts = std::vector<SNameText>(kMaxTiles);
    // A quarter-size copy of each picture, made at its first small drawing: sampling the
    // full pictures of 512 small tiles costs a cache miss per drawn pixel.
    struct SReduced {
        std::vector<unsigned char> rgb;
        int width = 0;
        int height = 0;
    };
    std::vector<SReduced> m_Reduced = std::vector<SReduced>(kMaxTiles);
    const SReduced& Reduced(int i);
    // The frame is drawn here rather than into the engine's scratch buffer: a batch run may use
    // the engine while the browser is open.
    QImage m_Frame;
};
