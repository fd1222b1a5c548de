// The user texture commands of the selective painter's texture selector: a texture from a
// picture (three questions, then the model's work), the export of a texture as an image
// file, and saving and loading a texture database with their file dialogs. Everything
// asked of the user or the main window goes through IUserTextureHost, so the commands run
// without real dialogs in tests. GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class CUserTextures;
struct SUserTextureRecipe;

// The main window implements it on its replaceable dialogs; tests answer with a fake.
class IUserTextureHost
{
public:
    virtual ~IUserTextureHost() = default;
    // The single-picture open dialog; empty when cancelled.
    virtual QString AskImageFile() = 0;
    // A question box (icon Question, no parent) with action buttons and a cancel button
    // (reject role, also Escape and the close control): the index of the action, -1 for
    // cancel.
    virtual int AskChoice(const QString& text, const QString& informative, const QStringList& actions,
                          const QString& cancelText, const QString& styleSheet) = 0;
    virtual QString AskOpenFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    // proposed: start folder + proposed file name; selectedFilter: the preselected entry.
    virtual QString AskSaveFile(const QString& caption, const QString& proposed, const QString& filter,
                                const QString& selectedFilter) = 0;
    // The options' results folder (kind 3) or presets folder (kind 4); empty when unset.
    virtual QString OptionsFolder(int kind) const { return QString(); }
    // The folder remembered under "lastDialogPath", and remembering a chosen file's folder.
    virtual QString LastDialogFolder() const { return QString(); }
    virtual void RememberDialogFolder(const QString& chosenFile) {}
    // Writes a 16-bit RGB picture in the format of the path's extension (the options' JPEG
    // quality, no metadata, no crop); false when nothing was written.
    virtual bool SaveImage(const QString& path, const uint16_t* picture, int width, int height) = 0;
    // An error message with one button.
    virtual void ShowError(const QString& title, const QString& text) = 0;
};

class CUserTextureCommands
{
public:
    CUserTextureCommands(IUserTextureHost* host, CUserTextures* textures) : m_pHost(host), m_pTextures(textures) {}

    // -10 for a slot outside 800..863 (nothing asked); -8 when no picture was given or
    // chosen; -11 when a question was cancelled (nothing changed); else the model's result
    // (0 made; -1 not readable, too small or not written, with a message; -2 no memory).
    int SelectivePainterLoadAndCreateUserTexture(QString path, int slot);
    // -10 for a slot outside 800..863; -8 when the dialog gave no path; else 0, also when
    // the slot holds no picture (nothing written); a failed write says so.
    int SelectivePainterSaveUserTextureAsImage(QString path, int slot);

    // The database dialogs; empty when cancelled. The chosen path is returned unchanged.
    QString TextureDatabaseLoadFileDialog();
    QString TextureDatabaseSaveFileDialog();
    // With an empty path asks (-8 when still empty); appends ".tdb" unless present; then
    // saves or loads (a failure is shown to the user).
    int SelectivePainterLoadTextureDatabase(QString path);
    int SelectivePainterSaveTextureDatabase(QString path);

    // The three questions; true and the answer in *recipe unless one was cancelled.
    bool AskRecipe(SUserTextureRecipe* recipe);
    // The questions' style sheet (style codes replaced).
    static QString QuestionStyleSheet();
    // Text, informative text and buttons of the edge matching question (as asked).
    static QString EdgeQuestionText();
    static QString EdgeQuestionInformative();
    static QStringList EdgeQuestionButtons();

private:
    QString DatabaseStartFolder() const;

    IUserTextureHost* m_pHost;
    CUserTextures* m_pTextures;
};
