// A preset tile of the presets dock: one preset file, its chain object (owned), a 230 x 160
// preview of the current picture rendered with the preset, and a column of small buttons:
// favourite, copy and reset for every preset; save, rename, delete and search tag for the
// user's own presets (created only with edit buttons, shown only for a user preset).
//
// The tile knows nothing of the list of tiles: it reports the user's requests by its
// signals and the dock does what concerns the list (selecting, previews, filters, deleting
// the file, ordering, copying). It owns the favourites file "favourites.ini" of the user
// folder: one preset file path per line (UTF-8), compared exactly, rewritten atomically.
//
// Questions, dialogs, usage events and the preview go through the dock's host
// (IPresetsDockHost); usage counters go to the process's statistics store. GUI thread only.
#pragma once

#include <QGroupBox>
#include <QString>

#include <memory>

class CPostProcessing;
class HDRExposureLabel;
class IPresetsDockHost;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int kPreviewWidth = 230;
    static constexpr int kPreviewHeight = 160;

    // withEditButtons: also create the save, rename, delete and search-tag buttons.
    HDRPresetGroupBox(QWidget* parent, bool withEditButtons);
    ~HDRPresetGroupBox() override;

    // The host of questions, dialogs and previews (null: the program's own). Not owned.
    void SetHost(IPresetsDockHost* host);

    // Binds the tile to a preset file and reads it: user-preset flag (the path holds
    // "_vu_"), buttons shown, reset and save disabled, load-failed flag, favourite state,
    // title (display name with category).
    void SetSettingsPath(const QString& path);
    // Computes the preview of the current picture through the host and shows it.
    void UpdatePostProcessingInternal();
    // Shows the chain runner's preview work picture in the preview label; a null picture
    // leaves the label's previous one.
    void UpdateLabelPixmap();
    // Removes the preview label's picture.
    void ClearLabel();
    // Checks or unchecks the preview label (the dock's selection).
    void SetLabelHighlight(bool on);
    // Hides every button and gives the preview label its unchecked frame.
    void HideAllButtons();
    // The move buttons are never created; kept for the dock's interface.
    void UpdateMoveButtons(bool up, bool down);
    void SetReloadButtonEnabledState(bool enabled);
    // "PresetFavourite" while the favourite button is checked, else
    // "PresetFavouriteUnselected".
    void SetFavouriteIcon();

    // The favourites file of the user folder.
    static QString FavouritesPath();
    // Whether a line of the favourites file equals path exactly.
    static bool IsInFavouritesList(const QString& path);
    // Adds path at the end (unless listed) or removes every line equal to it, then rewrites
    // the file atomically. False when the file could not be written (it is unchanged then).
    static bool HandleFavouritesList(bool add, const QString& path);

    CPostProcessing* PostProcessing() const { return m_pPostProcessing.get(); }
    HDRExposureLabel* PictureLabel() const { return m_pPreviewLabel; }
    QPushButton* FavouriteButton() const { return m_pFavouriteButton; }
    QPushButton* CopyButton() const { return m_pCopyButton; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    // The edit buttons; null on a tile without them.
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* RenameButton() const { return m_pRenameButton; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }
    QPushButton* SearchTagButton() const { return m_pSearchTagButton; }

    bool IsCalculated() const { return m_bCalculated; }
    void SetCalculated(bool calculated) { m_bCalculated = calculated; }
    // Whether the preview label is checked (the tile is selected).
    bool IsHighlighted() const;
    void SetHighlighted(bool on) { SetLabelHighlight(on); }

    // State shared with the dock and the main window.
    bool m_bUserPreset = false;     // the path holds "_vu_"
    bool m_bCalculated = false;     // its chain is the one applied to the main picture
    bool m_bPreviewDone = false;    // the preview shows the current picture
    bool m_bFilterVisible = true;   // the dock's filters show the tile
    bool m_bWithEditButtons = false;
    bool m_bLoadFailed = false;     // the last reading of the file missed an operator

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);

public slots:
    void labelClicked();
    void tagClicked();
    void renameClicked();
    void reloadButtonClicked();
    // Reads the preset file again (asking first when askforreload and the options ask),
    // sets the recompute flag to bForceUpdate, disables reset and save, emits labelClicked
    // and checks the preview label.
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    IPresetsDockHost& Host() const;
    QPushButton* CreateButton(const QString& icon, const QString& tooltip, bool checkable);
    // Writes the chain to its own file; a failed write is reported and returns false.
    bool WriteOwnFile();

    IPresetsDockHost* m_pHost = nullptr;
    std::unique_ptr<CPostProcessing> m_pPostProcessing;
    HDRExposureLabel* m_pPreviewLabel = nullptr;
    QPushButton* m_pFavouriteButton = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pSearchTagButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMoveUpButton = nullptr;
    QPushButton* m_pMoveDownButton = nullptr;
};
