// The preset combination window ("Voreinstellungen kombinieren"): the user picks two presets
// of the presets dock, A and B, sees each and their combination as a tile, and stores the
// combination as a new user preset.
//
// Combining concatenates the chains: every operator entry of A in A's order, then every
// entry of B in B's order; nothing is merged or removed, so an operator may stand twice. The
// combination takes none of A's or B's header values: its name is "<A> + <B>" (the names as
// the dock shows them), its category "user", its search tag empty, and its time stamp one
// that no preset of the dock carries.
//
// A, B and the combination live as preset files in a private temporary folder while the
// window is open; the user folder is touched only by "Kombinieren", which writes the next
// free user preset file and hands it to the dock (it adds, selects and shows its tile). Every
// other way of closing leaves the user folder as it was. Presets whose files did not load
// completely are not offered; with none left the tiles stay empty and "Kombinieren" is
// disabled.
//
// The tiles' previews and the name question go through the dock's host. GUI thread only.
#pragma once

#include <QString>

#include <memory>

#include "gui/kit/hdrdialogs.h"

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;
class QTemporaryDir;

namespace GUI
{
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Builds the window over the dock's presets (null: nothing to offer).
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);
    ~HDRPresetCombineWindow() override;

    HDRPresetsDockWidget* PresetsDock() const { return m_pPresetsDock; }
    // Closes a shown window as the program (a new project); a hidden one is left alone.
    void CloseControlled();

    // The file the combination is written to while the window is open (temporary folder);
    // empty while it is closed.
    QString ResultPath() const;
    QString TempPathA() const;
    QString TempPathB() const;
    // Whether the last showing stored its combination.
    bool Confirmed() const { return m_bConfirmed; }

    GUI::CComboBox* SelectorA() const { return m_pPresetSelectorA; }
    GUI::CComboBox* SelectorB() const { return m_pPresetSelectorB; }
    HDRPresetGroupBox* TileA() const { return m_pPresetGroupBoxA; }
    HDRPresetGroupBox* TileB() const { return m_pPresetGroupBoxB; }
    HDRPresetGroupBox* ResultTile() const { return m_pPresetGroupBoxResult; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }

public slots:
    // Writes A and B anew, combines them into the result file and recomputes all three
    // tiles. The argument is not used.
    void presetSelected(int index);
    void tabChanged(int index);
    // Asks for the name and stores the combination as a new user preset.
    void confirmClicked();
    void cancelClicked();
    // Restores the info dock's text and removes the temporary files.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows a tile's preset file: reads it, hides its buttons, computes its preview.
    void ShowTile(HDRPresetGroupBox* tile, const QString& path);
    void ClearTiles();

    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pPresetSelectorA = nullptr;
    GUI::CComboBox* m_pPresetSelectorB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxA = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxResult = nullptr;
    bool m_bConfirmed = false;
    // The folder of A, B and the result while the window is open.
    std::unique_ptr<QTemporaryDir> m_pTempFolder;
    // The info dock's text before the window took it over.
    QString m_sSavedInfoText;
};
