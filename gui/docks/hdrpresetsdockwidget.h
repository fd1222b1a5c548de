// The presets dock ("Voreinstellungen"): one tile (HDRPresetGroupBox) per preset file, in
// the order the files were read: the system presets "nevkopp_v3_*.ini" of the program's
// settings folder, the presets of the valid add-ons ("Addons/settings/" of the user folder,
// by each add-on's prefix) and the user's own "nevkopp_vu_*.ini" of the user folder. With
// no preset file at all one neutral tile (an empty chain) stands in, selected, so that the
// post-processing stage always has a preset to run.
//
// Above the tiles: nine filter buttons (all, user, six categories, favourites), the
// gallery, browser, combine, import, shop and export buttons, the search field and the
// search-tag choice. A click on a tile applies its chain through updatePostProcessing (the
// main window's slots of the same signatures, connected when the parent offers them); the
// previews are computed on the GUI thread, at most two per 20 ms tick of the preview
// timer. The dock is a project participant: selection, scroll position, filter buttons and
// copies of changed presets travel with a project.
//
// Questions, dialogs, usage events and tile previews go through the host
// (IPresetsDockHost, gui/docks/presetsdockhost.h); usage counters to the statistics store.
//
// Sources by concern:
//   hdrpresetsdockwidget.cpp           construction, title area, tiles, layout, selection
//   hdrpresetsdockwidget_previews.cpp  preview timer and the whole-image setters
//   hdrpresetsdockwidget_filters.cpp   filter buttons, search field and tag choice
//   hdrpresetsdockwidget_project.cpp   project keys, preset copies, delete, favourite, move
//   hdrpresetsdockwidget_files.cpp     new file names, copy, export and import
//   hdrpresetsdockwidget_host.cpp      the program's own host
//
// GUI thread only.
#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVarLengthArray>
#include <QVector>

#include "gui/kit/hdrdockwidget.h"
#include "model/project.h"

class CAddonTable;
class CPostProcessing;
class HDRPresetGroupBox;
class IPresetsDockHost;
class QGridLayout;
class QScrollArea;

namespace GUI
{
class CComboBox;
class CLineEdit;
}  // namespace GUI

// A filter button: the category key it shows ("" for the all button) and its label
// without a count.
class _QPushButton : public QPushButton
{
    Q_OBJECT
public:
    _QPushButton(const QString& label, const QString& key, QWidget* parent)
        : QPushButton(label, parent), m_sKey(key), m_sLabel(label)
    {
    }
    QString m_sKey;
    QString m_sLabel;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    // Filter button indices.
    enum EFilter { eFilterAll = 0, eFilterUser = 1, eFilterFavourites = 8 };

    // Builds the dock and reads every preset. A parent offering the slots
    // updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*) and
    // updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool) gets both signals
    // (direct). host: null uses the program's own. addons: the add-on table whose preset
    // prefixes are read (none: no add-on presets). userFolder: where the user presets and
    // "Addons/settings/" lie (empty: HDRCollapsible::UserFolder()). Sets
    // g_pHDRPresetsDockWidget; the destructor clears it.
    HDRPresetsDockWidget(const QString& title, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags(), IPresetsDockHost* host = nullptr,
                         const CAddonTable* addons = nullptr, const QString& userFolder = QString());
    ~HDRPresetsDockWidget() override;

    // The dock's help text, kept and returned in text.
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // ---- tiles, layout and selection -------------------------------------------------
    // Creates, wires and appends one tile for the preset file at path.
    HDRPresetGroupBox* CreateHDRPresetGroupBox(const QString& path, bool withEditButtons);
    // Places the filter-visible tiles (one column docked, as many as fit floating).
    void ReLayout();
    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToActivePreset();
    // Selects and applies a tile from program code.
    void LabelClicked(HDRPresetGroupBox* tile);
    // The first tile whose preview label is checked; null when none is.
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // The tile at index (the caller keeps index below PresetCount()).
    HDRPresetGroupBox* GetPresetGroupBox(unsigned int index) const { return m_vTiles[int(index)]; }
    HDRPresetGroupBox* GetPresetGroupBoxByTitle(const QString& title) const;
    int PresetCount() const { return m_vTiles.size(); }
    void SelectFirstVisiblePreset();
    // The preset files of the add-on tiles, in tile order.
    QStringList AddonPresetPaths() const { return m_AddonPresetPaths; }
    // The folder of the user presets (ends with "/") and of the system presets.
    const QString& UserFolder() const { return m_sUserFolder; }
    static QString SystemPresetsFolder();
    IPresetsDockHost& Host() const;
    // Replaces the host of the dock and its tiles (null: the program's own); not owned.
    void SetHost(IPresetsDockHost* host);

    // ---- previews (hdrpresetsdockwidget_previews.cpp) --------------------------------
    // After the picture changed: highlight the calculated (else first visible) tile, make
    // every preview pending, compute the selected tile's preview (bCreate) or all of them
    // (not bCreate), apply the selected preset without progress, start the timer
    // (bCreate) and restore pending scroll positions.
    void CreateAllPreviews(bool bCreate);
    // Stops the timer; on return no preview is being computed. Called from inside a
    // preview it only stops the timer.
    void StopAllPreviews();
    void ClearAllPreviews();
    void SetAllPresetsCalculated();
    // Re-reads every preset file and disables every reset button.
    void ResetAllPresets();
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool display,
                             int c0, int c1, int c2, int c3);
    void SetAllFilmTypes(int filmType);
    void SetAllGreyScale(float colour, float saturation);
    // The preview timer (repeating, 20 ms while running); the main window's timer scope
    // stops and restarts it.
    QTimer* PreviewTimer() { return &m_PreviewTimer; }
    int RunningPreviews() const { return m_iRunningPreviews; }
    // Test seam: receives "StopAllPreviews" and "CreateAllPreviews <0|1>" at each call,
    // and "StopAllPreviews wait" for every round of the wait for a running preview.
    using CallObserver = void (*)(const QString& call);
    static void SetCallObserver(CallObserver observer);

    // ---- filters (hdrpresetsdockwidget_filters.cpp) ------------------------------------
    void SelectFilterButton(int index);
    bool IsFilterButtonChecked(int index) const;
    QString GetActiveCategoryName() const;
    QString GetCategoryName(int index) const;
    void EnableFilterButtons();
    void UpdateFilterButtonsTexts();
    void FillFilterTagComboBoxFromPresets();
    void ClearSearchFilter();
    int FilterButtonCount() const { return m_vFilterButtons.size(); }
    _QPushButton* FilterButton(int index) const { return m_vFilterButtons[index]; }
    GUI::CLineEdit* SearchField() const { return m_pSearchLineEdit; }
    GUI::CComboBox* TagCombo() const { return m_pFilterTagComboBox; }
    const QStringList& SearchTags() const { return m_slSearchTags; }

    // ---- project and ordering (hdrpresetsdockwidget_project.cpp) -----------------------
    void UpdateAllMoveButtons() {}
    // The main window calls it after the interface style changed; the tiles style
    // themselves.
    void SetDynamicStyleSheets() {}

    QScrollArea* TileScrollArea() const { return m_pPresetScrollArea; }
    QWidget* TitleWidget() const { return m_pTitleWidget; }
    QPushButton* GalleryButton() const { return m_pGalleryButton; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }
    QPushButton* CombineButton() const { return m_pCombineButton; }

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                              bool bPreview);
    void combineClicked();

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    // The path of the next new user preset file (nothing is created).
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(QString FilePath);
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void combineButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void shopButtonClicked();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);

public:
    // ---- files (hdrpresetsdockwidget_files.cpp) ----------------------------------------
    // Import check of the file at path: 0 importable, 1..3 a header key missing, 4
    // incompatible version, 5 already present, 6 an add-on's preset.
    int CheckSettingsImportable(const QString& path) const;
    // Creates the next free user preset file exclusively and returns its path; empty when
    // none could be created.
    QString CreateNewPresetFile();
    // A time stamp that no listed preset carries: from, else the next free one after it.
    uint32_t FreeTimeStamp(uint32_t from) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void createOnePreview();

private:
    void ConnectToParent(QWidget* parent);
    // StopAllPreviews without the observer's call.
    void StopPreviewJob();
    void CreateTitleWidget();
    _QPushButton* CreateCategoryButton(QWidget* parent, const QString& label, const QString& key, int height);
    void CreateSystemPresetTiles();
    void CreateAddonPresetTiles(const CAddonTable& addons);
    void CreateUserPresetTiles();
    void CreateNeutralTileWhenEmpty();
    // The tile that shows path, null when none.
    HDRPresetGroupBox* TileOfPath(const QString& path) const;
    // Unchecks the favourites and user buttons and checks the all button.
    void SwitchToAll();
    // Exchanges the tiles at k and k + 1 and their files, writes both and lays out.
    void ExchangeTiles(int k);

    QWidget* m_pTitleWidget = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_vFilterButtons;
    QStringList m_slCategoryLabels;
    GUI::CComboBox* m_pFilterTagComboBox = nullptr;
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    QStringList m_slSearchTags;
    QPushButton* m_pGalleryButton = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QScrollArea* m_pPresetScrollArea = nullptr;
    QGridLayout* m_pPresetGridLayout = nullptr;
    QVector<HDRPresetGroupBox*> m_vTiles;
    int m_iScrollVerPos = -1;
    int m_iScrollHorPos = -1;
    QString m_sInfoText;
    bool m_bSelectOnFilter = true;
    QTimer m_PreviewTimer;
    int m_iRunningPreviews = 0;
    int m_iFavouritesButtonIndex = -1;
    bool m_bFirstSetAllVisibleStates = true;

    IPresetsDockHost* m_pHost = nullptr;
    QString m_sUserFolder;
    QStringList m_AddonPresetPaths;
};

// The presets dock; null until it is created.
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;
