// One found series of the batch window: a group box with a thumbnail of every image, a
// larger preview of the whole series and a context menu whose commands the window carries
// out (cut, paste, move to a new series, remove, deactivate, open as project). In batch
// processing (mode 0) the box is checkable and a checked series is active for the run; in
// the image-sequence browser (mode 1) each thumbnail can be checked instead.
//
// The widget owns its series (a CExposureSeries of CExposureBatch preview-size records).
// Thumbnail labels are made when a refresh first needs them: the first row of 25 at
// construction, up to 75 (three rows) or the image count at a full refresh, at most 1000.
// GUI thread only.
#pragma once

#include <QGroupBox>
#include <QVarLengthArray>
#include <QVector>

#include <memory>

#include "gui/kit/hdrexposurelabel.h"
#include "model/exposureseries.h"

class CExposureBatch;
struct SBatchPreviewPicture;
class QAction;
class QHBoxLayout;
class QVBoxLayout;

// A thumbnail: its picture scaled down (fast, aspect kept) and centred when painted.
class _HDRExposureLabel : public HDRExposureLabel
{
public:
    explicit _HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The series preview right of the thumbnails; a double click opens the series.
class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRPreviewLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    // mode 0 batch processing, any other value the image-sequence browser.
    explicit HDRBatchExposureWidget(int mode);
    ~HDRBatchExposureWidget() override;

    // Full refresh when force is set or the image count is a multiple of its step (1 up to
    // 1, 2 up to 3, 4 up to 9, ... 100 from 500 on); then the title, for a non-empty series.
    void RefreshExposureSeries(bool force);
    // Appends the image; false (image stays the caller's) when the series is full.
    bool AddExposureBatch(CExposureBatch* exposure);
    // Removes the image label shows; deleted with deleteIt (null returned), else returned.
    // Null and no change for a label that shows no image of the series.
    CExposureBatch* RemoveExposureBatch(HDRExposureLabel* label, bool deleteIt);
    void DeleteExposureSeries();
    // m_vecFiles = the series' file paths sorted ascending (case-sensitive).
    void RememberFilePaths();
    // label when it is one of the image labels or the preview label, else null.
    HDRExposureLabel* FindExposureLabel(HDRExposureLabel* label) const;
    bool ExposureLabelIsChecked(int index) const;
    // The title: the series' output name (merged file name, with the extension appended in
    // automatic grouping when the options ask for it).
    void GenerateFileName();

    // The step of the count-driven refresh for a series of n images.
    static int RefreshStep(int n);

    QVarLengthArray<HDRExposureLabel*, 256> m_vecExposureLabels;
    HDRPreviewLabel* m_pSeriesPreviewLabel = nullptr;
    int m_iNumVisibleLabels = 75;
    CExposureSeries* m_pExposureSeries = nullptr;
    QVector<SExposure> m_vecFiles;
    QAction* m_pActionOpenAsProject = nullptr;
    QAction* m_pActionDeactivate = nullptr;
    QAction* m_pActionRemoveSeries = nullptr;
    QAction* m_pActionMoveToNewSeries = nullptr;
    QAction* m_pActionCut = nullptr;
    QAction* m_pActionPaste = nullptr;
    QAction* m_pActionRemoveImage = nullptr;
    bool m_bContextMenuEnabled = false;
    // The series' last fused preview-size picture, which a preview pass without fusion
    // finishes again with the preset (null until the first preview).
    std::shared_ptr<const SBatchPreviewPicture> m_pFusedPreview;
    HDRExposureLabel* m_pLabelUnderMouse = nullptr;
    int m_iMode = 0;

    // Fills in the enabled state of the actions of the full menu for the label under the
    // mouse (null: beside the thumbnails) and returns the menu's entries in order (null
    // for a separator); the reduced menu while the full one is off.
    QList<QAction*> PrepareMenu(HDRExposureLabel* labelUnderMouse);

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* pExposureLabel);
    void cutExposure(HDRExposureLabel* pExposureLabel);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* pExposureLabel);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Makes labels up to count (at most 1000) exist, each in its row, hidden.
    void EnsureLabels(int count);
    // Number of image labels that show images: the series' count, limited to the labels
    // made so far.
    int ImageLabelCount() const;
    QPixmap ImagePixmap(int index) const;

    QVBoxLayout* m_pThumbnailColumn = nullptr;
    QVector<QHBoxLayout*> m_vecRows;
};
