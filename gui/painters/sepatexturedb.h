// The texture selector page of the selective painter: the 64 user textures (engine texture
// slots 800..863) as an 8 x 8 grid of texture thumbnails, the texture of the current mask
// chosen by a click, single textures loaded, exported and deleted through the thumbnails'
// overlay buttons, and below the grid the texture database controls (load, save or reset
// the whole set as a ".tdb" file) and the close button. Files, questions and the database
// go through the window (ISePa_Window): its user textures and their commands. GUI thread
// only.
#pragma once

#include "gui/painters/sepathumbnail.h"
#include "gui/painters/sepawindow.h"

#include <QTimer>
#include <QVector>
#include <QWidget>

class CSePa_Selector;
class QGridLayout;
class QPushButton;

namespace GUI {
class CPushButton;
class CPushButtonHideCapsule;
}  // namespace GUI

// The "Texturdatenbank" button, which unfolds the load, save and reset buttons of the
// database; they fold away 500 ms after the pointer left.
class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* selector);
    void ShowSetControls(bool show);
    // Main button enabled while folded; save and reset only with a user texture.
    void Update();
    bool AreSetControlsShown() const { return m_bShowSetControls; }
    QPushButton* MainButton() const { return m_pMain; }
    GUI::CPushButton* LoadButton() const { return m_pButtons[0]; }
    GUI::CPushButton* SaveButton() const { return m_pButtons[1]; }
    GUI::CPushButton* ResetButton() const { return m_pButtons[2]; }
    // Whether the capsule of button 0..2 shows its button.
    bool IsSetButtonShown(int idx) const;
    QTimer* HideTimer() { return &m_HideTimer; }

public slots:
    void OnShowSetControls() { ShowSetControls(true); }
    void OnHideSetControls() { ShowSetControls(false); }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();

    CSePa_Selector* m_pSelector;
    bool m_bShowSetControls = false;
    QPushButton* m_pMain = nullptr;
    GUI::CPushButtonHideCapsule* m_pCapsules[3] = {};
    GUI::CPushButton* m_pButtons[3] = {};
    QTimer m_HideTimer;
};

// The "Schließen" button of the selector.
class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector* selector);
    QPushButton* CloseButton() const { return m_pClose; }

private:
    QPushButton* m_pClose = nullptr;
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FIRST_SLOT = 800;

    explicit CSePa_Selector(ISePa_Window* window, QWidget* parent = nullptr);

    // Opens on the slot of the calling mask (-1 none) and refreshes every cell.
    void Init(int slot);
    void InitGrid();
    void ResizeGrid();
    // Hides the overlay buttons of every thumbnail.
    void Reset();
    void SetGridOpacity();
    bool IsCornerTexture(int idx) const;
    bool HasUserTextures() const { return m_bUserTextures; }
    int CurrentSlot() const { return m_iSlot; }
    int NumThumbnails() const { return m_Thumbnails.size(); }
    CSePa_TextureThumbnail* Thumbnail(int idx) const { return m_Thumbnails.value(idx); }
    CSePa_TextureDatabaseControls* DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls* GeneralControls() const { return m_pGeneralControls; }
    // Dim value and target (1 after every show).
    float GridOpacity() const { return m_fOpacity; }
    void SetGridOpacityTarget(float target);

signals:
    void SigTextureSelect(int slot);
    void SigClose();

public slots:
    void OnTextureSelect(int idx);
    void OnTextureLoad(int idx);
    void OnTextureSave(int idx);
    void OnTextureDelete(int idx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateGrid();
    void CreateBottomControls();
    bool IsValidIdx(int idx) const { return idx >= 0 && idx < m_Thumbnails.size(); }
    int SlotOf(int idx) const { return m_Thumbnails[idx]->IconParam().iTextureIdx; }

    ISePa_Window* m_pWindow;
    int m_iRows = 8;
    int m_iColumns = 8;
    int m_iSlot = -1;
    bool m_bUserTextures = false;
    QVector<CSePa_TextureThumbnail*> m_Thumbnails;
    QWidget* m_pGrid = nullptr;
    CSePa_TextureDatabaseControls* m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls* m_pGeneralControls = nullptr;
    QTimer m_DimTimer;
    float m_fOpacity = 1.0f;
    float m_fOpacityTarget = 1.0f;
};
