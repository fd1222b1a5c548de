// The crop window: the modal dialog in which the user lays a crop rectangle over a preview
// of the current picture, chooses one of 72 aspect ratios, helper lines, a centre marking
// and (result window only) a caption. The main window keeps two: instance 0 crops the saved
// result and is the one stored in projects, the second crops the source series. Both edit
// the shared record s_Cropata at once; the dialog result only tells the caller whether to
// act on it. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"
#include "kit/imagebuffer.h"
#include "model/croprecord.h"
#include "model/project.h"

#include <QRect>

#include <functional>

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CCropTopControls;
class CShortcutHelper;
class QPainter;
class QVBoxLayout;

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    enum EMode
    {
        eMODE_RESULT = 0,  // crops the saved result
        eMODE_SERIES = 1   // crops the source series
    };

    // Share of the screen the window covers, and the handle size: 3 at a screen width of
    // 1440 pixels, growing in proportion above.
    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fHANDLE_BASE_SIZE = 3.0f;
    static constexpr float fHANDLE_SIZE_REFERENCE = 1440.0f;
    // Helper-line positions: golden section and rule of thirds.
    static constexpr float fGOLDEN_RATIO = 0.381966f;
    static constexpr float fRULE_OF_THIRDS = 1.0f / 3.0f;

    // The picture the window previews: a 16-bit RGB buffer and its size, null without one.
    using PictureSource = std::function<const unsigned short*(int* width, int* height)>;

    // Window title "Crop Window Exposure Series Title" for the series, else "Crop Window
    // Title"; 0.8 of the screen, fixed; the rows and the view; Reset(true, true). Only the
    // first window built (instance 0) takes part in projects.
    CCropWindow(QWidget* parent, EMode mode);
    ~CCropWindow() override;

    EMode Mode() const { return m_eMode; }
    unsigned InstanceNumber() const { return m_uInstance; }

    // max(3, round(screen width / 1440 x 3)).
    static int HandleSizeForScreenWidth(int screenWidth);
    // The geometry of the screen the windows size themselves by: the primary screen's, or
    // (0, 0, 1440 x 900) without one. Tests replace it.
    static QRect (*s_ScreenGeometry)();
    // Base size of the selection handles in pixels.
    int HandleSize() const { return m_iHandleSize; }

    // Where the view takes its picture from (the main window's current result).
    void SetPictureSource(PictureSource source) { m_PictureSource = std::move(source); }

    // Binds the keyboard moves of the "CropWindow" group of the shortcuts file.
    void CreateShortcuts(CShortcutHelper* helper);

    // Draws the record's caption over the painter's whole device, without the background
    // box (model/cropcaption.h); the image writer burns captions in with the same routine.
    void DrawText(QPainter& painter, const SCropData& data) const;

    // Runs the window modally. Whatever the outcome, a drawn selection is taken into the
    // shared record (bIsCropUsed and the rectangle), so the next opening shows it again.
    // Accepted: bRejected false and ExtractData of the record; otherwise bRejected true
    // with a reset record.
    SCropResult Show();
    // Clears selection and frame, resets the caption row and the top row (the aspect list
    // is rebuilt at the next showing when resetAspectRatios), and the shared record when
    // resetData.
    void Reset(bool resetData, bool resetAspectRatios);

    // The record's aspect ratio from two sides or from a predefined entry; the selection
    // starts again from the new default.
    void SetAspect(float a, float b);
    void SetAspect(CAspectRatio::ERatios ratio);
    // Brings controls and selection in line with the shared record.
    void SyncData();
    // The copy of the record that Show hands out; the series window's carries default
    // caption fields.
    SCropData ExtractData(const SCropData& data) const;
    // Renders the view (when shown with a picture); bit 0 refreshes the controls, bit 1
    // also moves the focus from the ratio fields to the aspect list.
    void Update(unsigned int flags);

    // Instance 0 only: group "CCropWindow" with the shared record.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    CCropLabel* Label() const { return m_pLabel; }
    CCropTopControls* TopControls() const { return m_pTopControls; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }

    // The modal run of Show; null runs GUI::CDialog::Show (0 accepted). Tests replace it.
    static int (*s_ModalRun)(CCropWindow& window);

    // The crop record both crop windows edit.
    static SCropData s_Cropata;
    static int s_InstanceCount;

public slots:
    void OnUpdate(quint32 flags);
    void OnAccept();
    void OnReject();
    void OnResetClicked();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetDialogTitle();
    void CreateImage(QVBoxLayout* layout);
    void CreateSperator(QVBoxLayout* layout);

    EMode m_eMode;
    unsigned m_uInstance = 0;
    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    int m_iHandleSize = 3;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
    PictureSource m_PictureSource;
    CCropLabel* m_pLabel = nullptr;
    CCropTopControls* m_pTopControls = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
    QWidget* m_pSeparator = nullptr;
};
