// What the presets dock and its tiles ask of the program around them: the usage events,
// the questions and file dialogs, the dialog memory, the options' preset folder, the
// preview of one tile and the publisher's page. Every operation has a working default (real
// dialogs, the options window, the current series); the main window installs its own host
// for what lives in the application layer, tests install fakes. GUI thread only.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class CExposure;
class CPostProcessing;
class HDRPresetGroupBox;
class IVariantBrowser;
class QWidget;

class IPresetsDockHost
{
public:
    virtual ~IPresetsDockHost() = default;

    // A numbered usage event ("0603_PresetImport", ...).
    virtual void OnlineStatisticCallCounter(const QString& event) {}
    // "Sicherheitsabfragen immer anzeigen" of the options window.
    virtual bool SecurityQuestions() const;
    // A question with "Ja" and "Nein" (question icon); true for "Ja".
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text);
    // A one-line text query with "OK" and "Abbrechen"; false when cancelled.
    virtual bool AskText(QWidget* parent, const QString& title, const QString& label,
                         const QString& value, QString* text);
    // A message with one "Ok" button; warning: the warning icon, else the information icon.
    virtual void ShowMessage(QWidget* parent, const QString& title, const QString& text,
                             bool warning);
    // Open-files and save-file dialogs with the filter also as the selected filter; empty
    // when cancelled.
    virtual QStringList AskOpenFiles(QWidget* parent, const QString& caption,
                                     const QString& folder, const QString& filter);
    virtual QString AskSaveFile(QWidget* parent, const QString& caption, const QString& file,
                                const QString& filter);
    // The folder stored under key in the dialog memory ("lastsaveformat.ini").
    virtual QString PathFromFolderSettings(const QString& key) const { return QString(); }
    // The options' folder of a kind (4: presets); empty when none is entered.
    virtual QString OptionsPath(int kind) const;
    // Runs chain on the current series' preview picture fitted into the tile's preview
    // label and shows the result in the tile. False when there is no picture to run on.
    virtual bool RenderTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile);
    // Opens the publisher's web page.
    virtual void Homepage() {}
    // A tile and its chain are about to go (the preset was deleted): whoever still holds
    // the chain lets it go.
    virtual void PresetRemoved(CPostProcessing* chain) {}

    // ---- Around the preset browser ------------------------------------------------------
    // The window's variant browser; null while there is none.
    virtual IVariantBrowser* VariantBrowser() { return nullptr; }
    // The picture the main view shows (16-bit RGB) with its size, or null.
    virtual const unsigned short* ResultBuffer(int* width, int* height) const { return nullptr; }
    // The main view's zoom and scroll position.
    virtual void RememberImagePosition() {}
    virtual void RecoverImagePosition() {}
    // The options' preview mode, and a toggle of the main view's preview-mode button.
    virtual bool PreviewMode() const { return true; }
    virtual void TogglePreviewMode() {}

    // ---- Around the preset gallery ------------------------------------------------------
    // The fused picture before post-processing (16-bit RGB) with its size, or null.
    virtual const unsigned short* HDRBuffer(int* width, int* height) const { return nullptr; }
    // The series' master exposure (camera model and ISO of the gallery page), or null.
    virtual const CExposure* MasterExposure() const;
    // A folder query ("Speicherpfad auswählen"); empty when cancelled.
    virtual QString AskFolder(QWidget* parent, const QString& caption, const QString& folder);
    // Writes a 16-bit RGB picture as a JPEG of the options' quality through the image
    // writer (atomic: a failed write leaves an older file); false when it failed.
    virtual bool SaveImage(const QString& path, const unsigned short* picture, int width, int height);
    // Writes bytes as the whole file at path by a checked save; false leaves an older file.
    virtual bool WriteFile(const QString& path, const QByteArray& bytes);
    // The clock of the gallery's folder name and page.
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }

    // The program's own host, used while no other is installed.
    static IPresetsDockHost& Default();
};
