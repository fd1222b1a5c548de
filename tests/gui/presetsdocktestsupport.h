// Shared set-up of the presets dock tests: a temporary user folder and program settings
// folder, preset files written by the preset writer, a host that answers in advance and
// records what the dock asked, and a main-window double with the two preset slots.
#pragma once

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/presetsdockhost.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrexposurelabel.h"
#include "model/addons.h"
#include "model/postprocessing.h"

namespace presetstest {

// A user folder and a program settings folder of their own while the object lives.
class Folders
{
public:
    Folders() : m_OldSettings(qgetenv("NEVKO_SETTINGS_DIR"))
    {
        HDRCollapsible::SetUserFolder(User());
        qputenv("NEVKO_SETTINGS_DIR", m_System.path().toLocal8Bit());
    }
    ~Folders()
    {
        HDRCollapsible::SetUserFolder(QString());
        if (m_OldSettings.isEmpty())
            qunsetenv("NEVKO_SETTINGS_DIR");
        else
            qputenv("NEVKO_SETTINGS_DIR", m_OldSettings);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    // Both end with "/".
    QString User() const { return m_User.path() + QLatin1Char('/'); }
    QString System() const { return m_System.path() + QLatin1Char('/'); }
    QString Other() const { return m_Other.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_User;
    QTemporaryDir m_System;
    QTemporaryDir m_Other;
    QByteArray m_OldSettings;
};

// A preset file written by the preset writer: header and one operator entry per kernel.
inline void WritePreset(const QString& path, uint32_t stamp, const QString& name, const QString& category,
                        const QString& tag = QString(), const QStringList& kernels = {QStringLiteral("Kontrast")})
{
    CPostProcessing preset;
    preset.SetTimeStamp(stamp);
    preset.SetDisplayName(name);
    preset.SetCategory(category);
    preset.SetSearchTag(tag);
    for (const QString& kernel : kernels) {
        SOperator entry;
        entry.sKernelName = kernel;
        entry.bActive = true;
        SParameter slider;
        slider.eType = eSLIDER;
        slider.pfValues[0] = 0.25f;
        entry.parameters.append(slider);
        preset.Chain().append(entry);
    }
    preset.ToSettings(path, false);
}

// The catalogue lacks every kernel named "Fehlt": presets naming it fail to load.
struct MissingKernelHost : IPostProcessingHost {
    bool IsKernelInCatalogue(const QString& kernel) const override { return kernel != QLatin1String("Fehlt"); }
};

// Answers given in advance, with what was asked.
struct FakeHost : IPresetsDockHost {
    QStringList events;
    bool security = false;
    bool yes = false;
    int questions = 0;
    bool textAccepted = true;
    QString text;
    QStringList files;
    QString saveFile;
    QString lastSaveProposal;
    QStringList messages;  // "title|text"
    QList<HDRPresetGroupBox*> previews;
    std::function<void(HDRPresetGroupBox*)> onPreview;

    void OnlineStatisticCallCounter(const QString& event) override { events << event; }
    bool SecurityQuestions() const override { return security; }
    bool AskYesNo(QWidget*, const QString&, const QString&) override
    {
        ++questions;
        return yes;
    }
    bool AskText(QWidget*, const QString&, const QString&, const QString& value, QString* answer) override
    {
        if (!textAccepted)
            return false;
        *answer = text.isNull() ? value : text;
        return true;
    }
    void ShowMessage(QWidget*, const QString& title, const QString& body, bool) override
    {
        messages << title + QLatin1Char('|') + body;
    }
    QStringList AskOpenFiles(QWidget*, const QString&, const QString&, const QString&) override { return files; }
    QString AskSaveFile(QWidget*, const QString&, const QString& proposal, const QString&) override
    {
        lastSaveProposal = proposal;
        return saveFile;
    }
    QString OptionsPath(int) const override { return QString(); }
    // A small picture in the tile, no chain run.
    bool RenderTilePreview(CPostProcessing*, HDRPresetGroupBox* tile) override
    {
        previews << tile;
        QPixmap picture(23, 16);
        picture.fill(Qt::darkCyan);
        tile->PictureLabel()->setPixmap(picture);
        if (onPreview)
            onPreview(tile);
        return true;
    }
};

// The main window's two preset slots, counted.
class MainWindowDouble : public QWidget
{
    Q_OBJECT
public:
    QList<HDRPresetGroupBox*> applied;   // two-argument form (a tile was selected)
    QList<HDRPresetGroupBox*> previews;  // three-argument form, preview
    QList<HDRPresetGroupBox*> mainRuns;  // three-argument form, main view

public slots:
    void updatePostProcessing(CPostProcessing*, HDRPresetGroupBox* tile) { applied << tile; }
    void updatePostProcessing(CPostProcessing*, HDRPresetGroupBox* tile, bool preview)
    {
        (preview ? previews : mainRuns) << tile;
        if (!preview && tile)
            tile->SetCalculated(true);
    }
};

// A dock over the folders, child of a main-window double, with a fake host.
struct Dock {
    MainWindowDouble window;
    FakeHost host;
    HDRPresetsDockWidget* dock = nullptr;
    explicit Dock(const Folders& folders, const CAddonTable* addons = nullptr)
    {
        dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), &window, Qt::WindowFlags(), &host,
                                        addons, folders.User());
    }
    ~Dock() { delete dock; }
    HDRPresetsDockWidget* operator->() const { return dock; }
    HDRPresetGroupBox* tile(int i) const { return dock->GetPresetGroupBox(unsigned(i)); }
    // The indices of the checked tiles.
    QList<int> Checked() const
    {
        QList<int> checked;
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (tile(i)->IsHighlighted())
                checked << i;
        return checked;
    }
    QList<int> Visible() const
    {
        QList<int> visible;
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (tile(i)->m_bFilterVisible)
                visible << i;
        return visible;
    }
};

}  // namespace presetstest
